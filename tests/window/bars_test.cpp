// The progress bars on the window: the answer bar stepped by moves and evaluations, the time bar
// stepped by the clock and reset by moves and held seconds, the write-progress bar at the end.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "engine/core/bar_geometry.h"
#include "engine/core/numbers.h"
#include "engine/window/shape_strip.h"
#include "road_fixture.h"

namespace wtest {
namespace {

using namespace core;
using platform::Answer;

class Bars : public RoadFixture {
  protected:
    bool begin(const QString& settings, int questions = 30) {
        return startRegistered(settings, questions);
    }
    // Chooses the right (or a wrong) option of the question shown and moves on.
    void answerAndNext(bool right) {
        const int key = bankSpec.keyOf(slot());
        choose(right ? key : (key % bankSpec.options) + 1);
        ASSERT_TRUE(next());
    }
    float g(int element) { return win().barGeometry()[static_cast<std::size_t>(element)]; }
    QWidget* strip(int i) { return win().Shape_Lenta[i]; }
    bool shown(int i) { return strip(i)->isVisibleTo(&win()); }
    static int px(float twips) { return twipsToPixels(static_cast<int>(std::lround(twips))); }
};

TEST_F(Bars, TheAnswerBarStepsGreenAndRedAndAppearsAtTheMandatoryCount) {
    ASSERT_TRUE(begin(QStringLiteral("ShowAnswerBar = 1\nMandatoryQuestions = 5\n")));
    EXPECT_EQ(g(kAnswerStep), 200);  // 6000 \ 30
    answerAndNext(true);             // position 2: green
    answerAndNext(false);            // position 3: red
    answerAndNext(true);             // position 4: green
    EXPECT_EQ(win().counters().barStepCount, 3);
    EXPECT_EQ(g(kWhiteHeight), 5400);
    EXPECT_EQ(g(kGreenTop), 5800);
    EXPECT_EQ(g(kGreenHeight), 420);
    EXPECT_EQ(g(kRedTop), 6200);
    EXPECT_EQ(g(kRedHeight), 220);
    // The strips took the geometry while hidden (positions below the mandatory count).
    for (int i : {2, 3, 4}) EXPECT_FALSE(shown(i)) << i;
    EXPECT_FALSE(win().Label1[2]->isVisibleTo(&win()));
    EXPECT_EQ(strip(4)->y(), px(400));
    EXPECT_EQ(strip(4)->height(), px(5400));
    EXPECT_EQ(strip(3)->y(), px(5800));
    EXPECT_EQ(strip(3)->height(), px(420));
    EXPECT_EQ(strip(2)->y(), px(6200));
    EXPECT_EQ(strip(2)->height(), px(220));

    answerAndNext(true);  // position 5: shown with every step applied
    for (int i : {2, 3, 4}) EXPECT_TRUE(shown(i)) << i;
    EXPECT_TRUE(win().Label1[2]->isVisibleTo(&win()));
    EXPECT_EQ(strip(4)->height(), px(5200));
    EXPECT_EQ(strip(3)->y(), px(5600));
    EXPECT_EQ(strip(3)->height(), px(620));
    EXPECT_EQ(strip(2)->y(), px(6200));
}

TEST_F(Bars, AnEvaluationStepsTheBarInsteadOfTheNextMove) {
    ASSERT_TRUE(begin(QStringLiteral("ShowAnswerBar = 1\nShowCurrentGrade = 1\n")));
    answerAndNext(true);  // step 1
    choose(bankSpec.keyOf(slot()));
    ASSERT_TRUE(press(1));  // the evaluation steps (2) and sets the flag
    EXPECT_EQ(win().counters().barStepCount, 2);
    EXPECT_EQ(g(kWhiteHeight), 5600);
    ASSERT_TRUE(next());  // only clears the flag
    EXPECT_EQ(win().counters().barStepCount, 2);
    EXPECT_EQ(win().answerBarStepped(), 0);
    EXPECT_EQ(g(kWhiteHeight), 5600);

    // Evaluate twice, then next: the second press clears the flag and the move steps again.
    choose(bankSpec.keyOf(slot()));
    ASSERT_TRUE(press(1));
    ASSERT_TRUE(press(1));
    EXPECT_EQ(win().counters().barStepCount, 3);
    ASSERT_TRUE(next());
    EXPECT_EQ(win().counters().barStepCount, 4);
    EXPECT_EQ(g(kWhiteHeight), 5200);
}

TEST_F(Bars, GoingBackMakesLaterMovesCountWithoutAStep) {
    ASSERT_TRUE(begin(QStringLiteral("ShowAnswerBar = 1\nAllowGoBack = 1\n")));
    answerAndNext(true);
    answerAndNext(true);
    answerAndNext(true);  // position 4, three steps
    ASSERT_TRUE(back());
    ASSERT_TRUE(back());
    ASSERT_TRUE(next());
    ASSERT_TRUE(next());  // position 4 again: both moves counted, no step
    EXPECT_EQ(position(), 4);
    EXPECT_EQ(win().counters().barStepCount, 5);
    EXPECT_EQ(g(kWhiteHeight), 5400);  // still the three steps
    // The count stays ahead of the position from now on.
    answerAndNext(true);
    EXPECT_EQ(position(), 5);
    EXPECT_EQ(win().counters().barStepCount, 6);
    EXPECT_EQ(g(kWhiteHeight), 5400);
    EXPECT_EQ(g(kAnswerGreenSteps), 3);
}

TEST_F(Bars, NoAnswerBarWhenSwitchedOff) {
    ASSERT_TRUE(begin(QStringLiteral("ShowAnswerBar = 0\nShowCurrentGrade = 1\n")));
    for (int i = 0; i < 6; ++i) {
        choose(bankSpec.keyOf(slot()));
        ASSERT_TRUE(press(1));
        ASSERT_TRUE(next());
    }
    EXPECT_EQ(win().counters().barStepCount, 0);
    EXPECT_EQ(win().answerBarStepped(), 0);
    for (int i : {2, 3, 4}) EXPECT_FALSE(shown(i)) << i;
    EXPECT_EQ(g(kWhiteHeight), 6000);
}

TEST_F(Bars, TheTimeBarUnderAOneMinuteQuestionLimit) {
    ASSERT_TRUE(begin(QStringLiteral("ShowTimeBar = 1\nQuestionTimeLimitMin = 1\n")));
    EXPECT_EQ(g(kTimeStep), 68);
    EXPECT_FALSE(shown(0));
    ASSERT_TRUE(tick(60));
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1));
    EXPECT_NEAR(g(kTimeHeight0), 20, 0.01);
    EXPECT_NEAR(g(kTimeTop1), 500, 0.01);
    EXPECT_NEAR(g(kTimeHeight1), 4100, 0.01);
    EXPECT_EQ(strip(0)->y(), px(500));  // its top stays
    EXPECT_EQ(strip(0)->height(), px(20));
    EXPECT_EQ(strip(1)->y(), px(500));
    EXPECT_EQ(strip(1)->height(), px(4100));
    ASSERT_TRUE(tick());  // the 61st tick makes no step
    EXPECT_EQ(g(kTimeSteps), 60);
    EXPECT_NEAR(g(kTimeHeight0), 20, 0.01);

