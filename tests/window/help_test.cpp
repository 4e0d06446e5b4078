// The help menu: the whole-test texts, the per-question help items and the help button, and the
// aid flags a run keeps for every question.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <map>

#include "road_fixture.h"

namespace wtest {
namespace {

using platform::Answer;

// Row 0 of the three per-question lists: the question's, the answers' and the general help.
struct HelpRows {
    QString question;
    QString answers;
    QString general;
};

class Help : public RoadFixture {
  protected:
    // The road bank, with help rows at the given slots, whole-test texts at slot 0 and, where
    // asked, a Text_Opis list of one (empty) row; then the load step.
    bool startWithHelp(const QString& settings, const std::map<int, HelpRows>& help,
                       const std::map<QString, QStringList>& slot0 = {},
                       const std::vector<int>& bareExplanations = {}) {
        RoadBank bank;
        for (const auto& [slot, rows] : help) bank.answerHelp[slot] = rows.answers;
        bankSpec = bank;
        writeRoadBank(bankDir_.path(), bank);
        for (const auto& [slot, rows] : help) {
            setRow0(QStringLiteral("text_wyp"), slot, rows.question);
            setRow0(QStringLiteral("text_opis"), slot, rows.general);
        }
        for (const auto& [sub, rows] : slot0) writeRows(sub, 0, rows);
        for (int slot : bareExplanations) writeRows(QStringLiteral("text_opis"), slot, {QString()});
        useBankFolder(bankDir_.path());
        writeValidConfig(settings);
        return load();
    }
    bool startAndRegister(const QString& settings, const std::map<int, HelpRows>& help) {
        if (!startWithHelp(settings, help)) return false;
        type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
        return registerPupil();
    }

    QString infoBox() { return win().Text_otg[7]->toPlainText(); }
    // The information box shows each CR LF of a help text as one line break.
    static QString shownAs(const QString& text) {
        return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    QString flags() { return win().slotState().aidFlags[slot()]; }
    // Which of the three per-question items are visible, as "qag" letters or "-".
    QString itemsShown() {
        QString shown;
        shown += win().mnu_help_dopuln_wypros->isVisible() ? 'q' : '-';
        shown += win().mnu_Test_Dis_OtgoworiN->isVisible() ? 'a' : '-';
        shown += win().mnu_help_dopuln_pomoshN->isVisible() ? 'g' : '-';
        return shown;
    }
    bool helpButtonShown() {
        // The window is not shown in these tests: isHidden tells the control's own state.
        return !win().cmdTest[0]->isHidden() && win().cmdTest[0]->isEnabled();
    }
    // Moves on to the next question (answering the shown one first).
    void moveOn() {
        choose(1);
        ASSERT_TRUE(next());
    }

  private:
    QString listFile(const QString& sub, int slot) const {
        return QDir(bankDir_.path())
            .filePath(sub + QStringLiteral("/%1.txt").arg(slot, 2, 10, QChar('0')));
    }
    void writeRows(const QString& sub, int slot, const QStringList& rows) {
        QFile file(listFile(sub, slot));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QString& row : rows) file.write(row.toUtf8() + '\n');
    }
    void setRow0(const QString& sub, int slot, const QString& text) {
        QFile file(listFile(sub, slot));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList rows = QString::fromUtf8(file.readAll()).split('\n');
        file.close();
        rows.removeLast();  // after the last line's "\n"
        rows[0] = text;
        writeRows(sub, slot, rows);
    }

