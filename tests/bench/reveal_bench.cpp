// Measures the reveal of an explanation picture in real time: the whole reveal from the press
// of "Обясни" to its last tile, against its nominal length (5200 ms for the first reveal after
// start-up, 200 ms more for every later one), and every wait of Timer2 against the interval it
// was started with. The system may stretch a wait, never shorten it. For comparison the same
// reveals run once more on Qt's default coarse timer, which fires up to 5 % early.
// A benchmark, not a test: it prints the times and judges nothing. Run it with scripts/bench.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "engine/window/test_nach.h"
#include "explain_fixture.h"

namespace wtest {
namespace {

class RevealTiming : public ExplainFixture {
  protected:
    // coarse: Timer2 switched to Qt's default coarse timer; else as the program sets it.
    void measure(bool coarse) {
        RoadBank bank;
        bank.pictures = {{1, 5000, 5000, QSize(340, 340), true}};
        ASSERT_TRUE(
            begin(QStringLiteral("TrainingMode = 1\nRevealExplanationPicture = 1\n"), bank));
        win().showMaximized();
        QApplication::processEvents();
        if (coarse) win().Timer2->setTimerType(Qt::CoarseTimer);
        choose(1);
        std::printf("%s:\n", coarse ? "the same on a coarse timer, for comparison"
                             : win().Timer2->timerType() == Qt::PreciseTimer
                                 ? "Timer2 as the program sets it (a precise timer)"
                                 : "Timer2 as the program sets it (not a precise timer)");
        for (int run = 0; run < 2; ++run) {
            const int nominal = 5200 + 200 * run;
            QElapsedTimer clock;
            qint64 lastMark = 0;
            int waitNominal = 0;
            int early = 0;
            double earliest = 1e9, latest = -1e9;
            QEventLoop loop;
            // Runs after the window's own handler of the tick, which has restarted the timer.
            const QMetaObject::Connection tick =
                QObject::connect(win().Timer2, &QTimer::timeout, &loop, [&] {
                    const qint64 now = clock.nsecsElapsed();
                    const double waited = static_cast<double>(now - lastMark) / 1e6;
                    const double off = waited - waitNominal;
                    if (off < 0) ++early;
                    earliest = std::min(earliest, off);
                    latest = std::max(latest, off);
                    lastMark = clock.nsecsElapsed();
                    waitNominal = win().revealInterval();
                    if (!win().revealTimerEnabled()) loop.quit();
                });
            QTimer::singleShot(3 * nominal, &loop, &QEventLoop::quit);
            clock.start();
            ASSERT_TRUE(explain());
            lastMark = clock.nsecsElapsed();
            waitNominal = win().revealInterval();
            loop.exec();
            const double total = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            QObject::disconnect(tick);
            ASSERT_FALSE(win().revealTimerEnabled()) << "the reveal did not end";
            std::printf(
                "  reveal %d: %.1f ms against %d ms nominal (%+.2f %%); waits %d early, "
                "from %+.2f to %+.2f ms off their intervals\n",
                run + 1, total, nominal, 100.0 * (total - nominal) / nominal, early, earliest,
                latest);
        }
    }
};

TEST_F(RevealTiming, RevealsInRealTime) {
    measure(false);
    destroyWindow();
    measure(true);
}

}  // namespace
}  // namespace wtest

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
