// The test clock: the time text, the time-out prompt, the whole-test limit and the penalty hold,
// stepped by calling the tick handler directly.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "road_fixture.h"

namespace wtest {
namespace {

using platform::Answer;

class Clock : public RoadFixture {
  protected:
    bool begin(const QString& settings, int questions = 6) {
        return startRegistered(settings, questions);
    }
    // Answers (option 1) and moves on until `target` is shown.
    void answerUpTo(int target) {
        while (position() < target) {
            ASSERT_LT(position(), bankSpec.questions);
            choose(1);
            ASSERT_TRUE(next());
        }
    }
    QString timeCaption() { return win().Label1[0]->text(); }
    int secondsSpent(int slot) { return win().slotState().secondsSpent[slot]; }
    bool holdShown() { return win().Text_Dru[4]->isVisibleTo(&win()); }
    bool nextEnabled() { return win().cmdTest[4]->isEnabled(); }
};

TEST_F(Clock, TheTimeText) {
    struct Case {
        const char* settings;
        int ticks;
        const char* caption;
        bool border;
    };
    const Case cases[] = {
        {"ShowTimeText = 1\n", 125, " t: 125/0 s ", false},
        {"ShowTimeText = 1\nQuestionTimeLimitMin = 2\n", 37, " t: 37/120 s ", false},
        {"ShowTimeText = 1\nTestTimeLimitMin = 10\n", 30, " t: 30/600 s ", false},
        {"ShowTimeText = 1\nTestTimeLimitMin = 10\nCountdownDisplay = 1\n", 5, " T: 595 s ", true},
        // Both limits: the question's seconds against its limit; the countdown from the clock.
        {"ShowTimeText = 1\nQuestionTimeLimitMin = 2\nTestTimeLimitMin = 10\n", 37, " t: 37/120 s ",
         false},
        {"ShowTimeText = 1\nQuestionTimeLimitMin = 2\nTestTimeLimitMin = 10\n"
         "CountdownDisplay = 1\n",
         37, " T: 83 s ", true},
        // A negative setting refreshes the text of the hidden label; 0 leaves the design text.
        {"ShowTimeText = -1\n", 3, " t: 3/0 s ", false},
        {"ShowTimeText = 0\n", 3, "  ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        destroyWindow();
        ASSERT_TRUE(begin(QString::fromUtf8(c.settings)));
        ASSERT_TRUE(tick(c.ticks));
        EXPECT_EQ(timeCaption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(win().Label1[0]->frameShape() == QFrame::Box, c.border);
        EXPECT_EQ(win().totalSeconds(), c.ticks);
        EXPECT_EQ(secondsSpent(slot()), c.ticks);  // counted whatever the text shows
        EXPECT_TRUE(fakes.messages.shown.empty());
    }
}

TEST_F(Clock, SecondsAreCountedForTheSlotShown) {
    ASSERT_TRUE(
        begin(QStringLiteral("ShowTimeText = 1\nQuestionTimeLimitMin = 2\n"
                             "AllowGoBack = 1\n")));
    const int first = slot();
    ASSERT_TRUE(tick(10));
    choose(1);
    ASSERT_TRUE(next());
    EXPECT_EQ(win().clockSeconds(), 0);  // a move restarts the question clock
    const int second = slot();
    ASSERT_TRUE(tick(4));
    ASSERT_TRUE(back());
    ASSERT_TRUE(tick(5));
    EXPECT_EQ(secondsSpent(first), 15);  // over all its visits
    EXPECT_EQ(secondsSpent(second), 4);
    EXPECT_EQ(timeCaption(), QStringLiteral(" t: 15/120 s "));
    EXPECT_EQ(win().clockSeconds(), 5);
    EXPECT_EQ(win().totalSeconds(), 19);
}

TEST_F(Clock, TheTimeOutPromptAsksAgainAfterNoAndMovesOnAfterYes) {
    // Going back allowed, so that leaving the question unanswered asks nothing more.
    ASSERT_TRUE(
        begin(QStringLiteral("QuestionTimeLimitMin = 2\nAllowSkip = 1\nAllowGoBack = 1\n")));
    const int firstSlot = slot();
    ASSERT_TRUE(tick(119));
    EXPECT_TRUE(fakes.messages.shown.empty());
    fakes.messages.script = {Answer::No};
    ASSERT_TRUE(tick());
    ASSERT_EQ(messageCodes(), std::vector<int>{8});
    const platform::MessageRequest& box = fakes.messages.shown[0];
    EXPECT_EQ(box.text, QStringLiteral("Да премина ли към следващия въпрос?"));
    EXPECT_EQ(box.buttons, platform::Buttons::YesNo);
    EXPECT_TRUE(box.defaultIsSecond);  // "No" is the default
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(win().clockSeconds(), 120);  // "No": the clock runs on

    ASSERT_TRUE(tick(119));
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
    fakes.messages.script = {Answer::Yes};
    ASSERT_TRUE(tick());  // second 240
    EXPECT_EQ(messageCodes(), (std::vector<int>{8, 8}));
    EXPECT_EQ(position(), 2);  // skipped on, unanswered
    EXPECT_EQ(win().slotState().chosenOptionPosition[firstSlot], 0);
    EXPECT_EQ(win().clockSeconds(), 0);
}

TEST_F(Clock, NoTimeOutPromptWithoutSkippingOrOnceTheLastPositionWasReached) {
    // Skipping not allowed: nothing forces a move.
    ASSERT_TRUE(begin(QStringLiteral("QuestionTimeLimitMin = 2\nAllowSkip = 0\n")));
    ASSERT_TRUE(tick(480));
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(position(), 1);

    // The last position reached, then back to an earlier question.
    destroyWindow();
    ASSERT_TRUE(
        begin(QStringLiteral("QuestionTimeLimitMin = 2\nAllowSkip = 1\nAllowGoBack = 1\n")));
    answerUpTo(6);
    ASSERT_TRUE(back());
    ASSERT_TRUE(tick(240));
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(position(), 5);
}

TEST_F(Clock, TheWholeTestLimitEndsTheTestWithTheResultLines) {
    struct Case {
        const char* limits;
        int ticksBeforeMove;  // on the first question, then answered and left
        int ticksToEnd;       // on the second question, the last one ending the test
        int secondsFirst;
    };
    const Case cases[] = {
        // The clock is not reset by moves: the 601st second of the run ends it.
        {"TestTimeLimitMin = 10\n", 100, 501, 100},
        // Both limits: the clock restarts on the move, so 601 seconds after it.
        {"TestTimeLimitMin = 10\nQuestionTimeLimitMin = 2\n", 300, 601, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limits);
        destroyWindow();
        ASSERT_TRUE(begin(QString::fromUtf8(c.limits) +
                          QStringLiteral("ResultFileKind = 1\nResultFileNumber = 5\n"
                                         "ShowHelpMaterial = 1\n")));
        ASSERT_TRUE(tick(c.ticksBeforeMove));
        choose(1);
        ASSERT_TRUE(next());
        ASSERT_TRUE(tick(c.ticksToEnd - 1));
        EXPECT_FALSE(tick());
        EXPECT_EQ(endStatus(), 0);
        EXPECT_TRUE(fakes.messages.shown.empty());

        // The start line, the summary line and one line per question shown, with its seconds.
        const QList<QByteArray> lines = readTestFile(QStringLiteral("TAMRESKA05.CSV")).split('\n');
        ASSERT_GE(lines.size(), 4);
        EXPECT_TRUE(lines[lines.size() - 4].startsWith("%"));  // the summary line
        const QList<QByteArray> first = lines[lines.size() - 3].trimmed().split(',');
        const QList<QByteArray> second = lines[lines.size() - 2].trimmed().split(',');
        ASSERT_EQ(first.size(), 11);
        ASSERT_EQ(second.size(), 11);
        EXPECT_EQ(first[4], " 1");
        EXPECT_EQ(first[8], QByteArray(" ") + QByteArray::number(c.secondsFirst));
        EXPECT_EQ(second[4], " 2");
        EXPECT_EQ(second[8], QByteArray(" ") + QByteArray::number(c.ticksToEnd));
        EXPECT_TRUE(lines.last().isEmpty());
        // Start again from an empty folder for the next case.
        QFile::remove(testPath(QStringLiteral("TAMRESKA05.CSV")));
    }
}

TEST_F(Clock, NoLimitNeverEndsTheTest) {
    ASSERT_TRUE(begin(QStringLiteral("ShowTimeText = 1\n")));
    EXPECT_EQ(win().timeLimitSeconds(), 1);
    ASSERT_TRUE(tick(2000));
    EXPECT_FALSE(ended());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// The worked example: 20 seconds per question, position 5 reached just before second 60.
class PenaltyHold : public Clock, public ::testing::WithParamInterface<int> {
  protected:
    void reachFifthAt59(int questions = 6) {
        ASSERT_TRUE(begin(QStringLiteral("UsePenaltyHold = 1\nPenaltySecondsPerQuestion = 20\n"
                                         "AllowGoBack = 1\nShowTimeText = 1\n"
                                         "CountdownDisplay = %1\n")
                              .arg(GetParam()),
                          questions));
        answerUpTo(4);
        ASSERT_TRUE(tick(59));
        EXPECT_FALSE(holdShown());  // position 4: no hold
        choose(1);
        ASSERT_TRUE(next());
        ASSERT_EQ(position(), 5);
    }
    QString holdText() { return win().Text_Dru[4]->text(); }
    QString expected(int heldOrLeft, int length) {
        QString text = QStringLiteral("Наказателно задържане от: ") + QString::number(heldOrLeft);
        if (GetParam() == 0) text += QStringLiteral("/") + QString::number(length);
        return text + QStringLiteral(" [s]");
    }
};

TEST_P(PenaltyHold, HoldsUntilTheRunsTimeHasCaughtUp) {
    const bool countdown = GetParam() != 0;
    reachFifthAt59();
    const int drawsBefore = fakes.random.draws;

    ASSERT_TRUE(tick());  // second 60: the hold begins with its burst
    EXPECT_EQ(win().counters().penaltyStart, 60);
    EXPECT_TRUE(holdShown());
    EXPECT_FALSE(nextEnabled());
    EXPECT_EQ(holdText(), countdown ? expected(40, 0) : expected(0, 40));
    EXPECT_EQ(fakes.random.draws - drawsBefore, 90000);
    auto* surface = win().findChild<QWidget*>(QStringLiteral("drawingSurface"));
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->property("pointsDrawn").toInt(), 30000);
    EXPECT_EQ(surface->property("penWidth").toInt(), 15);
    EXPECT_EQ(win().clockSeconds(), 0);
    EXPECT_EQ(secondsSpent(slot()), 0);

    ASSERT_TRUE(tick());  // second 61: refreshed before the held second resets the clock
    EXPECT_EQ(timeCaption(),
              countdown ? QStringLiteral(" T: -1 s ") : QStringLiteral(" t: 1/0 s "));
    ASSERT_TRUE(tick(38));  // second 99: the last held one, no second burst
    EXPECT_EQ(holdText(), countdown ? expected(1, 0) : expected(39, 40));
    EXPECT_EQ(fakes.random.draws - drawsBefore, 90000);
    EXPECT_FALSE(nextEnabled());
    EXPECT_EQ(secondsSpent(slot()), 0);

    ASSERT_TRUE(tick());  // second 100: released
    EXPECT_FALSE(holdShown());
    EXPECT_TRUE(nextEnabled());
    EXPECT_EQ(win().counters().penaltyStart, 0);
    EXPECT_EQ(secondsSpent(slot()), 1);  // only the seconds after the hold count
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_P(PenaltyHold, GoingBackDuringAHoldZeroesTheSlotShown) {
    reachFifthAt59();
    ASSERT_TRUE(tick(3));
    ASSERT_TRUE(back());
    const int fourth = slot();
    EXPECT_EQ(secondsSpent(fourth), 59);
    ASSERT_TRUE(tick());
    EXPECT_EQ(secondsSpent(fourth), 0);
    EXPECT_TRUE(holdShown());
    EXPECT_FALSE(nextEnabled());
}

TEST_P(PenaltyHold, TheNextMultipleOfFiveStartsAFreshHold) {
    reachFifthAt59(12);
    ASSERT_TRUE(tick(41));  // held from 60 to 99, released at 100
    ASSERT_TRUE(nextEnabled());
    answerUpTo(10);
    const int drawsBefore = fakes.random.draws;
    ASSERT_TRUE(tick());  // second 101, below 10 x 20
    EXPECT_EQ(win().counters().penaltyStart, 101);
    EXPECT_EQ(fakes.random.draws - drawsBefore, 90000);
    EXPECT_EQ(holdText(), GetParam() != 0 ? expected(99, 0) : expected(0, 99));
}

INSTANTIATE_TEST_SUITE_P(HoldText, PenaltyHold, ::testing::Values(0, 1), [](const auto& info) {
    return info.param != 0 ? std::string("Countdown") : std::string("Elapsed");
});

TEST_F(Clock, APupilArrivingLateIsNotHeld) {
    ASSERT_TRUE(begin(QStringLiteral("UsePenaltyHold = 1\nPenaltySecondsPerQuestion = 20\n")));
    answerUpTo(4);
    ASSERT_TRUE(tick(99));
    choose(1);
    ASSERT_TRUE(next());
    const int drawsBefore = fakes.random.draws;
    ASSERT_TRUE(tick());  // second 100
    EXPECT_FALSE(holdShown());
    EXPECT_TRUE(nextEnabled());
    EXPECT_EQ(fakes.random.draws, drawsBefore);  // no burst either
    EXPECT_EQ(win().findChild<QWidget*>(QStringLiteral("drawingSurface")), nullptr);
}

TEST_F(Clock, ATickWithoutAHoldEnablesTheNextButton) {
    ASSERT_TRUE(begin(QStringLiteral("UsePenaltyHold = 0\n")));
    win().cmdTest[4]->setEnabled(false);  // as a picture reveal leaves it
    ASSERT_TRUE(tick());
    EXPECT_TRUE(nextEnabled());
    EXPECT_FALSE(holdShown());
}

}  // namespace
}  // namespace wtest
