// The help menu "Помощ": the whole-test texts and the help material of the question shown in
// the information box, and the aid flags of the question shown.
#include <QAction>
#include <QPushButton>
#include <QTextEdit>

#include "engine/core/aid_flags.h"
#include "engine/window/test_nach.h"

namespace window {

namespace {

// Every row of one list, in order.
QStringList wholeList(const content::Bank& bank, content::List list, int slot) {
    QStringList rows;
    const int count = bank.rowCount(list, slot);
    rows.reserve(count);
    for (int i = 0; i < count; ++i) rows << bank.row(list, slot, i);
    return rows;
}

// Code 0: slot 0 of the list, whole; any other code: row 0 of the list at `currentSlot`.
QStringList helpRows(const content::Bank& bank, content::List list, std::uint8_t code,
                     int currentSlot) {
    if (code == 0) return wholeList(bank, list, 0);
    return {bank.row(list, currentSlot, 0)};
}

}  // namespace

// "За теста": the start instructions, all rows (also shown once at start-up). A list longer
// than a byte can count is shown whole all the same.
void Test_Nach::mnu_help_Za_Test_Click() {
    Text_otg[7]->setPlainText(
        core::helpDisplayText(wholeList(bank_, content::List::ListAwtori1, 0)));
}

void Test_Nach::ShowAnswersHelp(std::uint8_t code) {
    Text_otg[7]->setPlainText(core::helpDisplayText(
        helpRows(bank_, content::List::Distrak, code, counters_.currentSlot)));
}

void Test_Nach::ShowQuestionHelp(std::uint8_t code) {
    Text_otg[7]->setPlainText(core::helpDisplayText(
        helpRows(bank_, content::List::TextWyp, code, counters_.currentSlot)));
}

void Test_Nach::ShowMaterialHelp(std::uint8_t code) {
    Text_otg[7]->setPlainText(core::helpDisplayText(
        helpRows(bank_, content::List::TextOpis, code, counters_.currentSlot)));
}

// "Одобрени учебници".
void Test_Nach::mnu_Test_Dis_Otgowori0_Click() {
    ShowAnswersHelp(0);
}

// "Очаквани резултати".
void Test_Nach::mnu_help_Ochakw_rez_Click() {
    ShowQuestionHelp(0);
}

// "Информация за материала на теста".
void Test_Nach::mnu_help_dopuln_pomosh_Click() {
    ShowMaterialHelp(0);
}

// "Помощен  материал за въпроса": marked as used first, then shown.
void Test_Nach::mnu_help_dopuln_wypros_Click() {
    core::markAidUsed(slots_.aidFlags[counters_.currentSlot], core::AidQuestionHelp);
    ShowQuestionHelp(static_cast<std::uint8_t>(counters_.currentSlot));
}

// "Помощен  материал за отговорите": shown, then marked as used.
void Test_Nach::mnu_Test_Dis_OtgoworiN_Click() {
    ShowAnswersHelp(static_cast<std::uint8_t>(counters_.currentSlot));
    core::markAidUsed(slots_.aidFlags[counters_.currentSlot], core::AidAnswersHelp);
}

// "Помощен  материал": shown, then marked as used.
void Test_Nach::mnu_help_dopuln_pomoshN_Click() {
    ShowMaterialHelp(static_cast<std::uint8_t>(counters_.currentSlot));
    core::markAidUsed(slots_.aidFlags[counters_.currentSlot], core::AidGeneralHelp);
}

void Test_Nach::UpdateAidFlagsAndHelpMenus() {
    const int slot = counters_.currentSlot;
    cmdTest[0]->setEnabled(false);
    cmdTest[0]->hide();

    core::QuestionAids aids;
    aids.questionHelp = bank_.row(content::List::TextWyp, slot, 0);
    aids.answersHelp = bank_.row(content::List::Distrak, slot, 0);
    aids.generalHelp = bank_.row(content::List::TextOpis, slot, 0);
    aids.explanationRows = bank_.rowCount(content::List::TextOpis, slot);
    const core::HelpItemsShown shown =
        core::markAidsOffered(slots_.aidFlags[slot], settings_, aids);

    mnu_help_dopuln_wypros->setVisible(shown.questionHelp);
    mnu_Test_Dis_OtgoworiN->setVisible(shown.answersHelp);
    mnu_help_dopuln_pomoshN->setVisible(shown.generalHelp);
    if (shown.helpButton()) {
        cmdTest[0]->setEnabled(true);
        cmdTest[0]->show();
    }
}

}  // namespace window
