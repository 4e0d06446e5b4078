// The test clock's rules: the time text, the penalty hold and its text, the time-out prompt, the
// end of a whole-test limit and the burst's colours.
#include <gtest/gtest.h>

#include "engine/core/clock_rules.h"
#include "engine/core/header.h"

namespace {

using core::TestSettings;

TestSettings limits(int questionMin, int testMin, int countdown) {
    TestSettings s;
    s[core::QuestionTimeLimitMin] = static_cast<std::int16_t>(questionMin);
    s[core::TestTimeLimitMin] = static_cast<std::int16_t>(testMin);
    s[core::CountdownDisplay] = static_cast<std::int16_t>(countdown);
    s[core::ShowTimeText] = 1;
    return s;
}

TEST(ClockRules, TimeText) {
    struct Case {
        int questionMin, testMin, countdown, clock, spent;
        const char* caption;
    };
    const Case cases[] = {
        // No limit: the clock against 0.
        {0, 0, 0, 125, 7, " t: 125/0 s "},
        {0, 0, 1, 5, 7, " T: -5 s "},
        // A question limit: the question's seconds against it; the countdown from the clock.
        {2, 0, 0, 10, 37, " t: 37/120 s "},
        {2, 0, 1, 10, 37, " T: 110 s "},
        // Both limits: the text follows the question limit.
        {2, 10, 0, 50, 37, " t: 37/120 s "},
        {2, 10, 1, 50, 37, " T: 70 s "},
        // A whole-test limit alone: the clock against it, and past it a negative countdown.
        {0, 10, 0, 30, 1, " t: 30/600 s "},
        {0, 10, 1, 601, 1, " T: -1 s "},
        // The largest supported limit; a larger setting counts as it.
        {546, 0, 0, 1, 1, " t: 1/32760 s "},
        {547, 0, 0, 5, 5, " t: 5/32760 s "},
        {600, 0, 0, 5, 5, " t: 5/32760 s "},
        {600, 0, 1, 5, 5, " T: 32755 s "},
        {0, 600, 0, 30, 1, " t: 30/32760 s "},
        {0, 547, 1, 30, 1, " T: 32730 s "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const core::TimeText text = core::timeText(limits(c.questionMin, c.testMin, c.countdown),
                                                   c.clock, static_cast<std::int16_t>(c.spent));
        EXPECT_EQ(text.caption.toStdString(), c.caption);
        EXPECT_EQ(text.countdown, c.countdown != 0);
    }
}

TEST(ClockRules, TheTimeTextIsRefreshedForEveryNonZeroSetting) {
    TestSettings s;
    for (int value : {-1, 0, 1, 2}) {
        s[core::ShowTimeText] = static_cast<std::int16_t>(value);
        EXPECT_EQ(core::timeTextRefreshed(s), value != 0) << value;
    }
}

TEST(ClockRules, PenaltyHoldApplies) {
    struct Case {
        int use, perQuestion, maxPosition, total;
        bool hold;
    };
    const Case cases[] = {
        {1, 20, 5, 60, true},  // the worked example: seconds 60..99 at position 5
        {1, 20, 5, 99, true},
        {1, 20, 5, 100, false},  // caught up
        {1, 20, 4, 10, false},   // not a multiple of 5
        {1, 20, 6, 10, false},
        {1, 20, 10, 199, true},
        {0, 20, 5, 10, false},  // switched off
        {-1, 20, 5, 10, false},
        {1, 20, 0, 0, false},  // before registration: 0 < 0 fails
        // The product is signed 16-bit: 5 x 10000 wraps to -15536, so never a hold.
        {1, 10000, 5, 1, false},
        {1, 6553, 5, 32764, true},  // 32765 still fits
    };
    for (const Case& c : cases) {
        TestSettings s;
        s[core::UsePenaltyHold] = static_cast<std::int16_t>(c.use);
        s[core::PenaltySecondsPerQuestion] = static_cast<std::int16_t>(c.perQuestion);
        EXPECT_EQ(core::penaltyHoldApplies(s, c.maxPosition, c.total), c.hold)
            << c.use << " " << c.perQuestion << " " << c.maxPosition << " " << c.total;
    }
}

TEST(ClockRules, PenaltyHoldText) {
    struct Case {
        int countdown, total, start, maxPosition;
        const char* text;
    };
    const Case cases[] = {
        {0, 60, 60, 5, "Наказателно задържане от: 0/40 [s]"},
        {0, 99, 60, 5, "Наказателно задържане от: 39/40 [s]"},
        {1, 60, 60, 5, "Наказателно задържане от: 40 [s]"},
        {1, 99, 60, 5, "Наказателно задържане от: 1 [s]"},
        {0, 101, 100, 10, "Наказателно задържане от: 1/100 [s]"},
    };
    for (const Case& c : cases) {
        TestSettings s;
        s[core::PenaltySecondsPerQuestion] = 20;
        s[core::CountdownDisplay] = static_cast<std::int16_t>(c.countdown);
        EXPECT_EQ(
            core::penaltyHoldText(s, c.total, static_cast<std::int16_t>(c.start), c.maxPosition)
                .toStdString(),
            c.text);
    }
}

TEST(ClockRules, TimeOutPromptAndWholeTestEnd) {
    struct Case {
        int questionMin, testMin, allowSkip, clock, maxPosition;
        bool prompt, end;
    };
    // Six questions; TimeLimitSeconds as start-up sets it.
    const Case cases[] = {
        {2, 0, 1, 119, 3, false, false},  {2, 0, 1, 120, 3, true, false},
        {2, 0, 1, 240, 3, true, false},  // asked again after "No"
        {2, 0, 1, 0, 3, false, false},    {2, 0, 0, 120, 3, false, false},  // skipping not allowed
        {2, 0, 1, 120, 6, false, false},  // the last position was reached
        {0, 0, 1, 125, 3, false, false},  // no limit: TimeLimitSeconds 1, never a prompt or end
        {0, 10, 1, 600, 3, false, false}, {0, 10, 1, 601, 3, false, true},
        {2, 10, 1, 120, 3, false, false},  // both: the whole-test limit is compared
        {2, 10, 1, 600, 3, true, false},  {2, 10, 1, 601, 3, false, true},
    };
    for (const Case& c : cases) {
        TestSettings s = limits(c.questionMin, c.testMin, 0);
        s[core::AllowSkip] = static_cast<std::int16_t>(c.allowSkip);
        const std::int16_t limit =
            c.testMin > 0 ? static_cast<std::int16_t>(c.testMin * 60)
                          : static_cast<std::int16_t>(c.questionMin > 0 ? c.questionMin * 60 : 1);
        SCOPED_TRACE(testing::Message() << c.questionMin << "/" << c.testMin << " skip "
                                        << c.allowSkip << " clock " << c.clock);
        EXPECT_EQ(core::timeOutPromptDue(s, c.clock, limit, c.maxPosition, 6), c.prompt);
        EXPECT_EQ(core::wholeTestTimeUp(s, c.clock, limit), c.end);
    }
}

TEST(ClockRules, LimitsAbove546MinutesCountAs546) {
    // With TimeLimitSeconds as start-up computes it: no end and no prompt before 32760 seconds.
    for (int minutes : {546, 547, 600}) {
        SCOPED_TRACE(minutes);
        TestSettings whole = limits(0, minutes, 0);
        const std::int16_t wholeLimit = core::TimeLimitSeconds(0, whole[core::TestTimeLimitMin]);
        EXPECT_FALSE(core::wholeTestTimeUp(whole, 1, wholeLimit));
        EXPECT_FALSE(core::wholeTestTimeUp(whole, 32760, wholeLimit));
        EXPECT_TRUE(core::wholeTestTimeUp(whole, 32761, wholeLimit));

        TestSettings question = limits(minutes, 0, 0);
        question[core::AllowSkip] = 1;
        const std::int16_t questionLimit =
            core::TimeLimitSeconds(question[core::QuestionTimeLimitMin], 0);
        EXPECT_FALSE(core::timeOutPromptDue(question, 60, questionLimit, 1, 6));
        EXPECT_FALSE(core::timeOutPromptDue(question, 32759, questionLimit, 1, 6));
        EXPECT_TRUE(core::timeOutPromptDue(question, 32760, questionLimit, 1, 6));
        EXPECT_FALSE(core::wholeTestTimeUp(question, 32761, questionLimit));
    }
}

TEST(ClockRules, BurstColours) {
    // r x 15 rounded, halves to even; the values are exact halves in double precision.
    const std::pair<double, int> cases[] = {
        {0.0, 0},      {0.1, 2}, {0.43333333333333335, 6}, {0.7, 10}, {0.9666666666666667, 14},
        {0.99999, 15}, {0.5, 8},
    };
    for (const auto& [r, number] : cases) EXPECT_EQ(core::burstColourNumber(r), number) << r;

    EXPECT_EQ(core::classicPaletteColour(0), qRgb(0, 0, 0));
    EXPECT_EQ(core::classicPaletteColour(1), qRgb(0, 0, 128));
    EXPECT_EQ(core::classicPaletteColour(7), qRgb(192, 192, 192));
    EXPECT_EQ(core::classicPaletteColour(8), qRgb(128, 128, 128));
    EXPECT_EQ(core::classicPaletteColour(12), qRgb(255, 0, 0));
    EXPECT_EQ(core::classicPaletteColour(14), qRgb(255, 255, 0));
    EXPECT_EQ(core::classicPaletteColour(15), qRgb(255, 255, 255));
}

}  // namespace
