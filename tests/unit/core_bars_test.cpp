// The progress bars' arithmetic over the design strips.
#include <gtest/gtest.h>

#include "engine/core/bar_geometry.h"

namespace {

using namespace core;

// The geometry the layout capture stores at the design size.
BarGeometry designGeometry(int questionCount, int timeLimitSeconds) {
    BarGeometry g{};
    g[kRedTop] = 6400;
    g[kGreenTop] = 6400;
    g[kWhiteTop] = 400;
    g[kRedHeight] = 20;
    g[kGreenHeight] = 20;
    g[kWhiteHeight] = 6000;
    g[kAnswerStep] = barStepSize(6000, questionCount);
    g[kTimeTop0] = 500;
    g[kTimeTop1] = 4580;
    g[kTimeHeight0] = 4100;
    g[kTimeHeight1] = 20;
    g[kTimeStep] = barStepSize(4100, timeLimitSeconds);
    g[kWriteLeft5] = 3720;
    g[kWriteLeft6] = 3720;
    g[kWriteWidth5] = 6600;
    g[kWriteWidth6] = 20;
    g[kWriteStep] = barStepSize(6600, timeLimitSeconds);
    return g;
}

// The design ratios of the time bar's strips (client height 8310 twips).
TimeStripRatios designRatios() {
    return {8310.0f / 500, 8310.0f / 4580, 8310.0f / 4100, 8310.0f / 20};
}

TEST(BarGeometry, StepSizes) {
    EXPECT_EQ(barStepSize(6000, 30), 200);
    EXPECT_EQ(barStepSize(4100, 60), 68);
    EXPECT_EQ(barStepSize(4100, 120), 34);
    EXPECT_EQ(barStepSize(6600, 120), 55);
    EXPECT_EQ(barStepSize(4100, 1), 4100);
    EXPECT_EQ(barStepSize(2.5f, 1), 2);  // halves to even before the division
    EXPECT_EQ(barStepSize(3.5f, 1), 4);
    EXPECT_EQ(barStepSize(4099.9998f, 60), 68);
}

TEST(BarGeometry, CorrectSlotsCountOnlyChosenRightAnswers) {
    SlotRunState s;
    s.chosenOptionPosition.fill(-1);
    s.correctOptionPosition.fill(-1);  // neither shown: equal, but -1 does not count
    s.chosenOptionPosition[1] = 2, s.correctOptionPosition[1] = 2;
    s.chosenOptionPosition[2] = 1, s.correctOptionPosition[2] = 3;
    s.chosenOptionPosition[3] = 0, s.correctOptionPosition[3] = 1;
    s.chosenOptionPosition[4] = 4, s.correctOptionPosition[4] = 4;
    s.chosenOptionPosition[7] = 1, s.correctOptionPosition[7] = 1;  // beyond QuestionCount
    EXPECT_EQ(countCorrectSlots(s, 6), 2);
}

TEST(BarGeometry, AnswerBarGreenRedGreen) {
    BarGeometry g = designGeometry(30, 1);
    std::int16_t count = 0;
    const AnswerBarStep first = stepAnswerBar(g, count, 2, 5, 1);
    EXPECT_TRUE(first.made && first.green && first.whiteHeightSet);
    EXPECT_FALSE(first.stripsVisible);  // position 2 is below the mandatory count
    const AnswerBarStep second = stepAnswerBar(g, count, 3, 5, 1);
    EXPECT_TRUE(second.made);
    EXPECT_FALSE(second.green);
    const AnswerBarStep third = stepAnswerBar(g, count, 5, 5, 2);
    EXPECT_TRUE(third.made && third.green && third.stripsVisible);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(g[kAnswerGreenSteps], 2);
    EXPECT_EQ(g[kWhiteTop], 400);
    EXPECT_EQ(g[kWhiteHeight], 5400);
    EXPECT_EQ(g[kGreenTop], 5800);
    EXPECT_EQ(g[kGreenHeight], 420);
    EXPECT_EQ(g[kRedTop], 6200);
    EXPECT_EQ(g[kRedHeight], 220);
}

TEST(BarGeometry, AnswerBarColourFollowsTheCountOfCorrectSlots) {
    // An answer changed from right to wrong makes later steps red until the correct answers
    // outnumber the green steps again.
    BarGeometry g = designGeometry(30, 1);
    std::int16_t count = 0;
    const std::pair<int, bool> steps[] = {{1, true},  {2, true}, {1, false},
                                          {2, false}, {3, true}, {3, false}};
    int position = 2;
    for (const auto& [correct, green] : steps) {
        EXPECT_EQ(stepAnswerBar(g, count, position++, 5, correct).green, green) << position;
    }
    EXPECT_EQ(g[kAnswerGreenSteps], 3);
}

TEST(BarGeometry, AnswerBarCountsEveryRequestButStepsOnlyUpToThePosition) {
    BarGeometry g = designGeometry(30, 1);
    std::int16_t count = 0;
    for (int position : {2, 3, 4}) ASSERT_TRUE(stepAnswerBar(g, count, position, 5, 0).made);
    const BarGeometry before = g;
    // Back two positions and forward again: the count has passed the position.
    EXPECT_FALSE(stepAnswerBar(g, count, 3, 5, 0).made);
    EXPECT_FALSE(stepAnswerBar(g, count, 4, 5, 0).made);
    EXPECT_FALSE(stepAnswerBar(g, count, 5, 5, 0).made);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(g, before);
}

TEST(BarGeometry, AShortRedStripCollapsesIntoItsTop) {
    // 70 questions: step 85. After 21 green steps the 20-twip red sliver is shorter than the
    // green count; it collapses, and the next red step starts from its bottom edge.
    BarGeometry g = designGeometry(70, 1);
    std::int16_t count = 0;
    for (int i = 1; i <= 21; ++i) stepAnswerBar(g, count, i + 1, 5, i);
    EXPECT_EQ(g[kRedTop], 6420);
    EXPECT_EQ(g[kRedHeight], 0);
    const AnswerBarStep red = stepAnswerBar(g, count, 23, 5, 21);
    EXPECT_FALSE(red.green);
    EXPECT_EQ(g[kRedTop], 6335);
    EXPECT_EQ(g[kRedHeight], 85);
    EXPECT_EQ(g[kGreenHeight], 20 + 21 * 85);
}

TEST(BarGeometry, TheWhiteStripKeepsItsLastHeightOnceItWouldBeNegative) {
    BarGeometry g = designGeometry(30, 1);
    g[kWhiteHeight] = 100;
    std::int16_t count = 0;
    EXPECT_FALSE(stepAnswerBar(g, count, 2, 5, 0).whiteHeightSet);
    EXPECT_EQ(g[kWhiteHeight], -100);
}

TEST(BarGeometry, TimeBarOneMinute) {
    BarGeometry g = designGeometry(30, 60);
    ASSERT_TRUE(resetTimeBar(g, 0, 8310, designRatios(), 60));
    EXPECT_EQ(g[kTimeStep], 68);
    EXPECT_EQ(g[kTimeSteps], 0);
    EXPECT_NEAR(g[kTimeTop0], 500, 0.01);
    EXPECT_NEAR(g[kTimeTop1], 4580, 0.01);
    EXPECT_NEAR(g[kTimeHeight0], 4100, 0.01);
    EXPECT_NEAR(g[kTimeHeight1], 20, 0.01);
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(stepTimeBar(g, 60));
    EXPECT_NEAR(g[kTimeHeight0], 20, 0.01);
    EXPECT_NEAR(g[kTimeTop1], 500, 0.01);
    EXPECT_NEAR(g[kTimeHeight1], 4100, 0.01);
    const BarGeometry full = g;
    EXPECT_FALSE(stepTimeBar(g, 60));  // the 61st tick
    EXPECT_EQ(g, full);
    ASSERT_TRUE(resetTimeBar(g, 0, 8310, designRatios(), 60));
    EXPECT_NEAR(g[kTimeHeight0], 4100, 0.01);
    EXPECT_TRUE(stepTimeBar(g, 60));
}

TEST(BarGeometry, TimeBarResetAtAnotherClientHeight) {
    BarGeometry g = designGeometry(30, 60);
    ASSERT_TRUE(resetTimeBar(g, 0, 16620, designRatios(), 60));
    EXPECT_NEAR(g[kTimeTop0], 1000, 0.01);
    EXPECT_NEAR(g[kTimeTop1], 9160, 0.01);
    EXPECT_NEAR(g[kTimeHeight0], 8200, 0.01);
    EXPECT_EQ(g[kTimeStep], 136);
}

TEST(BarGeometry, TimeBarUnderAWholeTestLimitIsNeverReset) {
    BarGeometry g = designGeometry(30, 600);
    stepTimeBar(g, 600);
    const BarGeometry stepped = g;
    EXPECT_FALSE(resetTimeBar(g, 10, 8310, designRatios(), 600));
    EXPECT_EQ(g, stepped);
}

TEST(BarGeometry, TimeBarHeightStopsAtZero) {
    BarGeometry g = designGeometry(30, 1);
    ASSERT_TRUE(resetTimeBar(g, 0, 8310, designRatios(), 1));  // 4099.9998 in single precision
    EXPECT_TRUE(stepTimeBar(g, 1));
    EXPECT_EQ(g[kTimeHeight0], 0);
    EXPECT_FALSE(stepTimeBar(g, 1));
}

TEST(BarGeometry, TimeBarVisibility) {
    EXPECT_TRUE(timeBarVisible(1, 3));
    EXPECT_TRUE(timeBarVisible(2, 600));
    EXPECT_FALSE(timeBarVisible(1, 2));
    EXPECT_FALSE(timeBarVisible(1, 1));  // no time limit
    EXPECT_FALSE(timeBarVisible(0, 600));
    EXPECT_FALSE(timeBarVisible(-1, 600));
}

TEST(BarGeometry, WriteProgressBar) {
    // No time limit: the first slot fills the bar, the others change nothing.
    BarGeometry g = designGeometry(30, 1);
    EXPECT_TRUE(stepWriteProgressBar(g, 1));
    EXPECT_EQ(g[kWriteLeft5], 10320);
    EXPECT_EQ(g[kWriteWidth5], 0);
    EXPECT_EQ(g[kWriteWidth6], 6620);
    for (int slot = 2; slot <= 30; ++slot) EXPECT_FALSE(stepWriteProgressBar(g, 1));
    EXPECT_EQ(g[kWriteWidth6], 6620);

    // Two minutes: 55 twips per slot.
    g = designGeometry(30, 120);
    for (int slot = 1; slot <= 6; ++slot) EXPECT_TRUE(stepWriteProgressBar(g, 120));
    EXPECT_EQ(g[kWriteLeft5], 3720 + 330);
    EXPECT_EQ(g[kWriteWidth5], 6600 - 330);
    EXPECT_EQ(g[kWriteWidth6], 20 + 330);
    EXPECT_EQ(g[kWriteLeft6], 3720);
}

}  // namespace

