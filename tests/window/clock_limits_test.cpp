// The test clock against open message boxes and at the largest time limits: a tick that comes
// while the pupil answers a box neither asks "Да премина ли към следващия въпрос?" above it nor
// ends the test behind it, and a limit above 546 minutes counts as 546.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "engine/window/shape_strip.h"
#include "road_fixture.h"

namespace wtest {
namespace {

using platform::Answer;

class ClockAndBoxes : public RoadFixture {
  protected:
    // `n` ticks of the clock come while the next box shown is open (once: a box opened by those
    // ticks, or after it, runs none).
    void ticksWhileNextBoxOpen(int n) {
        auto done = std::make_shared<bool>(false);
        fakes.messages.whileOpen = [this, n, done](const platform::MessageRequest&) {
            if (*done) return;
            *done = true;
            boxesOpenDuringTicks = win().openMessageBoxes();
            for (int i = 0; i < n; ++i) win().Timer1_Timer();
        };
    }
    int secondsSpent(int slot) { return win().slotState().secondsSpent[slot]; }
    QString counterText() { return win().Text_Dru[1]->text(); }
    // The summary lines ("% успеваемост: ...") in TEST/TAMRESKA05.CSV.
    int summaryLines() {
        int count = 0;
        for (const QByteArray& line : readTestFile(QStringLiteral("TAMRESKA05.CSV")).split('\n'))
            if (line.startsWith('%')) ++count;
        return count;
    }

