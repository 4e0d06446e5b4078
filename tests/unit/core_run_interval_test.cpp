#include <gtest/gtest.h>

#include "engine/core/run_interval.h"

namespace {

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
    for (const auto& c : cases)
        EXPECT_EQ(core::minRunIntervalSeconds(c.setting), c.seconds) << c.setting;
}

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
        ASSERT_TRUE(limit.has_value());
        EXPECT_EQ(core::runIntervalRefuses(*limit, now.addSecs(-c.secondsAgo), now), c.refused)
            << "code " << c.setting << ", " << c.secondsAgo << " s ago";
    }
}

TEST(RunInterval, PartSecondsDoNotCount) {
    const QDateTime now(QDate(2024, 5, 10), QTime(12, 0, 0));
    EXPECT_TRUE(core::runIntervalRefuses(2400, now.addMSecs(-2399900), now));
    EXPECT_FALSE(core::runIntervalRefuses(0, now.addMSecs(-900), now));
}

}  // namespace
