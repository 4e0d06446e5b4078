// Moving through the test: the next and previous buttons, the end rule, the answer lock, the
// evaluate and help buttons, and the option clicks.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <functional>

#include "road_fixture.h"

namespace wtest {
namespace {

using platform::Answer;

class Navigation : public RoadFixture {
  protected:
    bool begin(const QString& settings, int questions = 6) {
        return startRegistered(settings, questions);
    }
    // Answers (option 1) and moves on until `target` is shown.
    void answerUpTo(int target) {
        while (position() < target) {
            choose(1);
            ASSERT_TRUE(next());
        }
    }
    // The correct option of the shown question (the options in their stored order).
    void chooseKey() { choose(bankSpec.keyOf(slot())); }
    bool locked() { return !optionsEnabled(); }
    bool hintEnabled() { return win().cmdTest[5]->isEnabled(); }
};

// The next button in the cases that decide between a message, the end and a move.
TEST_F(Navigation, TheNextButton) {
    struct Case {
        const char* name;
        const char* settings;
        int questions;
        int reach;    // answered up to this position
        bool answer;  // the shown question answered before the press
        std::vector<Answer> answers;
        std::vector<int> messages;
        bool ends;
        int position;  // afterwards
    };
    const Case cases[] = {
        {"last position", "AllowGoBack = 1\n", 5, 5, true, {}, {23}, false, 5},
        {"last position ends when it is the mandatory count",
         "AutoFinishAtMandatory = 1\nMandatoryQuestions = 5\n",
         5,
         5,
         true,
         {},
         {},
         true,
         5},
        {"the mandatory count ends unanswered",
         "AutoFinishAtMandatory = 1\nAllowSkip = 1\n",
         8,
         5,
         false,
         {},
         {},
         true,
         5},
        {"never with going back",
         "AutoFinishAtMandatory = 1\nAllowGoBack = 1\nAllowSkip = 1\n",
         8,
         5,
         false,
         {},
         {},
         false,
         6},
        {"unanswered, no skip, no back: No stays", "", 6, 2, false, {Answer::No}, {18}, false, 2},
        {"unanswered, no skip, no back: Yes shows it again",
         "",
         6,
         2,
         false,
         {Answer::Yes},
         {18},
         false,
         2},
        {"unanswered, going back allowed: shown again",
         "AllowGoBack = 1\n",
         6,
         2,
         false,
         {},
         {},
         false,
         2},
        {"unanswered, skipping allowed: Yes advances",
         "AllowSkip = 1\n",
         6,
         2,
         false,
         {Answer::Yes},
         {18},
         false,
         3},
        {"training mode asks first, before the last-position message",
         "TrainingMode = 1\n",
         5,
         5,
         true,
         {Answer::Yes},
         {26, 23},
         false,
         5},
        {"training mode asks before the end rule",
         "TrainingMode = 1\nAutoFinishAtMandatory = 1\n",
         8,
         5,
         true,
         {Answer::Yes},
         {26},
         true,
         5},
        {"training mode: No stays", "TrainingMode = 1\n", 6, 2, true, {Answer::No}, {26}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        destroyWindow();
        fakes.messages.defaultAnswer = Answer::Yes;  // the moves up to the case
        ASSERT_TRUE(begin(QString::fromUtf8(c.settings), c.questions));
        answerUpTo(c.reach);
        ASSERT_EQ(position(), c.reach);
        if (c.answer) choose(1);
        win().Text_otg[7]->setPlainText(QStringLiteral(" "));  // nothing opened since the move
        win().Text_Dru[2]->setText(QStringLiteral(" 50%"));
        fakes.messages.shown.clear();
        fakes.messages.defaultAnswer = Answer::No;
        fakes.messages.script.assign(c.answers.begin(), c.answers.end());
        const std::int16_t shownBefore = win().slotState().chosenOptionPosition[slot()];

        EXPECT_EQ(!next(), c.ends);
        EXPECT_EQ(messageCodes(), c.messages);
        EXPECT_EQ(position(), c.position);
        if (c.ends) {
            EXPECT_EQ(endStatus(), 0);
            continue;
        }
        const bool moved = !c.messages.empty() && c.answers == std::vector<Answer>{Answer::Yes} &&
                           c.messages.back() == 18;
        if (moved || (c.messages.empty())) {
            // A move ran its updates: the feedback is cleared.
            EXPECT_EQ(win().Text_Dru[2]->text(), QString());
        } else {
            EXPECT_EQ(win().Text_Dru[2]->text(), QStringLiteral(" 50%"));
        }
        if (c.position > c.reach) {
            EXPECT_EQ(win().slotState().chosenOptionPosition[win().counters().currentSlot], 0);
            EXPECT_EQ(shownBefore, 0);  // the question left stays unanswered
        }
    }
}

TEST_F(Navigation, TheTimeLimitRestartsTheQuestionClockOnEveryMove) {
    ASSERT_TRUE(begin(QStringLiteral("QuestionTimeLimitMin = 2\nAllowGoBack = 1\n")));
    answerUpTo(3);
    EXPECT_EQ(win().clockSeconds(), 0);
    ASSERT_TRUE(back());
    EXPECT_EQ(win().clockSeconds(), 0);
}

TEST_F(Navigation, ThePreviousButton) {
    // While only position 1 was reached it does nothing.
    ASSERT_TRUE(begin(QStringLiteral("AllowGoBack = 1\n")));
    choose(2);
    win().Text_Dru[2]->setText(QStringLiteral("x"));
    ASSERT_TRUE(back());
    EXPECT_EQ(win().slotState().attempts[1], 1);
    EXPECT_EQ(win().Text_Dru[2]->text(), QStringLiteral("x"));

    // From position 1 with more reached: position 1 again, with its stored choice.
    ASSERT_TRUE(next());
    ASSERT_TRUE(back());
    ASSERT_TRUE(back());
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(win().counters().maxPosition, 2);
    EXPECT_TRUE(win().Otgowor[2]->isChecked());
    EXPECT_EQ(win().Text_otg[0]->toPlainText(), QStringLiteral(" 1. Въпрос 1"));

    // Without going back the handler moves nothing.
    destroyWindow();
    ASSERT_TRUE(begin(QStringLiteral("AllowGoBack = 0\n")));
    answerUpTo(3);
    EXPECT_FALSE(win().cmdTest[3]->isEnabled());
    ASSERT_TRUE(back());
    EXPECT_EQ(position(), 3);
}

TEST_F(Navigation, AnAnsweredQuestionIsLockedOnlyAwayFromTheNewestPosition) {
    ASSERT_TRUE(
        begin(QStringLiteral("ShowCorrectAnswer = 1\nAllowGoBack = 1\nAllowSkip = 1\n"
                             "AllowHint = 1\n")));
    choose(1);
    ASSERT_TRUE(next());  // position 2 left unanswered
    ASSERT_TRUE(next());
    choose(3);  // position 3, the newest
    EXPECT_FALSE(locked());

    ASSERT_TRUE(back());  // unanswered: open
    EXPECT_FALSE(locked());
    EXPECT_TRUE(hintEnabled());
    ASSERT_TRUE(back());  // answered: locked, "?" too
    EXPECT_TRUE(locked());
    EXPECT_FALSE(hintEnabled());
    EXPECT_TRUE(win().Otgowor[1]->isChecked());

    ASSERT_TRUE(next());  // forward onto the unanswered one
    EXPECT_FALSE(locked());
    choose(4);
    ASSERT_TRUE(back());
    ASSERT_TRUE(next());  // forward onto an answered, not the newest: locked, "?" enabled
    EXPECT_TRUE(locked());
    EXPECT_TRUE(hintEnabled());
    ASSERT_TRUE(next());  // the newest reached is never locked by a move
    EXPECT_FALSE(locked());

    // Without a revealing mode nothing is ever locked.
    destroyWindow();
    ASSERT_TRUE(begin(QStringLiteral("AllowGoBack = 1\n")));
    answerUpTo(3);
    ASSERT_TRUE(back());
    EXPECT_FALSE(locked());
}

TEST_F(Navigation, APermutedOrderLocksBySlotState) {
    // 30 questions, offset 7, stride 11: positions 1, 2, 3 show slots 18, 29, 10.
    // k = 1, one discard; offset draw 0.35 -> 4 -> prime 7; stride draw 0.45 -> 5 -> 11.
    fakes.random.script = {0.05, 0.05, 0.35, 0.45};
    ASSERT_TRUE(begin(QStringLiteral("RandomQuestionOrder = 1\nShowCurrentGrade = 1\n"
                                     "AllowGoBack = 1\nAllowSkip = 1\n"),
                      30));
    EXPECT_EQ(slot(), 18);
    choose(2);
    fakes.messages.defaultAnswer = Answer::Yes;
    ASSERT_TRUE(next());
    EXPECT_EQ(slot(), 29);
    ASSERT_TRUE(next());  // slot 29 left unanswered
    EXPECT_EQ(slot(), 10);
    ASSERT_TRUE(back());
    EXPECT_EQ(slot(), 29);
    EXPECT_FALSE(locked());
    ASSERT_TRUE(back());
    EXPECT_EQ(slot(), 18);
    EXPECT_TRUE(locked());
}

TEST_F(Navigation, OptionClicksCountAttemptsUpTo255) {
    ASSERT_TRUE(begin(QString()));
    for (int i = 0; i < 260; ++i) choose(1 + i % 4);
    EXPECT_EQ(win().slotState().attempts[1], 255);
    EXPECT_EQ(win().slotState().chosenOptionPosition[1], 4);
}

// The accessibility interface's action on an option button (what a screen reader does).
void accessibleAction(QRadioButton* option, const QString& action) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(option);
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(action) || action == actions->pressAction());
    actions->doAction(action);
}

TEST_F(Navigation, EveryWayOfChoosingAnOptionCountsAsOneClick) {
    // Whatever checks an option records it with one attempt, as a click does; nothing counts
    // twice. The option checked before the action is `from` (0: none).
    struct Case {
        const char* how;
        int from;
        std::function<void(QRadioButton*)> act;
        int chosen;  // the option recorded afterwards
        int attempts;
    };
    const Case cases[] = {
        {"a mouse click", 0, [](QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton); }, 2, 1},
        {"a mouse click on the chosen option", 2,
         [](QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton); }, 2, 1},
        {"the space bar", 1, [](QRadioButton* b) { QTest::keyClick(b, Qt::Key_Space); }, 2, 1},
        {"an arrow key from the option above", 1,
         [this](QRadioButton*) { QTest::keyClick(win().Otgowor[1], Qt::Key_Down); }, 2, 1},
        {"the accessible toggle", 0,
         [](QRadioButton* b) { accessibleAction(b, QAccessibleActionInterface::toggleAction()); },
         2, 1},
        {"the accessible toggle with another option chosen", 3,
         [](QRadioButton* b) { accessibleAction(b, QAccessibleActionInterface::toggleAction()); },
         2, 1},
        {"the accessible press", 1,
         [](QRadioButton* b) {
             accessibleAction(b, QAccessibleActionInterface::pressAction());
             QTest::qWait(300);  // the press is animated
         },
         2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        destroyWindow();
        ASSERT_TRUE(begin(QString()));
        win().show();
        win().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&win()));
        if (c.from > 0) {
            win().Otgowor[c.from]->setFocus();
            choose(c.from);
        }
        const int before = win().slotState().attempts[1];
        QRadioButton* option = win().Otgowor[2];
        c.act(option);
        EXPECT_TRUE(option->isChecked());
        EXPECT_EQ(win().slotState().chosenOptionPosition[1], c.chosen);
        EXPECT_EQ(static_cast<int>(win().slotState().attempts[1]), before + c.attempts);
    }
}