    answerAndNext(true);  // the move resets the bar; the strips wait for the next tick
    EXPECT_EQ(g(kTimeSteps), 0);
    EXPECT_NEAR(g(kTimeHeight0), 4100, 0.01);
    EXPECT_EQ(strip(0)->height(), px(20));
    ASSERT_TRUE(tick());
    EXPECT_NEAR(g(kTimeHeight0), 4032, 0.01);
    EXPECT_EQ(strip(0)->height(), px(4032));
}

TEST_F(Bars, TheTimeBarStaysHiddenWithoutALimitAndUnresetUnderAWholeTestLimit) {
    ASSERT_TRUE(begin(QStringLiteral("ShowTimeBar = 1\n")));
    ASSERT_TRUE(tick(3));
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));

    destroyWindow();
    ASSERT_TRUE(
        begin(QStringLiteral("ShowTimeBar = 1\nTestTimeLimitMin = 10\n"
                             "UsePenaltyHold = 1\nPenaltySecondsPerQuestion = 100\n")));
    EXPECT_EQ(g(kTimeStep), 6);  // 4100 \ 600
    ASSERT_TRUE(tick(10));
    answerAndNext(true);
    EXPECT_EQ(g(kTimeSteps), 10);
    EXPECT_NEAR(g(kTimeHeight0), 4040, 0.01);
    for (int i = 0; i < 3; ++i) answerAndNext(true);  // position 5, held
    ASSERT_TRUE(tick(2));
    EXPECT_TRUE(win().Text_Dru[4]->isVisibleTo(&win()));
    EXPECT_EQ(g(kTimeSteps), 12);  // held seconds leave it too
    EXPECT_TRUE(shown(0));
}

TEST_F(Bars, EveryHeldSecondResetsTheTimeBarAfterItsStep) {
    ASSERT_TRUE(
        begin(QStringLiteral("ShowTimeBar = 1\nQuestionTimeLimitMin = 1\n"
                             "UsePenaltyHold = 1\nPenaltySecondsPerQuestion = 20\n")));
    for (int i = 0; i < 4; ++i) answerAndNext(true);
    ASSERT_TRUE(tick(3));  // held
    EXPECT_TRUE(win().Text_Dru[4]->isVisibleTo(&win()));
    EXPECT_EQ(g(kTimeSteps), 0);
    EXPECT_NEAR(g(kTimeHeight0), 4100, 0.01);
    EXPECT_EQ(strip(0)->height(), px(4100 - 68));  // the step made before the reset
}

TEST_F(Bars, TheWriteProgressBarStepsOncePerSlotAtTheEnd) {
    struct Case {
        const char* limit;
        float left5, width5, width6;
    };
    const Case cases[] = {
        {"", 10320, 0, 6620},  // no limit: the first slot fills the bar
        {"QuestionTimeLimitMin = 2\n", 3720 + 30 * 55, 6600 - 30 * 55, 20 + 30 * 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        destroyWindow();
        ASSERT_TRUE(begin(QString::fromUtf8(c.limit) +
                          QStringLiteral("ResultFileKind = 1\nShowHelpMaterial = 1\n")));
        answerAndNext(true);
        EXPECT_FALSE(shown(5));
        fakes.messages.defaultAnswer = Answer::Yes;
        EXPECT_FALSE(exitMenu());
        EXPECT_EQ(g(kWriteSteps), c.width5 == 0 ? 1 : 30);
        EXPECT_EQ(g(kWriteLeft5), c.left5);
        EXPECT_EQ(g(kWriteWidth5), c.width5);
        EXPECT_EQ(g(kWriteWidth6), c.width6);
        EXPECT_TRUE(shown(5));
        EXPECT_TRUE(shown(6));
        EXPECT_EQ(strip(5)->x(), px(c.left5));
        EXPECT_EQ(strip(5)->width(), px(c.width5));
        EXPECT_EQ(strip(6)->x(), px(3720));
        EXPECT_EQ(strip(6)->width(), px(c.width6));
    }
}

}  // namespace
}  // namespace wtest