namespace {

TEST(BarGeometry, ABarTakenAgainAtTwiceTheSizeKeepsItsStepsAndTouchesNoOtherBar) {
    // Green, red, green at the design size, then the answer bar taken at twice the height: its
    // strips keep their proportions and its step is taken afresh (12000 \ 30).
    BarGeometry g = designGeometry(30, 60);
    std::int16_t count = 0;
    for (int correct : {1, 1, 2}) stepAnswerBar(g, count, 30, 5, correct);
    ASSERT_TRUE(stepTimeBar(g, 60));
    const BarGeometry before = g;
    retakeBar(g, Bar::Answer, 8310, 16620, 12000, 30);
    EXPECT_EQ(g[kWhiteTop], 800);
    EXPECT_EQ(g[kWhiteHeight], 10800);
    EXPECT_EQ(g[kGreenTop], 11600);
    EXPECT_EQ(g[kGreenHeight], 840);
    EXPECT_EQ(g[kRedTop], 12400);
    EXPECT_EQ(g[kRedHeight], 440);
    EXPECT_EQ(g[kAnswerStep], 400);
    EXPECT_EQ(g[kAnswerGreenSteps], 2);
    for (int element = kTimeTop0; element <= kWriteStep; ++element)
        EXPECT_EQ(g[element], before[element]) << element;
    // The next green step continues at the new size: the white and green strips stay joined.
    stepAnswerBar(g, count, 30, 5, 3);
    EXPECT_EQ(g[kWhiteTop] + g[kWhiteHeight], g[kGreenTop]);

    // The time bar (one step made) and the write-progress bar, at 1.5 times the size.
    retakeBar(g, Bar::Time, 8310, 12465, 6150, 60);
    EXPECT_EQ(g[kTimeTop0], 750);
    EXPECT_EQ(g[kTimeHeight0], (4100 - 68) * 1.5f);
    EXPECT_EQ(g[kTimeTop1], (4580 - 68) * 1.5f);
    EXPECT_EQ(g[kTimeHeight1], (20 + 68) * 1.5f);
    EXPECT_EQ(g[kTimeStep], 102);
    EXPECT_EQ(g[kTimeSteps], 1);
    retakeBar(g, Bar::WriteProgress, 11880, 17820, 9900, 60);
    EXPECT_EQ(g[kWriteLeft5], 5580);
    EXPECT_EQ(g[kWriteWidth5], 9900);
    EXPECT_EQ(g[kWriteWidth6], 30);
    EXPECT_EQ(g[kWriteStep], 165);
}

TEST(BarGeometry, ABarTakenAtTheSameSizeOrWithoutASizeIsLeftAsItIs) {
    const BarGeometry design = designGeometry(30, 60);
    for (Bar bar : {Bar::Answer, Bar::Time, Bar::WriteProgress}) {
        BarGeometry g = design;
        retakeBar(g, bar, 8310, 8310, 12000, 30);
        EXPECT_EQ(g, design);
        retakeBar(g, bar, 0, 8310, 12000, 30);
        EXPECT_EQ(g, design);
        retakeBar(g, bar, 8310, 0, 0, 30);
        EXPECT_EQ(g, design);
    }
}

}  // namespace
