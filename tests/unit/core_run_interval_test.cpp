/*
 * Checks the rule that keeps a test from running again too soon after its result file last
 * changed. minRunIntervalSeconds turns a setting code into a minimum gap in seconds, or no value.
 * runIntervalRefuses compares that gap with the whole seconds between the file's time and now.
 */
#include <gtest/gtest.h>

#include "engine/core/run_interval.h"

namespace {

// Codes 1 to 6 give fixed gaps: 40 minutes, 90 minutes, 12 hours, one day, seven days and 30 days,
// in seconds. Zero and every negative code give no value. Each other positive code in the table
// gives a gap of 0.
TEST(RunInterval, MinimumSecondsByCode) {
    const struct {
        std::int16_t setting;
        std::optional<long long> seconds;
    } cases[] = {
        {0, std::nullopt},
        {-1, std::nullopt},
        {-32768, std::nullopt},
        {1, 2400},
        {2, 5400},
        {3, 43200},
        {4, 86400},
        {5, 604800},
        {6, 2592000},
        {7, 0},
        {9, 0},
        {255, 0},
        {256, 0},
        {300, 0},
        {32767, 0},
    };
    // The streamed code names the failing row, since all rows share one assertion.
    for (const auto& c : cases)
        EXPECT_EQ(core::minRunIntervalSeconds(c.setting), c.seconds) << c.setting;
}

// A run is refused while the elapsed seconds stay below the limit. With code 1, 2399 s ago is
// refused and 2400 s ago is allowed. With a limit of 0 (codes 9 and 300), only a file dated in the
// future is refused, such as -1 s or -60 s.
TEST(RunInterval, RefusesWhenTheResultFileChangedTooRecently) {
    const QDateTime now(QDate(2024, 5, 10), QTime(12, 0, 0));
    const struct {
        std::int16_t setting;
        long long secondsAgo;
        bool refused;
    } cases[] = {
        {1, 30 * 60, true}, {1, 41 * 60, false}, {1, 2400, false}, {1, 2399, true},
        {2, 89 * 60, true}, {2, 91 * 60, false}, {9, -1, true},    {9, 0, false},
        {9, 3600, false},   {300, -60, true},    {300, 60, false}, {6, 29LL * 86400, true},
        {3, 86400, false},
    };
    for (const auto& c : cases) {
        const auto limit = core::minRunIntervalSeconds(c.setting);
        // Every code in this table yields a limit, so the dereference below needs this assertion
        // to stop a row that yields none.
        ASSERT_TRUE(limit.has_value());
        EXPECT_EQ(core::runIntervalRefuses(*limit, now.addSecs(-c.secondsAgo), now), c.refused)
            << "code " << c.setting << ", " << c.secondsAgo << " s ago";
    }
}

TEST(RunInterval, PartSecondsRoundTowardThePast) {
    // d is the whole seconds from the file's time to now, rounded toward minus infinity: a file
    // a fraction of a second in the future gives -1.
    const QDateTime now(QDate(2024, 5, 10), QTime(12, 0, 0, 250));
    // Worked rows for the floor rule: with limit 1, 999 ms ago floors to 0 and is refused. With
    // limit -1, 1000 ms ahead gives -1, which is not below the limit, so the run is allowed. 1001
    // ms ahead floors to -2 and is refused.
    const struct {
        long long limit;
        qint64 msecsAgo;  // negative: the file's time lies in the future
        bool refused;
    } cases[] = {
        {2400, 2399900, true}, {2400, 2400000, false}, {2400, 2400999, false}, {0, 900, false},
        {0, 0, false},         {0, 500, false},        {0, -1, true},          {0, -500, true},
        {0, -999, true},       {0, -1000, true},       {0, -1001, true},       {1, 999, true},
        {1, 1000, false},      {-1, -1000, false},     {-1, -1001, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::runIntervalRefuses(c.limit, now.addMSecs(-c.msecsAgo), now), c.refused)
            << "limit " << c.limit << ", " << c.msecsAgo << " ms ago";
    }
}

}  // namespace
