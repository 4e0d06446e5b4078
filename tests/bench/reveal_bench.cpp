// Measures the reveal of an explanation picture in real time, as the pupil sees it: the window
// at the program's size on the platform given by QT_QPA_PLATFORM (offscreen when unset), a
// picture in the largest box the built-in banks have (8880 x 7400 twips), and three reveals in a
// row from the press of "Обясни" to the last tile, each against its nominal length (5200 ms for
// the first reveal after start-up, 200 ms more for every later one). The system may stretch a
// wait of Timer2, never shorten it; the waits that were short are counted.
// It also times the work of every tick: the handling of Timer2's timer event (the tick handler,
// up to the start of its next wait) and the repaints of the window while the reveal runs.
// A benchmark, not a test: it prints the times and judges nothing. Run it with scripts/bench,
// which sets the first reveal beside its anchor (reveal_anchor).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/numbers.h"
#include "engine/window/picture_viewer.h"
#include "engine/window/test_nach.h"
#include "explain_fixture.h"

namespace {

// The application that times the events the reveal's work happens in.
class TimedApplication : public QApplication {
  public:
    using QApplication::QApplication;

    QObject* tickTimer = nullptr;  // Timer2 while a reveal is measured
    std::vector<double> ticks;     // ms per timer event of Timer2
    std::vector<double> repaints;  // ms per repaint of the window

    bool notify(QObject* receiver, QEvent* event) override {
        const bool tick =
            tickTimer != nullptr && receiver == tickTimer && event->type() == QEvent::Timer;
        const bool repaint = tickTimer != nullptr && event->type() == QEvent::UpdateRequest;
        if (!tick && !repaint) return QApplication::notify(receiver, event);
        QElapsedTimer clock;
        clock.start();
        const bool done = QApplication::notify(receiver, event);
        (tick ? ticks : repaints).push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        return done;
    }
};

TimedApplication* timedApp() {
    return static_cast<TimedApplication*>(QCoreApplication::instance());
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// Lets the window system show the window and settle.
void settle(int milliseconds) {
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

}  // namespace

namespace wtest {
namespace {

class RevealTiming : public ExplainFixture {};

TEST_F(RevealTiming, RevealsInRealTime) {
    constexpr int kReveals = 3;
    RoadBank bank;
    bank.pictures = {{1, 8880, 7400,
                      QSize(core::twipsToPixels(8880 - content::kBorderTwips),
                            core::twipsToPixels(7400 - content::kBorderTwips)),
                      true}};
    ASSERT_TRUE(begin(QStringLiteral("TrainingMode = 1\nRevealExplanationPicture = 1\n"), bank));
    // As the program shows it: maximised, the screen's size taken directly without a window
    // manager.
    win().setGeometry(win().screen()->availableGeometry());
    win().showMaximized();
    settle(500);
    choose(1);
    settle(100);
    const QSize client = win().centralWidget()->size();
    const QSize viewer = win().Picture_T->size();
    std::printf("reveal (%s, client area %dx%d px, viewer %dx%d px, picture %dx%d px):\n",
                qPrintable(QGuiApplication::platformName()), client.width(), client.height(),
                viewer.width(), viewer.height(), bank.pictures[0].imagePixels.width(),
                bank.pictures[0].imagePixels.height());
    std::printf("  Timer2 is %s\n", win().Timer2->timerType() == Qt::PreciseTimer
                                        ? "a precise timer"
                                        : "not a precise timer");
    TimedApplication* app = timedApp();
    std::vector<double> totals;
    for (int run = 0; run < kReveals; ++run) {
        const int nominal = 5200 + 200 * run;
        QElapsedTimer clock;
        qint64 lastMark = 0;
        int waitNominal = 0;
        int early = 0;
        std::vector<double> overs;  // ms each wait lasted over its interval
        QEventLoop loop;
        // Runs after the window's own handler of the tick, which has restarted the timer.
        const QMetaObject::Connection tick =
            QObject::connect(win().Timer2, &QTimer::timeout, &loop, [&] {
                const qint64 now = clock.nsecsElapsed();
                const double off = static_cast<double>(now - lastMark) / 1e6 - waitNominal;
                if (off < 0) ++early;
                overs.push_back(off);
                lastMark = clock.nsecsElapsed();
                waitNominal = win().revealInterval();
                if (!win().revealTimerEnabled()) loop.quit();
            });
        QTimer::singleShot(3 * nominal, &loop, &QEventLoop::quit);
        app->tickTimer = win().Timer2;
        const std::size_t firstTick = app->ticks.size();
        clock.start();
        ASSERT_TRUE(explain());
        lastMark = clock.nsecsElapsed();
        waitNominal = win().revealInterval();
        loop.exec();
        const double total = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        app->tickTimer = nullptr;
        QObject::disconnect(tick);
        ASSERT_FALSE(win().revealTimerEnabled()) << "the reveal did not end";
        totals.push_back(total);
        const auto slowest = std::max_element(app->ticks.begin() + firstTick, app->ticks.end());
        std::printf(
            "  reveal %d: %.1f ms against %d ms nominal (%+.2f %%); waits over their "
            "intervals by %.3f ms (median), %.2f ms at most, %d short; the slowest tick "
            "%.2f ms (step %d)\n",
            run + 1, total, nominal, 100.0 * (total - nominal) / nominal, median(overs),
            *std::max_element(overs.begin(), overs.end()), early, *slowest,
            static_cast<int>(slowest - app->ticks.begin() - firstTick) + 1);
        settle(300);
    }
    std::printf(
        "  work per tick: median %.3f ms in the tick handler (%zu ticks), %.3f ms per "
        "repaint (%zu repaints)\n",
        median(app->ticks), app->ticks.size(), median(app->repaints), app->repaints.size());
    std::printf("RESULT %.1f\nLATER %.1f %.1f\nTICK %.4f\nREPAINT %.4f\n", totals[0], totals[1],
                totals[2], median(app->ticks), median(app->repaints));
}

}  // namespace
}  // namespace wtest

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
