// The question display: texts, labels, tooltips, the counter and the stored choice.
#include <QFont>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

#include "road_fixture.h"

namespace wtest {
namespace {

// Starts a run from the given settings and bank and registers a pupil, then inspects what the
// window shows.
class Display : public RoadFixture {
  protected:
    // Returns false as soon as start fails. Otherwise it types the name, " 1" and " 9а", and
    // returns what registerPupil reports.
    bool begin(const QString& settings, const RoadBank& bank = RoadBank()) {
        if (!start(settings, bank)) return false;
        type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
        return registerPupil();
    }
    // Box 0 holds the question; boxes 1 and up hold the options in display order.
    QString text(int box) { return win().Text_otg[box]->toPlainText(); }
};

// Counter trace: with 30 questions it starts at №1/1/30. Four answers and nexts reach position 5,
// and two backs show question 3. The counter then reads №3/5/30, so the middle number keeps 5.
TEST_F(Display, PositionTextAndCounter) {
    RoadBank bank;
    bank.questions = 30;
    ASSERT_TRUE(begin(QStringLiteral("AllowGoBack = 1\n"), bank));
    EXPECT_EQ(text(0), QStringLiteral(" 1. Въпрос 1"));
    EXPECT_EQ(win().Text_Dru[1]->text(), QStringLiteral("№1/1/30"));
    for (int p = 1; p < 5; ++p) {
        choose(1);
        ASSERT_TRUE(next());
    }
    ASSERT_TRUE(back());
    ASSERT_TRUE(back());
    EXPECT_EQ(text(0), QStringLiteral(" 3. Въпрос 3"));
    EXPECT_EQ(win().Text_Dru[1]->text(), QStringLiteral("№3/5/30"));
}

TEST_F(Display, OptionsStandInTheRunsOrderBehindTheirLabels) {
    RoadBank bank;
    bank.keys[1] = 4;
    // k = 1, one discard, then the option digits 3, 1, 4, 2.
    fakes.random.script = {0.05, 0.05, 0.025, 0.005, 0.035, 0.015};
    ASSERT_TRUE(begin(QStringLiteral("ShuffleOptions = 1\nOptionLabelStyle = 3\n"), bank));
    // Display position i shows original option optionOrder[i]. Key 4 sits at position 3 of "3142",
    // hence the correct position 3.
    ASSERT_EQ(win().order().optionOrder, QStringLiteral("3142"));
    EXPECT_EQ(text(1), QStringLiteral(" 1.  Отговор 1.3"));
    EXPECT_EQ(text(2), QStringLiteral(" 2.  Отговор 1.1"));
    EXPECT_EQ(text(3), QStringLiteral(" 3.  Отговор 1.4"));
    EXPECT_EQ(text(4), QStringLiteral(" 4.  Отговор 1.2"));
    EXPECT_EQ(win().slotState().correctOptionPosition[1], 3);
}

TEST_F(Display, AKeyNoOptionMatchesLeavesNoCorrectPosition) {
    RoadBank bank;
    bank.keys[1] = 5;
    ASSERT_TRUE(begin(QStringLiteral("OptionLabelStyle = 11\n"), bank));
    // Key 5 matches none of the four options, so no position is stored and the value is -1. Label
    // style 11 yields five zero characters before the option text.
    EXPECT_EQ(win().slotState().correctOptionPosition[1], -1);
    EXPECT_EQ(text(1), QString(5, QChar(0)) + QStringLiteral("Отговор 1.1"));
}

TEST_F(Display, Tooltips) {
    RoadBank bank;
    bank.weights[1] = QStringLiteral("2.50");
    bank.answerHelp[2] = QStringLiteral("Помощ към отговорите");
    ASSERT_TRUE(begin(QStringLiteral("ShowQuestionWeight = 1\nShowHelpMaterial = 1\n"), bank));
    // The weight "2.50" appears in the tooltip as given. Question 1 has no answer help, so box 1
    // shows the no-information message.
    EXPECT_EQ(win().Text_otg[0]->toolTip(),
              QStringLiteral("Относителната тежест на въпроса при оценяване е 2.50"));
    EXPECT_EQ(win().Text_otg[1]->toolTip(),
              QStringLiteral("За този въпрос няма въведена допълнителна информация !"));
    choose(1);
    ASSERT_TRUE(next());
    // Question 2 has no weight of its own and shows 1. Its answer help goes only to box 1; boxes 2
    // to 4 get none.
    EXPECT_EQ(win().Text_otg[0]->toolTip(),
              QStringLiteral("Относителната тежест на въпроса при оценяване е 1"));
    EXPECT_EQ(win().Text_otg[1]->toolTip(), QStringLiteral("Помощ към отговорите"));
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(win().Text_otg[i]->toolTip(), QString()) << i;

    // Without the settings no tooltip, also after a question that had one.
    destroyWindow();
    // A fresh window built with both settings at 0 must show no tooltips.
    ASSERT_TRUE(begin(QStringLiteral("ShowQuestionWeight = 0\nShowHelpMaterial = 0\n"), bank));
    EXPECT_EQ(win().Text_otg[0]->toolTip(), QString());
    EXPECT_EQ(win().Text_otg[1]->toolTip(), QString());
}

TEST_F(Display, AReturnSelectsTheStoredChoiceAgainAndCountsAnAttempt) {
    ASSERT_TRUE(begin(QStringLiteral("AllowGoBack = 1\nAllowSkip = 1\n")));
    choose(2);            // slot 1 answered at position 2
    ASSERT_TRUE(next());  // slot 2 left unanswered
    ASSERT_TRUE(next());
    // Going forward, slot 1 counts one attempt.
    EXPECT_EQ(win().slotState().attempts[1], 1);

    ASSERT_TRUE(back());
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(win().Otgowor[i]->isChecked()) << i;
    ASSERT_TRUE(back());
    // Returning to slot 1 checks its stored button 2 again and counts a second attempt. Unanswered
    // slot 2 stays at 0 after both of its displays.
    EXPECT_TRUE(win().Otgowor[2]->isChecked());
    EXPECT_EQ(win().slotState().attempts[1], 2);
    EXPECT_EQ(win().slotState().attempts[2], 0);
    ASSERT_TRUE(back());  // position 1 again
    // back() at the first position still redisplays slot 1 and counts a third attempt.
    EXPECT_EQ(win().slotState().attempts[1], 3);
}

TEST_F(Display, WithoutGoingBackTheButtonsAreOnlyCleared) {
    ASSERT_TRUE(begin(QStringLiteral("AllowGoBack = 0\n")));
    choose(3);
    ASSERT_TRUE(next());
    // Without going back, next only clears every option button; slot 1 still counts its one
    // attempt.
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(win().Otgowor[i]->isChecked()) << i;
    EXPECT_EQ(win().slotState().attempts[1], 1);
}

TEST_F(Display, EveryDisplayTakesTheMarksAway) {
    ASSERT_TRUE(begin(QString()));
    QFont marked = win().Text_otg[2]->font();
    marked.setBold(true);
    marked.setUnderline(true);
    win().Text_otg[2]->setFont(marked);
    choose(1);
    ASSERT_TRUE(next());
    // Bold and underline set by hand on box 2 are cleared when the next question is displayed.
    EXPECT_FALSE(win().Text_otg[2]->font().bold());
    EXPECT_FALSE(win().Text_otg[2]->font().underline());
}

}  // namespace
}  // namespace wtest
