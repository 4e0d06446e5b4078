// "?" (the elimination hint) and "Обясни" (the explanation): the option taken away, the refusal,
// the explanation's text, picture and marks.
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "engine/window/picture_viewer.h"
#include "explain_fixture.h"

namespace wtest {
namespace {

using platform::Answer;

class HintExplain : public ExplainFixture {
  protected:
    bool underlined(int position) { return optionBox(position)->font().underline(); }
    bool bold(int position) { return optionBox(position)->font().bold(); }
    QChar aidFlag(int index) { return win().slotState().aidFlags[slot()].at(index - 1); }
    bool hintButtonEnabled() { return win().cmdTest[5]->isEnabled(); }
};

// Which option the hint takes away, by slot, option count and correct position; the option's
// text is underlined, its button disabled, the use recorded.
TEST_F(HintExplain, TheHintTakesAwayTheSameWrongOptionOfAQuestion) {
    struct Case {
        int slot, correct, removed;
    };
    const Case cases[] = {
        {5, 2, 1},  // 5 mod 4
        {6, 2, 3},  // the remainder 2 is the correct one: moved on
        {8, 1, 4},  // remainder 0 means the last option
        {8, 4, 1},  // 4 + 1 wraps to 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot * 10 + c.correct);
        destroyWindow();
        RoadBank bank;
        bank.questions = 8;
        bank.keys[c.slot] = c.correct;
        ASSERT_TRUE(begin(QStringLiteral("AllowHint = 1\n"), bank));
        reach(c.slot);
        ASSERT_EQ(slot(), c.slot);
        fakes.messages.script = {Answer::Yes};
        ASSERT_TRUE(hint());
        EXPECT_EQ(messageCodes(), std::vector<int>{22});
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(underlined(i), i == c.removed) << i;
            EXPECT_EQ(win().Otgowor[i]->isEnabled(), i != c.removed) << i;
        }
        EXPECT_FALSE(hintButtonEnabled());
        EXPECT_EQ(win().slotState().hintUsed[c.slot], 1);
        EXPECT_EQ(aidFlag(1), QLatin1Char('2'));
    }
}

TEST_F(HintExplain, ARefusedHintChangesNothing) {
    ASSERT_TRUE(begin(QStringLiteral("AllowHint = 1\n"), RoadBank()));
    reach(3);
    const QString flags = win().slotState().aidFlags[slot()];
    fakes.messages.script = {Answer::No};
    ASSERT_TRUE(hint());
    EXPECT_EQ(messageCodes(), std::vector<int>{22});
    EXPECT_EQ(fakes.messages.shown.at(0).buttons, platform::Buttons::YesNo);
    EXPECT_TRUE(fakes.messages.shown.at(0).defaultIsSecond);  // "No" is the default
    EXPECT_TRUE(hintButtonEnabled());
    EXPECT_TRUE(optionsEnabled());
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(underlined(i)) << i;
    EXPECT_EQ(win().slotState().hintUsed[slot()], 0);
    EXPECT_EQ(win().slotState().aidFlags[slot()], flags);
}

// The chosen option may be the one taken away: it stays chosen and recorded. Revisited, the
// question loses the same option again and the use still counts once.
TEST_F(HintExplain, TheHintKeepsTheChoiceAndIsChargedOnce) {
    RoadBank bank;
    bank.keys[2] = 1;  // slot 2 loses option 2
    ASSERT_TRUE(begin(QStringLiteral("AllowHint = 1\nAllowGoBack = 1\n"), bank));
    reach(2);
    choose(2);
    fakes.messages.script = {Answer::Yes};
    ASSERT_TRUE(hint());
    EXPECT_TRUE(underlined(2));
    EXPECT_FALSE(win().Otgowor[2]->isEnabled());
    EXPECT_TRUE(win().Otgowor[2]->isChecked());
    EXPECT_EQ(win().slotState().chosenOptionPosition[2], 2);

    ASSERT_TRUE(next());
    ASSERT_TRUE(back());
    ASSERT_EQ(slot(), 2);
    EXPECT_FALSE(underlined(2));  // the display cleared the mark
    ASSERT_TRUE(hintButtonEnabled());
    fakes.messages.script = {Answer::Yes};
    ASSERT_TRUE(hint());
    EXPECT_TRUE(underlined(2));
    EXPECT_FALSE(win().Otgowor[2]->isEnabled());
    EXPECT_EQ(win().slotState().hintUsed[2], 1);
    EXPECT_EQ(win().slotState().chosenOptionPosition[2], 2);
}

TEST_F(HintExplain, AnUnansweredQuestionHasNoExplanation) {
    ASSERT_TRUE(begin(QStringLiteral("TrainingMode = 1\nShowCorrectAnswer = 1\n"), RoadBank()));
    ASSERT_TRUE(explain());
    EXPECT_EQ(messageCodes(), std::vector<int>{24});
    EXPECT_EQ(information(), QStringLiteral(" "));
    EXPECT_TRUE(optionsEnabled());
    EXPECT_EQ(aidFlag(5), win().slotState().aidFlags[slot()].at(4));
    EXPECT_NE(aidFlag(5), QLatin1Char('2'));
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(bold(i)) << i;
}

// Without the training mode the button only locks the answer and marks the options.
TEST_F(HintExplain, WithoutTrainingModeOnlyLockAndMarks) {
    RoadBank bank;
    bank.keys[1] = 3;
    bank.pictures = {{1, 3000, 3000, QSize(190, 190), false},
                     {1, 5000, 5000, QSize(330, 330), true}};
    ASSERT_TRUE(begin(QStringLiteral("ShowCorrectAnswer = 1\nAllowHint = 1\n"), bank));
    ASSERT_EQ(win().pictureMode(), 1);
    choose(1);
    ASSERT_TRUE(explain());
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_FALSE(optionsEnabled());
    EXPECT_FALSE(hintButtonEnabled());
    EXPECT_EQ(information(), QStringLiteral(" "));
    EXPECT_NE(aidFlag(5), QLatin1Char('2'));
    EXPECT_EQ(win().pictureMode(), 1);
    EXPECT_TRUE(bold(3));
    EXPECT_TRUE(underlined(1));
    EXPECT_FALSE(bold(1) || bold(2) || underlined(2) || underlined(3));
}

// The explanation's paragraphs, each after a line break; a slot without paragraphs empties the
// box, which counts as opened (no question before the next move).
TEST_F(HintExplain, TheExplanationTextOneParagraphALine) {
    const std::map<int, QStringList> explanations = {
        {1,
         {QStringLiteral("общ помощен материал"), QStringLiteral("  Първи абзац."),
          QStringLiteral("Втори абзац.")}},
        {2, {QStringLiteral("само помощ")}},
        {3, {}},
    };
    ASSERT_TRUE(begin(QStringLiteral("TrainingMode = 1\n"), RoadBank(), explanations));
    const struct {
        int position;
        QString text;
    } cases[] = {
        {1, QStringLiteral("\n  Първи абзац.\nВтори абзац.")},
        {2, QString()},
        {3, QString()},
        {4, QStringLiteral("\n     Обяснение 4")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        reach(c.position);
        choose(2);
        ASSERT_TRUE(explain());
        EXPECT_EQ(information(), c.text);
        EXPECT_EQ(aidFlag(5), QLatin1Char('2'));
        EXPECT_FALSE(optionsEnabled());  // the training mode locks the answer
        // Opened again: the same text, not appended.
        ASSERT_TRUE(explain());
        EXPECT_EQ(information(), c.text);
        fakes.messages.shown.clear();
        if (c.position < 4) {
            ASSERT_TRUE(next());
            EXPECT_TRUE(fakes.messages.shown.empty());  // no message 26
        }
    }
}

// Which picture the explanation shows, from the slot's flags in the two banks.
TEST_F(HintExplain, ThePictureOfTheExplanation) {
    RoadBank bank;
    bank.pictures = {
        {1, 3000, 3000, QSize(190, 190), false},  // question
        {2, 5000, 5000, QSize(330, 330), true},   // explanation
        {3, 3000, 3000, QSize(190, 190), false},
        {3, 5000, 4000, QSize(330, 264), true},  // both
    };
    ASSERT_TRUE(begin(QStringLiteral("TrainingMode = 1\n"), bank));
    const struct {
        int position;
        int mode;
        bool visible;
        QSize ownPicture;
    } cases[] = {
        {1, 1, true, QSize(190, 190)},
        {2, 2, true, QSize(330, 330)},
        {3, 2, true, QSize(330, 264)},
        {4, 0, false, QSize()},
    };
    window::PictureViewer* viewer = win().Picture_T;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        reach(c.position);
        choose(1);
        ASSERT_TRUE(explain());
        EXPECT_EQ(win().pictureMode(), c.mode);
        EXPECT_EQ(viewer->isVisibleTo(&win()), c.visible);
        if (c.visible) {
            EXPECT_EQ(viewer->ownPicture().size(), c.ownPicture);
            EXPECT_TRUE(viewer->hasView());
            EXPECT_TRUE(viewer->isEnabled());
        }
        EXPECT_FALSE(win().revealTimerEnabled());
        if (c.position == 3) {
            // A click enlarges the explanation picture, not the question picture.
            win().Picture_T_Click();
            EXPECT_EQ(viewer->enlargedView()->outerTwips(), QSize(5150, 4350));
            EXPECT_EQ(viewer->enlargedView()->displayBox()->picture().size(), QSize(330, 264));
        }
    }
}

// A hint, then a wrong choice other than the removed option, then the explanation with the
// correct answer shown: two options underlined and the correct one bold.
TEST_F(HintExplain, HintThenExplanationMarksThreeOptions) {
    RoadBank bank;
    bank.keys[5] = 2;  // slot 5 loses option 1
    ASSERT_TRUE(begin(QStringLiteral("AllowHint = 1\nShowCorrectAnswer = 1\n"), bank));
    reach(5, 2);
    fakes.messages.script = {Answer::Yes};
    ASSERT_TRUE(hint());
    choose(4);
    ASSERT_TRUE(explain());
    EXPECT_TRUE(underlined(1));
    EXPECT_TRUE(underlined(4));
    EXPECT_TRUE(bold(2));
    EXPECT_FALSE(underlined(2) || underlined(3) || bold(1) || bold(3) || bold(4));
    EXPECT_FALSE(optionsEnabled());
}

}  // namespace
}  // namespace wtest