    QTemporaryDir bankDir_;
};

const std::map<int, HelpRows> kHelp = {
    {1,
     {QStringLiteral("Формули за лице"), QStringLiteral("Вижте чертежа"),
      QStringLiteral("Глава 3")}},
    // slot 2: no help rows at all
    {3, {QString(), QStringLiteral("Само за отговорите"), QString()}},
    {4, {QStringLiteral("Само за въпроса"), QString(), QString()}},
};

TEST_F(Help, TheWholeTestItemsShowSlotZeroWholeBeforeAndAfterRegistration) {
    ASSERT_TRUE(startWithHelp(
        QStringLiteral("ShowHelpMaterial = 1\n"), kHelp,
        {{QStringLiteral("distrak"), {QStringLiteral("Учебник 1"), QStringLiteral("Учебник 2")}},
         {QStringLiteral("text_wyp"),
          {QStringLiteral("Цел"), QString(), QStringLiteral("Край")}}}));
    // Start-up showed the start instructions, as "За теста" does.
    const QString instructions = QStringLiteral(" \r\n       Въведете име, номер и клас.\r\n");
    EXPECT_EQ(infoBox(), shownAs(instructions));

    const auto checkWholeTestItems = [&](const char* when) {
        const struct {
            QAction* item;
            QString text;
        } cases[] = {
            {win().mnu_Test_Dis_Otgowori0, QStringLiteral(" Учебник 1\r\nУчебник 2\r\n")},
            {win().mnu_help_Ochakw_rez, QStringLiteral(" Цел\r\n\r\nКрай\r\n")},
            {win().mnu_help_dopuln_pomosh, QStringLiteral(" ")},  // an empty list
            {win().mnu_help_Za_Test, instructions},
        };
        for (const auto& c : cases) {
            win().Text_otg[7]->setPlainText(QStringLiteral("обяснение"));
            c.item->trigger();  // through the menu's own signal
            EXPECT_EQ(infoBox(), shownAs(c.text)) << when << ": " << c.item->text().toStdString();
        }
    };
    checkWholeTestItems("start page");
    type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
    ASSERT_TRUE(registerPupil());
    ASSERT_EQ(slot(), 1);  // a question with help of its own: still slot 0 for these items
    checkWholeTestItems("first question");
    EXPECT_EQ(flags(), QStringLiteral("01110"));  // none of them is an aid
}

TEST_F(Help, ThePerQuestionItemsAndTheHelpButtonFollowTheQuestionShown) {
    ASSERT_TRUE(startWithHelp(QStringLiteral("ShowHelpMaterial = 1\nAllowGoBack = 1\n"), kHelp));
    // Before registration: the design state.
    EXPECT_EQ(itemsShown(), QStringLiteral("---"));
    EXPECT_EQ(win().cmdTest[0]->text(), QStringLiteral("Въведи"));
    type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
    ASSERT_TRUE(registerPupil());
    EXPECT_EQ(win().cmdTest[0]->text(), QStringLiteral("Помощ"));

    const struct {
        int slot;
        const char* items;
        bool button;
        const char* flags;
    } cases[] = {
        {1, "qag", true, "01110"}, {2, "---", false, "00000"}, {3, "-a-", true, "00100"},
        {4, "q--", true, "01000"}, {5, "---", false, "00000"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(slot(), c.slot);
        EXPECT_EQ(itemsShown(), QString::fromLatin1(c.items)) << "slot " << c.slot;
        EXPECT_EQ(helpButtonShown(), c.button) << "slot " << c.slot;
        EXPECT_EQ(flags(), QString::fromLatin1(c.flags)) << "slot " << c.slot;
        moveOn();
    }
    // Going back runs the same update for the question shown again.
    ASSERT_TRUE(back());
    ASSERT_TRUE(back());
    ASSERT_TRUE(back());
    ASSERT_EQ(slot(), 3);
    EXPECT_EQ(itemsShown(), QStringLiteral("-a-"));
    EXPECT_TRUE(helpButtonShown());
    ASSERT_TRUE(back());
    ASSERT_EQ(slot(), 2);
    EXPECT_EQ(itemsShown(), QStringLiteral("---"));
    EXPECT_FALSE(helpButtonShown());
}

TEST_F(Help, WithoutHelpMaterialNothingPerQuestionIsOffered) {
    ASSERT_TRUE(startAndRegister(QStringLiteral("ShowHelpMaterial = 0\nAllowHint = 1\n"), kHelp));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(itemsShown(), QStringLiteral("---")) << "slot " << slot();
        EXPECT_FALSE(helpButtonShown()) << "slot " << slot();
        EXPECT_EQ(flags(), QStringLiteral("10000")) << "slot " << slot();  // the hint alone
        moveOn();
    }
    win().mnu_help_Ochakw_rez->trigger();
    EXPECT_EQ(infoBox(), QStringLiteral(" "));  // the road bank has no slot 0 texts
    win().mnu_help_Za_Test->trigger();
    EXPECT_EQ(infoBox(), shownAs(QStringLiteral(" \r\n       Въведете име, номер и клас.\r\n")));
}

TEST_F(Help, OpeningHelpMarksItUsedForGoodAndReachesTheResultFile) {
    ASSERT_TRUE(startAndRegister(
        QStringLiteral("ShowHelpMaterial = 1\nAllowGoBack = 1\nResultFileKind = 1\n"), kHelp));
    ASSERT_EQ(slot(), 1);
    const struct {
        QAction* item;
        QString text;
        const char* flags;
    } cases[] = {
        {win().mnu_help_dopuln_wypros, QStringLiteral(" Формули за лице\r\n"), "02110"},
        {win().mnu_help_dopuln_wypros, QStringLiteral(" Формули за лице\r\n"), "02110"},
        {win().mnu_Test_Dis_OtgoworiN, QStringLiteral(" Вижте чертежа\r\n"), "02210"},
        {win().mnu_help_dopuln_pomoshN, QStringLiteral(" Глава 3\r\n"), "02220"},
    };
    for (const auto& c : cases) {
        c.item->trigger();
        EXPECT_EQ(infoBox(), shownAs(c.text)) << c.item->text().toStdString();
        EXPECT_EQ(flags(), QString::fromLatin1(c.flags)) << c.item->text().toStdString();
    }
    moveOn();
    ASSERT_EQ(slot(), 2);
    ASSERT_TRUE(back());
    ASSERT_EQ(slot(), 1);
    EXPECT_EQ(flags(), QStringLiteral("02220"));  // a used aid stays used
    EXPECT_EQ(itemsShown(), QStringLiteral("qag"));

    fakes.messages.script = {Answer::Yes};
    EXPECT_FALSE(exitMenu());
    const QByteArray results = readTestFile(QStringLiteral("TAMRESKA00.CSV"));
    // The rows of slots 1 and 2, in slot order, each ending in its flags.
    const qsizetype first = results.indexOf(",_02220\r\n");
    EXPECT_GE(first, 0) << results.toStdString();
    EXPECT_GT(results.indexOf(",_00000\r\n"), first) << results.toStdString();
}

TEST_F(Help, TrainingModeOffersTheExplanationAndAHelpDisplaySparesTheReminder) {
    // Slot 2's Text_Opis list holds row 0 alone (empty): it still offers the explanation.
    ASSERT_TRUE(
        startWithHelp(QStringLiteral("ShowHelpMaterial = 1\nTrainingMode = 1\n"), kHelp, {}, {2}));
    type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
    ASSERT_TRUE(registerPupil());
    ASSERT_EQ(slot(), 1);
    EXPECT_EQ(flags(), QStringLiteral("01111"));
    // The help display replaces the blank that means "explanation not opened": no message 26.
    win().mnu_Test_Dis_OtgoworiN->trigger();
    fakes.messages.shown.clear();
    moveOn();
    EXPECT_TRUE(messageCodes().empty());
    ASSERT_EQ(slot(), 2);
    EXPECT_EQ(flags(), QStringLiteral("00001"));
    // Without a display the reminder comes (and "No" keeps the pupil on the question).
    fakes.messages.defaultAnswer = Answer::No;
    moveOn();
    EXPECT_EQ(messageCodes(), std::vector<int>{26});
    EXPECT_EQ(slot(), 2);
}

TEST_F(Help, AUsedHintIsOfferedAgainOnTheNextDisplayOfItsQuestion) {
    ASSERT_TRUE(startAndRegister(
        QStringLiteral("AllowHint = 1\nAllowGoBack = 1\nResultFileKind = 1\n"), {}));
    ASSERT_EQ(slot(), 1);
    EXPECT_EQ(flags(), QStringLiteral("10000"));
    fakes.messages.script = {Answer::Yes};  // the hint's price accepted
    ASSERT_TRUE(press(5));
    EXPECT_EQ(flags(), QStringLiteral("20000"));
    moveOn();
    ASSERT_TRUE(back());
    ASSERT_EQ(slot(), 1);
    EXPECT_EQ(flags(), QStringLiteral("10000"));  // unless the hint is used again

    fakes.messages.script = {Answer::Yes};
    EXPECT_FALSE(exitMenu());
    const QByteArray results = readTestFile(QStringLiteral("TAMRESKA00.CSV"));
    EXPECT_TRUE(results.contains(",_10000\r\n")) << results.toStdString();
    EXPECT_FALSE(results.contains(",_20000\r\n")) << results.toStdString();
}

}  // namespace
}  // namespace wtest
