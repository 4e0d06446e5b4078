/*
 * Pins down how computeScore turns a run's per-slot answers into a whole percent, and how
 * evaluateScore turns that percent and the test settings into display and locking decisions. It
 * also covers the percent text and verbal grade helpers. The Score fixture keeps one SlotRunState
 * that each test fills through answer and showUnanswered, then builds ScoreInputs for a chosen
 * current position. The expectations fix several things: which positions are counted, each slot's
 * weight, the hint penalty, single-precision rounding of intermediate values, and clamping to the
 * 16-bit range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scoring.h"

namespace {

using core::ScoreInputs;

// 30 questions of weight 1 in the sequential order, MandatoryCount 5, nothing shown yet.
class Score : public ::testing::Test {
  protected:
    // weights is indexed by slot number, all 1.0. Both position arrays start at -1, so a
    // never-shown slot has equal chosen and correct positions. Slots counted in these tests start
    // at 1.
    Score() : weights(core::kSlotArraySize, 1.0) {
        state.chosenOptionPosition.fill(-1);
        state.correctOptionPosition.fill(-1);
        state.chosenOptionPosition[0] = 7;
    }

    // The pupil's answer on a slot: its correct option stands at position 2.
    void answer(int slot, bool correct, bool hint = false) {
        // An answer counts as right when the chosen position equals the correct one: 2 against 2
        // is right, 1 against 2 is wrong.
        state.correctOptionPosition[static_cast<std::size_t>(slot)] = 2;
        state.chosenOptionPosition[static_cast<std::size_t>(slot)] = correct ? 2 : 1;
        state.hintUsed[static_cast<std::size_t>(slot)] = hint ? 1 : 0;
    }
    // A chosen position of 0 marks a question that was shown but got no option picked.
    void showUnanswered(int slot) {
        state.correctOptionPosition[static_cast<std::size_t>(slot)] = 3;
        state.chosenOptionPosition[static_cast<std::size_t>(slot)] = 0;
    }

    // orderOffset and orderStride keep their defaults here, which the fixture's comment calls the
    // sequential order.
    ScoreInputs inputs(std::int16_t position) const {
        ScoreInputs in;
        in.questionCount = 30;
        in.currentPosition = position;
        in.mandatoryCount = 5;
        in.weights = weights;
        in.runState = &state;
        in.hintPenaltyPercent = penalty;
        return in;
    }
    // A missing score becomes -999, so it fails the caller's comparison as well as the EXPECT
    // above.
    std::int16_t score(std::int16_t position) const {
        const auto result = core::computeScore(inputs(position));
        EXPECT_TRUE(result.has_value());
        return result.value_or(-999);
    }

    std::vector<double> weights;
    core::SlotRunState state;
    std::int16_t penalty = 0;
};

// Equal weights, 4 of 5 right: 4 / 5 × 100 = 80.
TEST_F(Score, FourOfFiveCorrect) {
    for (int s = 1; s <= 4; ++s) answer(s, true);
    answer(5, false);
    EXPECT_EQ(score(5), 80);
    EXPECT_EQ(core::percentText(80), QString(" 80%"));
}

// With penalty 30, the hinted right answer earns 0.7 of its weight, so 0.7 / 5 × 100 = 14. In
// double precision this product is 13.999…, which would come out as 13. So the result is cut to a
// whole number, not rounded to the nearest. The second check is 6.7 of 10, giving 67.
TEST_F(Score, HintTermAndProductAreRoundedToSinglePrecision) {
    penalty = 30;
    answer(1, true, true);
    for (int s = 2; s <= 5; ++s) answer(s, false);
    EXPECT_EQ(score(5), 14);  // 13 with P * 100 kept in double precision

    for (int s = 2; s <= 7; ++s) answer(s, true);
    for (int s = 8; s <= 10; ++s) answer(s, false);
    EXPECT_EQ(score(10), 67);  // 66 with P * 100 kept in double precision
}

// 14 right at 0.1 each gives 100. Then only slots 1 to 3 stay right out of 15, so 0.3 / 1.5 gives
// 20.
TEST_F(Score, PointsAreRoundedToSinglePrecisionAfterEachAddition) {
    // Weights 0.1: the single-precision sum of the terms lands just above the double total W.
    std::fill(weights.begin(), weights.end(), 0.1);
    for (int s = 1; s <= 14; ++s) answer(s, true);
    EXPECT_EQ(score(14), 100);  // 99 with the sum kept in double precision
    for (int s = 4; s <= 15; ++s) answer(s, false);
    EXPECT_EQ(score(15), 20);  // 19 with the sum kept in double precision
}

// A hinted right answer earns (100 − penalty)% of its weight. Penalty 100 earns 0, so 4/5 = 80.
// Penalty 150 earns −0.5, so 3.5/5 = 70. Penalty −50 earns 1.5, so 5.5/5 = 110.
TEST_F(Score, HintPenaltyHasNoBounds) {
    answer(1, true, true);
    for (int s = 2; s <= 5; ++s) answer(s, true);
    const struct {
        std::int16_t penalty, expected;
    } cases[] = {
        {0, 100},
        {100, 80},
        {150, 70},
        {-50, 110},
    };
    for (const auto& c : cases) {
        penalty = c.penalty;
        EXPECT_EQ(score(5), c.expected) << c.penalty;
    }
}

// At position 3 the divisor is still the 5 mandatory positions: 3 / 5 = 60.
TEST_F(Score, BelowTheMandatoryCountTheRestOfTheMandatoryPositionsAreCounted) {
    for (int s = 1; s <= 3; ++s) answer(s, true);
    EXPECT_EQ(score(3), 60);
}

// Only slot 1 is answered. Slots 2 to 5 keep −1 in both arrays and still earn 0, so 1 / 5 = 20.
TEST_F(Score, NeverShownQuestionEarnsNothingThoughBothPositionsAreMinusOne) {
    answer(1, true);
    EXPECT_EQ(score(1), 20);
}

TEST_F(Score, ShownButUnansweredEarnsNothing) {
    for (int s = 1; s <= 4; ++s) answer(s, true);
    showUnanswered(5);
    EXPECT_EQ(score(5), 80);
}

// At position 4, positions 1 to 5 are counted with slot 5 wrong, giving 80. At 12, 11 of 12 is
// 91.67, cut to 91.
TEST_F(Score, AfterGoingBackTheCountEndsAtTheCurrentPosition) {
    for (int s = 1; s <= 12; ++s) answer(s, true);
    answer(5, false);
    EXPECT_EQ(score(4), 80);   // positions 1..5 (mandatory), not 1..12 or 1..4
    EXPECT_EQ(score(12), 91);  // 11 of 12
}

// The listed slots match (7 + 11 × position) mod 30. Counted weights are 3 + 1 + 1 + 1 + 1 = 7,
// and slots 18 and 29 earn 3 + 1 = 4, so 4/7 gives 57. Slot 1's weight of 50 is never read.
TEST_F(Score, CountsThePositionsOfThePermutedOrderAndTheirWeights) {
    // Offset 7, stride 11: positions 1..5 are slots 18, 29, 10, 21, 2.
    answer(18, true);
    answer(29, true);
    answer(1, true);  // not among the counted positions
    weights[18] = 3;
    weights[1] = 50;
    ScoreInputs in = inputs(5);
    in.orderOffset = 7;
    in.orderStride = 11;
    EXPECT_EQ(core::computeScore(in), std::optional<std::int16_t>(57));  // 4 of 7
}

// Position 0 gives no score. A weight total of 0 gives 0. With W = 1 and penalty −32768, the
// hinted answer earns 328.68, so 32868% clamps to 32767. Next, weights of −0.2 make W = 0.2 and
// penalty 32767 drives the score far negative, so it clamps to −32768.
TEST_F(Score, EdgesOfTheQuotient) {
    EXPECT_EQ(core::computeScore(inputs(0)), std::nullopt);

    std::fill(weights.begin(), weights.end(), 0.0);
    answer(1, true);
    EXPECT_EQ(score(5), 0);  // weight total 0

    weights[1] = 1;  // W = 1
    answer(1, true, true);
    penalty = -32768;
    EXPECT_EQ(score(5), 32767);  // 32868 clamped

    for (int s = 2; s <= 5; ++s) weights[static_cast<std::size_t>(s)] = -0.2;
    penalty = 32767;
    EXPECT_EQ(score(5), -32768);  // far below, clamped

    weights[1] = 1;
    for (int s = 2; s <= 5; ++s) weights[static_cast<std::size_t>(s)] = 1;
    answer(1, false);
    EXPECT_EQ(score(5), 0);
}

// In these rows, message 25 shows only for the pupil's press below the mandatory count. Percent
// and grade show only at position 5. Answers lock where chosenHere is 2 and stay open for 0 and
// −1. An end write below the mandatory count only locks. A press with steppedBefore set clears the
// flag and does not step the bar again.
TEST_F(Score, EvaluateDecidesBarBoxesMessageAndLock) {
    for (int s = 1; s <= 3; ++s) answer(s, true);
    const struct {
        const char* name;
        std::int16_t position;
        std::uint8_t mode;
        std::int16_t showAnswerBar, showCurrentGrade;
        bool steppedBefore;
        std::int16_t chosenHere;
        core::ScoreOutcome expected;  // computed, percent, stepped, step, boxes, msg25, show, lock
    } cases[] = {
        // clang-format off
        //                                     computed  %  flag   step   boxes  msg25  show   lock
        {"below mandatory, pupil", 3, 0, 1, 1, false, 2,
                                              {true, 60, true,  true,  true,  true,  false, true}},
        {"below mandatory, end write", 3, 1, 0, 0, false, 2,
                                              {true, 60, false, false, false, false, false, true}},
        {"second press clears the flag", 5, 0, 1, 1, true, 2,
                                              {true, 60, false, false, true,  false, true,  true}},
        {"no answer bar, unanswered", 5, 0, 0, -1, false, 0,
                                              {true, 60, false, false, false, false, true,  false}},
        {"at mandatory, end write", 5, 1, 1, 1, false, -1,
                                              {true, 60, true,  true,  true,  false, true,  false}},
        // clang-format on
    };
    for (const auto& c : cases) {
        core::TestSettings settings;
        settings[core::ShowAnswerBar] = c.showAnswerBar;
        settings[core::ShowCurrentGrade] = c.showCurrentGrade;
        const core::ScoreOutcome out = core::evaluateScore(inputs(c.position), c.mode, settings,
                                                           c.steppedBefore, c.chosenHere);
        EXPECT_EQ(out.computed, c.expected.computed) << c.name;
        EXPECT_EQ(out.scorePercent, c.expected.scorePercent) << c.name;
        EXPECT_EQ(out.answerBarStepped, c.expected.answerBarStepped) << c.name;
        EXPECT_EQ(out.stepAnswerBar, c.expected.stepAnswerBar) << c.name;
        EXPECT_EQ(out.showGradeBoxes, c.expected.showGradeBoxes) << c.name;
        EXPECT_EQ(out.showMessage25, c.expected.showMessage25) << c.name;
        EXPECT_EQ(out.showPercentAndGrade, c.expected.showPercentAndGrade) << c.name;
        EXPECT_EQ(out.lockAnswers, c.expected.lockAnswers) << c.name;
    }

    // Before any position nothing is computed, and the incoming stepped flag passes through
    // unchanged.
    core::TestSettings settings;
    settings[core::ShowAnswerBar] = 1;
    const core::ScoreOutcome before = core::evaluateScore(inputs(0), 0, settings, true, 2);
    EXPECT_FALSE(before.computed);
    EXPECT_TRUE(before.answerBarStepped);  // left as it was
    EXPECT_FALSE(before.stepAnswerBar || before.showMessage25 || before.lockAnswers);
}

// Non-negative values get a leading blank, and negative ones start with their minus sign.
TEST(PercentText, LeadingBlankForNonNegative) {
    EXPECT_EQ(core::percentText(85), QString(" 85%"));
    EXPECT_EQ(core::percentText(100), QString(" 100%"));
    EXPECT_EQ(core::percentText(0), QString(" 0%"));
    EXPECT_EQ(core::percentText(-4), QString("-4%"));
}

// Builds a scale with levels 1..n. It also fills level 0 and entry n+1 with labels that must not
// appear. setDefaultGrade replaces level 0, and entry n+1 has threshold 0, which any percent ≥ 0
// would reach, so no expected label shows that entry being read.
core::GradingScale scale(std::vector<std::uint8_t> thresholds) {
    core::GradingScale s;
    s.labels[0] = "stale level 0";
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        s.thresholds[i + 1] = thresholds[i];
        s.labels[i + 1] = QString("level %1").arg(i + 1);
    }
    s.gradeCount = static_cast<std::uint8_t>(thresholds.size());
    s.labels[thresholds.size() + 1] = "never read";
    s.thresholds[thresholds.size() + 1] = 0;
    core::setDefaultGrade(s);
    return s;
}

// The results fit a walk from level 1 upward that stops at the first threshold above the percent.
// With {70, 50}, 60 stops at once and gives the default label, although 60 ≥ 50, while 75 passes
// both and gives level 2. A percent of −1 never reaches even a threshold of 0.
TEST(VerbalGrade, LooksThePercentUpInTheScale) {
    const QString weak = QString::fromUtf8("Слаб (2.00)");
    const struct {
        std::vector<std::uint8_t> thresholds;
        std::int16_t percent;
        QString label;
    } cases[] = {
        {{}, 0, weak},
        {{}, 100, weak},
        {{}, -5, weak},
        {{50, 70}, 49, weak},
        {{50, 70}, 50, "level 1"},
        {{50, 70}, 69, "level 1"},
        {{50, 70}, 70, "level 2"},
        {{50, 70}, 100, "level 2"},
        {{50, 70}, -1, weak},
        {{70, 50}, 60, weak},
        {{70, 50}, 75, "level 2"},
        {{70, 50}, 40, weak},
        {{0, 30}, -1, weak},
        {{0, 30}, 0, "level 1"},
        {{0, 30}, 32767, "level 2"},
        {{20, 40, 60}, 45, "level 2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::verbalGrade(c.percent, scale(c.thresholds)), c.label)
            << c.thresholds.size() << " levels, " << c.percent << "%";
    }
}

// Only level 0 changes: its label becomes the default and its threshold 0. The count and the other
// levels stay as built.
TEST(VerbalGrade, DefaultGradeTouchesOnlyLevelZero) {
    core::GradingScale s = scale({50, 70});
    s.thresholds[0] = 33;
    core::setDefaultGrade(s);
    EXPECT_EQ(s.labels[0], QString::fromUtf8("Слаб (2.00)"));
    EXPECT_EQ(s.thresholds[0], 0);
    EXPECT_EQ(s.gradeCount, 2);
    EXPECT_EQ(s.labels[2], QString("level 2"));
    EXPECT_EQ(s.thresholds[1], 50);
}

}  // namespace
