// Measures the tick of the test clock that begins a penalty hold: it draws the burst of 30000
// points on the window and clears it again, and has to fit in the clock's one-second tick.
// A benchmark, not a test: it prints the times and judges nothing. Run it with scripts/bench.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/window/test_nach.h"
#include "road_fixture.h"

namespace wtest {
namespace {

class HoldBurst : public RoadFixture {};

TEST_F(HoldBurst, TickThatDrawsTheBurst) {
    constexpr int kRuns = 5;
    std::vector<double> milliseconds;
    for (int run = 0; run < kRuns; ++run) {
        if (run > 0) destroyWindow();
        ASSERT_TRUE(startRegistered(QStringLiteral("UsePenaltyHold = 1\n"
                                                   "PenaltySecondsPerQuestion = 100\n"
                                                   "AllowGoBack = 1\n"),
                                    10));
        win().showMaximized();
        QApplication::processEvents();
        while (position() < 5) {  // the hold comes at every fifth position reached
            choose(1);
            ASSERT_TRUE(next());
        }
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(tick());
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        ASSERT_NE(win().counters().penaltyStart, 0) << "no hold began";
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("hold burst tick (30000 points, window %dx%d px), %d runs:\n", win().width(),
                win().height(), kRuns);
    std::printf("  fastest %.1f ms, median %.1f ms, slowest %.1f ms (the tick lasts 1000 ms)\n",
                milliseconds.front(), milliseconds[milliseconds.size() / 2], milliseconds.back());
}

}  // namespace
}  // namespace wtest

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
