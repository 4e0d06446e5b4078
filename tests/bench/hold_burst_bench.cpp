// Measures the tick of the test clock that begins a penalty hold: it draws the burst of 30000
// points on the window and clears it again. The window is maximised on the platform given by
// QT_QPA_PLATFORM (offscreen when unset); the points fall where a real random source puts them.
// A benchmark, not a test: it prints the times and judges nothing. Run it with scripts/bench,
// which sets the figure beside its anchor (burst_anchor).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/core/clock_rules.h"
#include "engine/window/test_nach.h"
#include "road_fixture.h"

namespace wtest {
namespace {

class HoldBurst : public RoadFixture {};

// Lets the window system show the window and settle.
void settle() {
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

TEST_F(HoldBurst, TickThatDrawsTheBurst) {
    constexpr int kRuns = 7;
    std::mt19937 generator(20261214);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<double> milliseconds;
    for (int run = 0; run < kRuns; ++run) {
        if (run > 0) destroyWindow();
        ASSERT_TRUE(startRegistered(QStringLiteral("UsePenaltyHold = 1\n"
                                                   "PenaltySecondsPerQuestion = 100\n"
                                                   "AllowGoBack = 1\n"),
                                    10));
        // As the program shows it: maximised, the screen's size taken directly without a
        // window manager.
        win().setGeometry(win().screen()->availableGeometry());
        win().showMaximized();
        settle();
        while (position() < 5) {  // the hold comes at every fifth position reached
            choose(1);
            ASSERT_TRUE(next());
        }
        settle();
        for (int draw = 0; draw < 3 * core::kBurstPoints; ++draw) {
            fakes.random.script.push_back(uniform(generator));
        }
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(tick());
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        ASSERT_NE(win().counters().penaltyStart, 0) << "no hold began";
        ASSERT_TRUE(fakes.random.script.empty());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const QSize client = win().centralWidget()->size();
    std::printf("hold burst tick (%d points, %s, client area %dx%d px), %d runs:\n",
                core::kBurstPoints, qPrintable(QGuiApplication::platformName()), client.width(),
                client.height(), kRuns);
    std::printf("  fastest %.1f ms, median %.1f ms, slowest %.1f ms (the tick lasts 1000 ms)\n",
                milliseconds.front(), milliseconds[milliseconds.size() / 2], milliseconds.back());
    std::printf("SIZE %d %d\nRESULT %.2f\n", client.width(), client.height(),
                milliseconds[milliseconds.size() / 2]);
}

}  // namespace
}  // namespace wtest

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