TEST_F(Navigation, TheEvaluateButton) {
    ASSERT_TRUE(
        begin(QStringLiteral("ShowCurrentGrade = 1\nAllowGoBack = 1\n"
                             "grade 71 = \"50    Среден (3.00)\"\n")));
    // Unanswered: message 24 whatever MaxPosition is.
    ASSERT_TRUE(press(1));
    EXPECT_EQ(messageCodes(), std::vector<int>{24});
    // Answered at position 1: nothing.
    choose(1);
    ASSERT_TRUE(press(1));
    EXPECT_EQ(messageCodes(), std::vector<int>{24});
    EXPECT_TRUE(optionsEnabled());
    // Below the mandatory count: message 25, the percentage kept but not shown.
    ASSERT_TRUE(next());
    chooseKey();
    ASSERT_TRUE(next());
    chooseKey();
    ASSERT_TRUE(press(1));
    EXPECT_EQ(messageCodes(), (std::vector<int>{24, 25}));
    EXPECT_EQ(win().counters().scorePercent, 60);
    EXPECT_TRUE(win().Text_Dru[2]->isVisibleTo(&win()));
    EXPECT_EQ(win().Text_Dru[2]->text(), QString());
    EXPECT_TRUE(locked());
    // At the mandatory count: shown, with the grade.
    ASSERT_TRUE(next());
    chooseKey();
    ASSERT_TRUE(next());
    choose(2);  // wrong (key 1 for slot 5)
    ASSERT_TRUE(press(1));
    EXPECT_EQ(win().Text_Dru[2]->text(), QStringLiteral(" 80%"));
    EXPECT_EQ(win().Text_Dru[3]->text(), QStringLiteral("Среден (3.00)"));
    EXPECT_TRUE(locked());
}

TEST_F(Navigation, TheEvaluateButtonStepsTheAnswerBarOncePerQuestion) {
    ASSERT_TRUE(begin(QStringLiteral("ShowCurrentGrade = 1\nShowAnswerBar = 1\n")));
    answerUpTo(5);
    choose(1);
    ASSERT_TRUE(press(1));
    EXPECT_EQ(win().answerBarStepped(), 1);
    ASSERT_TRUE(press(1));
    EXPECT_EQ(win().answerBarStepped(), 0);
    ASSERT_TRUE(press(1));
    EXPECT_EQ(win().answerBarStepped(), 1);
    ASSERT_TRUE(next());  // no step of its own, and the flag cleared
    EXPECT_EQ(win().answerBarStepped(), 0);
}

TEST_F(Navigation, TheFirstButtonOpensTheHelpMenuAfterRegistration) {
    ASSERT_TRUE(begin(QStringLiteral("ShowHelpMaterial = 1\n")));
    ASSERT_TRUE(press(0));
    EXPECT_TRUE(win().mnu_help->isVisible());
    win().mnu_help->hide();
    EXPECT_EQ(position(), 1);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

}  // namespace
}  // namespace wtest