    int boxesOpenDuringTicks = 0;
};

constexpr char kSkipNoGoingBack[] =
    "QuestionTimeLimitMin = 1\nAllowSkip = 1\nAllowGoBack = 0\nShowTimeText = 1\n";

// At 55 s the pupil leaves an unanswered question (message 18); the prompt's second, 60, passes
// while that box is open. Every box is answered "Да".
TEST_F(ClockAndBoxes, NoTimeOutPromptAboveAnotherBoxSoNoQuestionIsSkippedUnseen) {
    ASSERT_TRUE(startRegistered(QString::fromLatin1(kSkipNoGoingBack), 30));
    const int first = slot();
    ASSERT_TRUE(tick(55));
    ticksWhileNextBoxOpen(10);  // seconds 56..65
    fakes.messages.defaultAnswer = Answer::Yes;
    ASSERT_TRUE(next());
    EXPECT_EQ(boxesOpenDuringTicks, 1);
    EXPECT_EQ(win().openMessageBoxes(), 0);
    EXPECT_EQ(messageCodes(), std::vector<int>{18});
    EXPECT_EQ(counterText(), QStringLiteral("№2/2/30"));
    EXPECT_EQ(win().slotState().chosenOptionPosition[first], 0);
    EXPECT_EQ(secondsSpent(first), 65);  // the clock counted on under the box
    EXPECT_EQ(win().clockSeconds(), 0);  // and the move restarted it

    // The next question is prompted as usual, 60 seconds after the move.
    ASSERT_TRUE(tick(59));
    EXPECT_EQ(messageCodes(), std::vector<int>{18});
    fakes.messages.defaultAnswer = Answer::No;
    ASSERT_TRUE(tick());
    EXPECT_EQ(messageCodes(), (std::vector<int>{18, 8}));
    EXPECT_EQ(counterText(), QStringLiteral("№2/2/30"));
}

TEST_F(ClockAndBoxes, AfterNoTheMissedPromptComesAtTheNextWholeMultiple) {
    ASSERT_TRUE(startRegistered(QString::fromLatin1(kSkipNoGoingBack), 30));
    ASSERT_TRUE(tick(55));
    ticksWhileNextBoxOpen(10);  // seconds 56..65
    fakes.messages.script = {Answer::No};
    ASSERT_TRUE(next());
    EXPECT_EQ(messageCodes(), std::vector<int>{18});
    EXPECT_EQ(counterText(), QStringLiteral("№1/1/30"));
    EXPECT_EQ(win().clockSeconds(), 65);
    EXPECT_EQ(win().Label1[0]->text(), QStringLiteral(" t: 65/60 s "));

    ASSERT_TRUE(tick(54));  // second 119
    EXPECT_EQ(messageCodes(), std::vector<int>{18});
    fakes.messages.script = {Answer::Yes, Answer::Yes};  // message 8, then message 18 again
    ASSERT_TRUE(tick());                                 // second 120
    EXPECT_EQ(messageCodes(), (std::vector<int>{18, 8, 18}));
    EXPECT_EQ(counterText(), QStringLiteral("№2/2/30"));
}

// The whole-test limit (60 s) passes at second 61 while a box is open: nothing ends behind the
// box; its answer is carried out, and the first tick after it ends the test with one write.
TEST_F(ClockAndBoxes, TheWholeTestLimitWaitsUntilTheBoxIsAnswered) {
    struct Case {
        const char* what;
        bool exitMenu;  // the box: message 2 of the menu "Изход"; else message 18 of the next arrow
        Answer answer;
        int position;  // after the answer
    };
    const Case cases[] = {
        {"leave the question: Не", false, Answer::No, 1},
        {"leave the question: Да", false, Answer::Yes, 2},
        {"exit: Не", true, Answer::No, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        destroyWindow();
        QFile::remove(testPath(QStringLiteral("TAMRESKA05.CSV")));
        fakes.messages.whileOpen = nullptr;
        ASSERT_TRUE(
            startRegistered(QStringLiteral("TestTimeLimitMin = 1\nAllowSkip = 1\nAllowGoBack = 0\n"
                                           "ResultFileKind = 1\nResultFileNumber = 5\n"
                                           "ShowHelpMaterial = 1\n"),
                            6));
        ASSERT_TRUE(tick(58));
        ticksWhileNextBoxOpen(5);  // seconds 59..63
        fakes.messages.script = {c.answer};
        ASSERT_TRUE(c.exitMenu ? exitMenu() : next());
        EXPECT_EQ(summaryLines(), 0);
        EXPECT_EQ(position(), c.position);
        EXPECT_EQ(win().clockSeconds(), 63);

        EXPECT_FALSE(tick());  // second 64
        EXPECT_EQ(endStatus(), 0);
        EXPECT_EQ(summaryLines(), 1);
        EXPECT_EQ(fakes.messages.shown.size(), 1u);
    }
}

// The end's own message (the result file cannot be written) is a box too: a tick under it
// neither writes again nor ends a second time.
TEST_F(ClockAndBoxes, TicksUnderTheEndsOwnMessageWriteNothingMore) {
    ASSERT_TRUE(QDir(testPath(QString())).mkdir(QStringLiteral("TAMRESKA05.CSV")));
    ASSERT_TRUE(startRegistered(QStringLiteral("TestTimeLimitMin = 1\nResultFileKind = 1\n"
                                               "ResultFileNumber = 5\nShowHelpMaterial = 1\n"),
                                6));
    ASSERT_TRUE(tick(59));
    fakes.messages.script = {Answer::Yes};  // message 2: the end
    fakes.messages.whileOpen = [this, runs = 0](const platform::MessageRequest&) mutable {
        if (++runs == 2) {  // the write's failure, opened by the end
            for (int i = 0; i < 5; ++i) win().Timer1_Timer();  // seconds 60..64
        }
    };
    EXPECT_FALSE(exitMenu());
    EXPECT_EQ(endStatus(), 0);
    EXPECT_EQ(messageCodes(), (std::vector<int>{2, -1}));
}

TEST_F(ClockAndBoxes, LimitsAbove546MinutesCountAs546) {
    struct Case {
        const char* settings;
        const char* caption;  // after 5 seconds
    };
    const Case cases[] = {
        {"TestTimeLimitMin = 546\n", " t: 5/32760 s "},
        {"TestTimeLimitMin = 547\n", " t: 5/32760 s "},
        {"TestTimeLimitMin = 600\n", " t: 5/32760 s "},
        {"TestTimeLimitMin = 600\nCountdownDisplay = 1\n", " T: 32755 s "},
        {"QuestionTimeLimitMin = 600\nAllowSkip = 1\n", " t: 5/32760 s "},
        {"QuestionTimeLimitMin = 547\nTestTimeLimitMin = 600\n", " t: 5/32760 s "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        destroyWindow();
        ASSERT_TRUE(startRegistered(
            QString::fromLatin1(c.settings) + QStringLiteral("ShowTimeText = 1\nShowTimeBar = 1\n"),
            6));
        EXPECT_EQ(win().timeLimitSeconds(), 32760);
        ASSERT_TRUE(tick(5));  // the test goes on
        EXPECT_EQ(win().Label1[0]->text(), QString::fromLatin1(c.caption));
        EXPECT_TRUE(win().Shape_Lenta[0]->isVisibleTo(&win()));
        ASSERT_TRUE(tick(3595));  // an hour
        EXPECT_TRUE(fakes.messages.shown.empty());
    }
}

}  // namespace
}  // namespace wtest
