/*
 * Checks the five-character aid flags of a question. markAidsOffered sets a position to '1' where
 * the settings and the question's content allow that aid and reports which help texts are shown;
 * markAidUsed turns one position into '2'; helpDisplayText formats help rows for display. The
 * cases fix the positions: 0 is the hint, 1 question help, 2 answers help, 3 general help and 4
 * the explanation. A '2' survives later offers, except that a used hint returns to '1' when hints
 * are allowed.
 */
#include <gtest/gtest.h>

#include "engine/core/aid_flags.h"

namespace {

using core::QuestionAids;

// Sets only the three entries these tests vary; zero or below counts as off, as the "negative is
// off" case shows.
core::TestSettings settingsOf(std::int16_t helpMaterial, std::int16_t hint, std::int16_t training) {
    core::TestSettings settings;
    settings[core::ShowHelpMaterial] = helpMaterial;
    settings[core::AllowHint] = hint;
    settings[core::TrainingMode] = training;
    return settings;
}

TEST(AidFlags, ADisplayOffersTheAidsTheSettingsAndTheContentAllow) {
    // An empty text withholds its help item, and a zero count withholds the explanation.
    const QuestionAids all{"въпрос", "отговори", "общ", 3};
    const QuestionAids none{"", "", "", 0};
    const QuestionAids answersOnly{"", "отговори", "", 2};
    const QuestionAids helpRowOnly{"", "", "", 1};  // Text_Opis holds row 0 alone, empty
    const struct {
        const char* what;
        std::int16_t helpMaterial, hint, training;
        QuestionAids aids;
        const char* before;
        const char* after;
        bool question, answers, general;
    } cases[] = {
        {"all off", 0, 0, 0, all, "00000", "00000", false, false, false},
        {"negative is off", -1, -3, -2, all, "00000", "00000", false, false, false},
        {"help off, hint and explanation on", 0, 1, 1, all, "00000", "10001", false, false, false},
        {"everything offered", 1, 1, 1, all, "00000", "11111", true, true, true},
        {"no help rows", 1, 0, 0, none, "00000", "00000", false, false, false},
        {"answers help only", 1, 0, 0, answersOnly, "00000", "00100", false, true, false},
        {"explanation needs a Text_Opis row", 0, 0, 1, none, "00000", "00000", false, false, false},
        {"row 0 alone counts for the explanation", 0, 0, 1, helpRowOnly, "00000", "00001", false,
         false, false},
        {"used help stays used", 1, 0, 1, all, "02220", "02221", true, true, true},
        {"used explanation stays used", 0, 0, 1, all, "00002", "00002", false, false, false},
        {"a used hint is offered again", 0, 1, 0, all, "20000", "10000", false, false, false},
        {"hint off leaves a used hint", 0, 0, 0, all, "20000", "20000", false, false, false},
    };
    // Each case starts from its before flags. The returned booleans cover only the three help
    // texts, so a hint or explanation alone leaves helpButton() false.
    for (const auto& c : cases) {
        QString flags = QString::fromLatin1(c.before);
        const core::HelpItemsShown shown =
            core::markAidsOffered(flags, settingsOf(c.helpMaterial, c.hint, c.training), c.aids);
        EXPECT_EQ(flags, QString::fromLatin1(c.after)) << c.what;
        EXPECT_EQ(shown.questionHelp, c.question) << c.what;
        EXPECT_EQ(shown.answersHelp, c.answers) << c.what;
        EXPECT_EQ(shown.generalHelp, c.general) << c.what;
        EXPECT_EQ(shown.helpButton(), c.question || c.answers || c.general) << c.what;
    }
}

TEST(AidFlags, UsingAnAidMarksOnlyItsPosition) {
    QString flags = QStringLiteral("11111");
    // Marking an aid a second time leaves the '2' as it is; only the named position ever changes.
    core::markAidUsed(flags, core::AidQuestionHelp);
    EXPECT_EQ(flags, QStringLiteral("12111"));
    core::markAidUsed(flags, core::AidQuestionHelp);
    EXPECT_EQ(flags, QStringLiteral("12111"));
    core::markAidUsed(flags, core::AidHint);
    core::markAidUsed(flags, core::AidExplanation);
    EXPECT_EQ(flags, QStringLiteral("22112"));

    // Before the run initialisation a slot holds no flags; nothing is marked and nothing breaks.
    QString unset;
    core::markAidUsed(unset, core::AidAnswersHelp);
    EXPECT_TRUE(unset.isEmpty());
    // With empty flags, the shown items are still reported, and the string stays empty.
    EXPECT_TRUE(core::markAidsOffered(unset, settingsOf(1, 1, 1), {"a", "b", "c", 1}).helpButton());
    EXPECT_TRUE(unset.isEmpty());
}

TEST(AidFlags, AHelpDisplayIsABlankThenEveryRowEndedByCrLf) {
    // With no rows the result is the leading blank alone; each row, even an empty one, adds its
    // text and a CR LF, and each row's own blanks are kept.
    EXPECT_EQ(core::helpDisplayText({}), QStringLiteral(" "));
    EXPECT_EQ(core::helpDisplayText({QString()}), QStringLiteral(" \r\n"));
    EXPECT_EQ(core::helpDisplayText(
                  {QStringLiteral("Учебник 1"), QString(), QStringLiteral("  Учебник 2 ")}),
              QStringLiteral(" Учебник 1\r\n\r\n  Учебник 2 \r\n"));
}

}  // namespace
