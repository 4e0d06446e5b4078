// The test clock: Timer1's one-second tick from registration to the end of the run, the time
// text, the time-out prompt, the end of a whole-test limit and the penalty hold.
//
// The hold's burst of points is drawn on the window's own drawing surface: a transparent widget
// of the client area's size, lowered beneath every control, that holds the points in an image of
// its own; clearing it leaves the controls untouched.
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>

#include "engine/core/clock_rules.h"
#include "engine/core/numbers.h"
#include "engine/window/test_nach.h"

namespace window {

namespace {

// The drawing surface beneath the controls. Its dynamic properties "penWidth" and
// "pointsDrawn" tell what the last drawing did.
class DrawingSurface : public QWidget {
  public:
    explicit DrawingSurface(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("drawingSurface"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setProperty("penWidth", 1);
        setProperty("pointsDrawn", 0);
    }

    void setPenWidth(int width) { setProperty("penWidth", width); }

    void begin() {
        image_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        image_.fill(Qt::transparent);
        points_ = 0;
    }

    QImage& image() { return image_; }
    void countPoint() { ++points_; }

    // The points drawn so far appear at once.
    void showNow() {
        if (isVisible()) repaint();
    }

    void clear() {
        setProperty("pointsDrawn", points_);
        image_ = QImage();
        if (isVisible()) repaint();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (image_.isNull()) return;
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

  private:
    QImage image_;
    int points_ = 0;
};

}  // namespace

void Test_Nach::Timer1_Timer() {
    // One tick never begins inside another (message 8 is a modal box opened by the tick).
    if (inTick_) return;
    struct TickScope {
        bool& flag;
        ~TickScope() { flag = false; }
    } scope{inTick_};
    inTick_ = true;

    // 1.
    ++clockSeconds_;
    ++totalSeconds_;
    // 2.
    ShowElapsedTime();
    // 3.
    if (settings_[core::ShowTimeBar] > 0) StepTimeBar();
    // 4. The penalty hold.
    if (core::penaltyHoldApplies(settings_, counters_.maxPosition, totalSeconds_)) {
        if (counters_.penaltyStart == 0) counters_.penaltyStart = core::wrap16(totalSeconds_);
        HoldPenaltyDelay();
    } else {
        Text_Dru[4]->hide();
        cmdTest[4]->setEnabled(true);
        counters_.penaltyStart = 0;
    }
    // A tick that comes while the pupil is answering a message box (of a handler, or of the end's
    // own write) counts the second, the hold included, but starts no move and no end behind the
    // box: the box's answer is carried out first, and a due end comes at a later tick.
    const bool boxOpen = openMessageBoxes_ > 0;
    // 5. The time-out prompt; above another box it is not asked, and it comes at the next whole
    // multiple of the limit, as after "No".
    if (!boxOpen && core::timeOutPromptDue(settings_, clockSeconds_, timeLimitSeconds_,
                                           counters_.maxPosition, questionCount_)) {
        std::uint8_t code = 8;
        if (Greska_Otgowor1(code) == QLatin1String("Yes")) {
            clockSeconds_ = 0;
            GoToNextQuestion();
        }
    }
    // 6. The whole-test limit; with a box open the end waits for the first tick after it has
    // closed (the clock stays past the limit unless the box's answer moved on and restarted it).
    if (!boxOpen && core::wholeTestTimeUp(settings_, clockSeconds_, timeLimitSeconds_))
        FinishTest();
}

void Test_Nach::ShowElapsedTime() {
    const int slot = counters_.currentSlot;
    slots_.secondsSpent[slot] = core::wrap16(static_cast<long long>(slots_.secondsSpent[slot]) + 1);
    if (!core::timeTextRefreshed(settings_)) return;
    const core::TimeText text = core::timeText(settings_, clockSeconds_, slots_.secondsSpent[slot]);
    QLabel* label = Label1[0];
    if (text.countdown) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setText(text.caption);
        label->adjustSize();
    } else {
        label->setFrameStyle(QFrame::NoFrame);
        label->setText(text.caption);
    }
}

void Test_Nach::HoldPenaltyDelay() {
    // 1. The first second of the hold.
    if (counters_.penaltyStart == totalSeconds_) DrawPenaltyBurst();
    // 2.
    Text_Dru[4]->show();
    cmdTest[4]->setEnabled(false);
    // 3.
    Text_Dru[4]->setText(core::penaltyHoldText(settings_, totalSeconds_, counters_.penaltyStart,
                                               counters_.maxPosition));
    // 4.
    clockSeconds_ = 0;
    slots_.secondsSpent[counters_.currentSlot] = 0;
    ResetTimeBar();
}

void Test_Nach::DrawPenaltyBurst() {
    QWidget* client = centralWidget();
    if (drawingSurface_ == nullptr) drawingSurface_ = new DrawingSurface(client);
    auto* surface = static_cast<DrawingSurface*>(drawingSurface_);
    surface->setGeometry(client->rect());
    surface->lower();
    surface->show();
    surface->setPenWidth(core::kBurstPenWidth);  // and left at 15
    surface->begin();
    const double width = client->width();
    const double height = client->height();
    QPen pen(Qt::black, core::kBurstPenWidth, Qt::SolidLine, Qt::RoundCap);
    QPainter painter(&surface->image());
    for (int i = 1; i <= core::kBurstPoints; ++i) {
        const double x = services_.random->next() * width;
        const double y = services_.random->next() * height;
        const int colour = core::burstColourNumber(services_.random->next());
        pen.setColor(QColor(core::classicPaletteColour(colour)));
        painter.setPen(pen);
        painter.drawPoint(QPointF(x, y));
        surface->countPoint();
        if (i % 3000 == 0) {  // the points appear as they are drawn
            painter.end();
            surface->showNow();
            painter.begin(&surface->image());
        }
    }
    painter.end();
    surface->clear();
}

}  // namespace window
