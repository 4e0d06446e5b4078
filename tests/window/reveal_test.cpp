// The reveal of an explanation picture: tile by tile on the ticks of Timer2, with the test clock
// standing still and "next", the viewer and its scroll bars held until the last tile.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/window/picture_viewer.h"
#include "explain_fixture.h"

namespace wtest {
namespace {

using core::twipsToPixels;

// The parts of a widget its paint events repaint.
class PaintedRegion : public QObject {
  public:
    explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
    QRegion region;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

class Reveal : public ExplainFixture {
  protected:
    // Slot 1: an explanation picture in a box larger than the viewer (5000 x 5000, the image a
    // little larger than the box's inside); slot 2: one in a smaller box (2700 x 3050); slot 3: a
    // question and an explanation picture; the other slots none.
    static RoadBank revealBank() {
        RoadBank bank;
        bank.pictures = {{1, 5000, 5000, QSize(340, 340), true},
                         {2, 2700, 3050, QSize(180, 203), true},
                         {3, 3000, 3000, QSize(190, 190), false},
                         {3, 5000, 4000, QSize(330, 264), true}};
        return bank;
    }
    bool beginReveal(const QString& moreSettings = QString()) {
        return begin(
            QStringLiteral("TrainingMode = 1\nRevealExplanationPicture = 1\n") + moreSettings,
            revealBank());
    }
    window::PictureViewer* viewer() { return win().Picture_T; }
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(run([&] { win().Timer2_Timer(); }));
    }
    // What the viewer shows at picture pixel (x, y) of a tile's place when the tile is drawn:
    // inside the 2-pixel border, shifted by the scroll bars (10 pixels each).
    QColor shownAt(int x, int y) {
        return viewer()->grabImage().pixelColor(2 + 10 + x, 2 + 10 + y);
    }
    // A pixel well inside tile i of a grid of tiles w x h twips, as the picture has it.
    static QPoint insideTile(int tile, int w, int h) {
        return {twipsToPixels(w * (tile % 10)) + 3, twipsToPixels(h * (tile / 10)) + 3};
    }
    bool held() {
        return !win().cmdTest[4]->isEnabled() && !viewer()->isEnabled() &&
               !viewer()->hScroll()->isEnabled() && !viewer()->vScroll()->isEnabled();
    }
};

TEST_F(Reveal, ARevealRunsTileByTileWhileTheClockStandsStill) {
    ASSERT_TRUE(beginReveal());
    ASSERT_TRUE(win().Timer1->isActive());
    EXPECT_FALSE(win().revealTimerEnabled());  // "enabled with interval 0" never ticks
    EXPECT_FALSE(win().Timer2->isActive());
    choose(1);
    ASSERT_TRUE(explain());

    // The start: the first tick ran at once, drew nothing and took the controls over.
    EXPECT_EQ(win().revealEffect(), 1);
    EXPECT_EQ(win().revealStep(), 1);
    EXPECT_EQ(win().revealInterval(), 2);
    EXPECT_TRUE(win().revealTimerEnabled());
    EXPECT_TRUE(win().Timer2->isActive());
    EXPECT_EQ(win().Timer2->interval(), 2);
    // A coarse timer may fire up to 5 % early; the waits of a reveal may be stretched by the
    // system, never shortened.
    EXPECT_EQ(win().Timer2->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(win().Timer1->isActive());
    EXPECT_TRUE(held());
    EXPECT_TRUE(viewer()->isVisibleTo(&win()));
    EXPECT_TRUE(viewer()->ownPicture().isNull());
    const QPoint tile0 = insideTile(0, 340, 335), tile1 = insideTile(1, 340, 335);
    EXPECT_EQ(shownAt(tile1.x(), tile1.y()), viewer()->backgroundColour());

    // Step 1 draws the tile the effect names (tile 1 for effect 1) where the normal view shows
    // the same part of the picture; the others still show the background.
    tick();
    EXPECT_EQ(win().revealStep(), 2);
    EXPECT_EQ(shownAt(tile1.x(), tile1.y()), patternColour(tile1.x(), tile1.y()));
    EXPECT_EQ(shownAt(tile0.x(), tile0.y()), viewer()->backgroundColour());

    // The waits grow by 2 ms up to step 51, then shrink; the clock stays off all along.
    int total = 2 + win().revealInterval();
    int longest = 0;
    for (int step = 2; step < 100; ++step) {
        tick();
        total += win().revealInterval();
        longest = std::max(longest, win().revealInterval());
        ASSERT_FALSE(win().Timer1->isActive()) << step;
        ASSERT_TRUE(held()) << step;
    }
    EXPECT_EQ(win().revealStep(), 100);
    EXPECT_EQ(longest, 102);
    EXPECT_EQ(total, 5200);                          // the nominal waits before the steps 1..100
    const QPoint tile99 = insideTile(99, 340, 335);  // step 99; tile 0 comes last
    EXPECT_EQ(shownAt(tile99.x(), tile99.y()), patternColour(tile99.x(), tile99.y()));
    EXPECT_EQ(shownAt(tile0.x(), tile0.y()), viewer()->backgroundColour());

    // Step 100: the last tile, then the clock, the viewer and the normal view come back.
    tick();
    EXPECT_EQ(win().revealStep(), 101);
    EXPECT_EQ(win().revealInterval(), 2);
    EXPECT_FALSE(win().revealTimerEnabled());
    EXPECT_FALSE(win().Timer2->isActive());
    EXPECT_TRUE(win().Timer1->isActive());
    EXPECT_TRUE(viewer()->isEnabled());
    EXPECT_TRUE(viewer()->hScroll()->isEnabled());
    EXPECT_TRUE(viewer()->vScroll()->isEnabled());
    EXPECT_FALSE(win().cmdTest[4]->isEnabled());  // left to the clock's next tick
    EXPECT_EQ(viewer()->ownPicture().size(), QSize(340, 340));
    EXPECT_EQ(viewer()->viewSourceTwips().topLeft(),
              QPoint(viewer()->hScroll()->value(), viewer()->vScroll()->value()));
    EXPECT_EQ(viewer()->hScroll()->maximum(), 5000 - 3400);

    // A further tick of a timer that is off does nothing.
    tick();
    EXPECT_EQ(win().revealStep(), 101);
    EXPECT_TRUE(viewer()->isEnabled());

    // The next reveal starts from the interval the last one left: every one lasts 200 ms more.
    ASSERT_TRUE(explain());
    EXPECT_EQ(win().revealInterval(), 4);
    tick(100);
    EXPECT_EQ(win().revealInterval(), 4);
    EXPECT_FALSE(win().revealTimerEnabled());
}

// On screen a tile repaints its own rectangle of the viewer and nothing more, and the screen then
// shows what a repaint of the whole viewer shows: at every step, also after the window (and with
// it the viewer) grew during the reveal, when the tiles drawn so far keep their places.
TEST_F(Reveal, EachTileRepaintsOnlyItsOwnRectangle) {
    ASSERT_TRUE(beginReveal());
    win().show();
    QApplication::processEvents();
    choose(1);
    ASSERT_TRUE(explain());
    // The test gives the ticks itself: the events it lets through must not tick Timer2.
    const auto stopTimer2 = [&] { win().Timer2->stop(); };
    stopTimer2();
    PaintedRegion painted(viewer());
    // The viewer as the window's surface holds it, and as a repaint of all of it draws it.
    const auto onScreen = [&] {
        const QPoint at = viewer()->mapTo(&win(), QPoint(0, 0));
        return win()
            .screen()
            ->grabWindow(win().winId(), at.x(), at.y(), viewer()->width(), viewer()->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto wholeRepaint = [&] {
        return viewer()->grabImage().convertToFormat(QImage::Format_RGB32);
    };
    int grownAt = 0;
    for (int step = 1; step <= 100; ++step) {
        if (step == 60) {
            win().resize(win().size() + QSize(160, 120));
            QApplication::processEvents();
            grownAt = step;
        }
        painted.region = QRegion();
        tick();
        stopTimer2();
        QElapsedTimer wait;
        wait.start();
        while (painted.region.isEmpty() && wait.elapsed() < 2000) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QApplication::processEvents();
        const QRegion region = painted.region;
        ASSERT_FALSE(region.isEmpty()) << step;
        // The first tile brings the reveal's view, the last the normal one, and the first after
        // the viewer grew the view at its new size: these repaint the whole viewer.
        if (step > 1 && step < 100 && step != grownAt) {
            // One tile of a tenth of the viewer, one pixel more where twips round down.
            const QSize tile(twipsToPixels(viewer()->widthTwips() / 10) + 1,
                             twipsToPixels(viewer()->heightTwips() / 10) + 1);
            EXPECT_EQ(region.rectCount(), 1) << step;
            EXPECT_LE(region.boundingRect().width(), tile.width()) << step;
            EXPECT_LE(region.boundingRect().height(), tile.height()) << step;
            const QPoint inside =
                insideTile(testRevealTile(1, step), std::min(5000, viewer()->widthTwips()) / 10,
                           std::min(5000, viewer()->heightTwips()) / 10);
            EXPECT_TRUE(region.contains(QPoint(2 + viewer()->vScroll()->width() + inside.x(),
                                               2 + viewer()->hScroll()->height() + inside.y())))
                << step;
        }
        ASSERT_EQ(onScreen(), wholeRepaint()) << step;
    }
    EXPECT_GT(viewer()->width(), twipsToPixels(3400));  // it did grow
    EXPECT_FALSE(win().revealTimerEnabled());
}

// A second press during a reveal starts it again from an empty viewer, with the same effect and
// the interval reached so far.
TEST_F(Reveal, ASecondPressStartsTheRevealAgain) {
    ASSERT_TRUE(beginReveal());
    choose(1);
    ASSERT_TRUE(explain());
    tick(30);
    const QPoint tile1 = insideTile(1, 340, 335);
    ASSERT_EQ(shownAt(tile1.x(), tile1.y()), patternColour(tile1.x(), tile1.y()));
    const int interval = win().revealInterval();
    ASSERT_EQ(interval, 62);

    ASSERT_TRUE(explain());
    EXPECT_EQ(win().revealStep(), 1);
    EXPECT_EQ(win().revealEffect(), 1);
    EXPECT_EQ(win().revealInterval(), interval + 2);
    EXPECT_TRUE(win().revealTimerEnabled());
    EXPECT_FALSE(win().Timer1->isActive());
    EXPECT_EQ(shownAt(tile1.x(), tile1.y()), viewer()->backgroundColour());
    tick();
    EXPECT_EQ(shownAt(tile1.x(), tile1.y()), patternColour(tile1.x(), tile1.y()));
}

// The effect is chosen by the slot through the question order's stride and offset: a start at
// question 3 gives offset 2, so position 1 shows slot 3 and uses effect 1 * 3 + 2 = 5.
TEST_F(Reveal, TheEffectFollowsTheSlotAndTheQuestionOrder) {
    ASSERT_TRUE(beginReveal(QStringLiteral("StartQuestion = 3\n")));
    ASSERT_EQ(slot(), 3);
    choose(1);
    ASSERT_TRUE(explain());
    EXPECT_EQ(win().pictureMode(), 2);  // the explanation picture wins over the question's
    EXPECT_EQ(win().revealEffect(), 5);
    tick();
    const int first = testRevealTile(5, 1);
    const QPoint inside = insideTile(first, 340, 335);
    EXPECT_EQ(shownAt(inside.x(), inside.y()), patternColour(inside.x(), inside.y()));
    const QPoint other = insideTile(testRevealTile(1, 1), 340, 335);
    EXPECT_EQ(shownAt(other.x(), other.y()), viewer()->backgroundColour());
}

// A box smaller than the viewer is cut into tiles of its own size (270 x 305 twips), not the
// viewer's.
TEST_F(Reveal, ASmallBoxIsRevealedOverItsOwnArea) {
    ASSERT_TRUE(beginReveal());
    reach(2);
    choose(1);
    ASSERT_TRUE(explain());
    EXPECT_EQ(win().revealEffect(), 2);
    const int lastStepOfTile99 = (99 - 2) % 100 + 1;  // effect 2 draws tile 99 at step 98
    tick(lastStepOfTile99);
    const QPoint inside = insideTile(99, 270, 305);
    EXPECT_EQ(shownAt(inside.x(), inside.y()), patternColour(inside.x(), inside.y()));
    // Beyond the box's inside edge (176 pixels) the background shows.
    EXPECT_EQ(shownAt(177, inside.y()), viewer()->backgroundColour());
    tick(2);
    EXPECT_FALSE(win().revealTimerEnabled());
    EXPECT_EQ(viewer()->hScroll()->maximum(), 10);  // the normal view of a small picture
}

// Moving back during a reveal (the one move it leaves open): the reveal goes on over the slot
// then shown; that slot has no explanation picture, so its tiles are skipped, and the reveal
// still ends with the clock running and the viewer given back.
TEST_F(Reveal, AMoveBackDuringARevealLetsItFinish) {
    RoadBank bank;
    bank.pictures = {{2, 5000, 5000, QSize(340, 340), true}};
    ASSERT_TRUE(begin(
        QStringLiteral("TrainingMode = 1\nRevealExplanationPicture = 1\nAllowGoBack = 1\n"), bank));
    reach(2);
    choose(1);
    ASSERT_TRUE(explain());
    tick(10);
    ASSERT_TRUE(back());
    ASSERT_EQ(slot(), 1);
    EXPECT_EQ(win().pictureMode(), 0);
    EXPECT_FALSE(viewer()->isVisibleTo(&win()));
    tick(89);
    EXPECT_TRUE(win().revealTimerEnabled());
    EXPECT_FALSE(win().Timer1->isActive());
    tick();
    EXPECT_FALSE(win().revealTimerEnabled());
    EXPECT_TRUE(win().Timer1->isActive());
    EXPECT_FALSE(viewer()->isVisibleTo(&win()));
    EXPECT_TRUE(viewer()->isEnabled());
    EXPECT_FALSE(viewer()->hasView());
}

// A move back during a reveal to a question with its own explanation picture: the reveal goes
// on over that picture from an empty view, so no tile of the picture it began with stays on
// screen beside the new one's; "Обясни" there starts the question's own reveal, again from an
// empty view.
TEST_F(Reveal, AMoveBackStartsTheOtherPicturesTilesFromAnEmptyView) {
    RoadBank bank;
    bank.pictures = {{1, 3000, 3000, QSize(190, 190), false},
                     {1, 5000, 5000, QSize(340, 340), true},
                     {2, 5000, 5000, QSize(340, 340), true}};
    ASSERT_TRUE(begin(
        QStringLiteral("TrainingMode = 1\nRevealExplanationPicture = 1\nAllowGoBack = 1\n"), bank));
    choose(1);
    ASSERT_TRUE(explain());
    tick(100);
    ASSERT_TRUE(RoadFixture::tick());  // the clock gives "next" back
    ASSERT_TRUE(next());
    ASSERT_EQ(slot(), 2);
    choose(1);
    ASSERT_TRUE(explain());
    ASSERT_EQ(win().revealEffect(), 2);  // step k draws tile k + 1
    tick(10);
    const auto shows = [&](int tile) {
        const QPoint inside = insideTile(tile, 340, 335);
        return shownAt(inside.x(), inside.y()) == patternColour(inside.x(), inside.y());
    };
    for (int tile = 2; tile <= 11; ++tile) ASSERT_TRUE(shows(tile)) << tile;

    // Back to question 1, which shows its question picture; the reveal goes on over question
    // 1's explanation picture, from step 11.
    ASSERT_TRUE(back());
    ASSERT_EQ(slot(), 1);
    ASSERT_TRUE(viewer()->isVisibleTo(&win()));
    tick();
    EXPECT_TRUE(shows(12));
    for (int tile = 2; tile <= 11; ++tile) {
        const QPoint inside = insideTile(tile, 340, 335);
        EXPECT_EQ(shownAt(inside.x(), inside.y()), viewer()->backgroundColour()) << tile;
    }
    tick(5);
    EXPECT_TRUE(shows(17));
    EXPECT_FALSE(shows(2));

    // "Обясни" on question 1 starts its own reveal (effect 1: step k draws tile k).
    ASSERT_TRUE(explain());
    EXPECT_EQ(win().revealEffect(), 1);
    tick();
    EXPECT_TRUE(shows(1));
    for (int tile = 2; tile <= 17; ++tile) EXPECT_FALSE(shows(tile)) << tile;
    tick(99);
    EXPECT_FALSE(win().revealTimerEnabled());
    EXPECT_EQ(win().pictureMode(), 2);
    EXPECT_EQ(viewer()->ownPicture().size(), QSize(340, 340));
}

}  // namespace
}  // namespace wtest
