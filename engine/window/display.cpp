// The question at the current position: texts, tooltips, counter, stored choice and marks.
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>

#include "content/bank.h"
#include "engine/core/numbers.h"
#include "engine/core/option_label.h"
#include "engine/window/test_nach.h"

namespace window {

namespace {

void setFontMarks(QTextEdit* box, bool bold, bool underline) {
    QFont font = box->font();
    font.setBold(bold);
    font.setUnderline(underline);
    box->setFont(font);
}

}  // namespace

void Test_Nach::ShowQuestion() {
    const int slot = counters_.currentSlot;
    using content::List;
    // 1. The position with its leading blank, then the question.
    Text_otg[0]->setPlainText(core::numberText(static_cast<long long>(counters_.currentPosition)) +
                              QStringLiteral(". ") + bank_.row(List::TextWyp, slot, 1));
    // 2.
    if (settings_[core::ShowQuestionWeight] <= 0) {
        Text_otg[0]->setToolTip(QString());
    } else {
        Text_otg[0]->setToolTip(QStringLiteral("Относителната тежест на въпроса при оценяване е ") +
                                bank_.row(List::Otgowori1, 0, slot));
    }
    // 3.
    if (settings_[core::ShowHelpMaterial] <= 0) {
        Text_otg[1]->setToolTip(QString());
    } else {
        const QString help = bank_.row(List::Distrak, slot, 0);
        Text_otg[1]->setToolTip(
            help.isEmpty()
                ? QStringLiteral("За този въпрос няма въведена допълнителна информация !")
                : help);
    }
    // 4. The options in the run's order, each behind its label.
    for (int i = 1; i <= optionCount_; ++i) {
        const int k = order_.optionOrder.mid(i - 1, 1).toInt();
        Text_otg[i]->setPlainText(core::formatOptionLabel(settings_[core::OptionLabelStyle],
                                                          static_cast<std::uint8_t>(i)) +
                                  bank_.row(List::Distrak, slot, k));
        const double key = content::readLenient(bank_.row(List::Otgowori0, 0, slot));
        if (key == k) slots_.correctOptionPosition[slot] = static_cast<std::int16_t>(i);
    }
    // 5. The counter.
    Text_Dru[1]->setText(QStringLiteral("№%1/%2/%3")
                             .arg(counters_.currentPosition)
                             .arg(counters_.maxPosition)
                             .arg(questionCount_));
}

void Test_Nach::RestoreChosenOption() {
    // The program's own changes of the buttons are no choice of the pupil's (the re-selection
    // below counts itself).
    const QSignalBlocker quiet(OtgoworGroup);
    // 1. Cleared; unselecting is no click.
    const bool exclusive = OtgoworGroup != nullptr && OtgoworGroup->exclusive();
    if (exclusive) OtgoworGroup->setExclusive(false);
    for (int i = 1; i <= optionCount_; ++i) Otgowor[i]->setChecked(false);
    if (exclusive) OtgoworGroup->setExclusive(true);
    // 2. The stored choice selected again, which counts as a click of it.
    const std::int16_t chosen = slots_.chosenOptionPosition[counters_.currentSlot];
    if (chosen > 0 && chosen <= optionCount_ && settings_[core::AllowGoBack] > 0) {
        Otgowor[chosen]->setChecked(true);
        Otgowor_Click(chosen);
    }
}

void Test_Nach::MarkAnswerFonts(std::uint8_t mode) {
    if (mode == 1) {
        const int slot = counters_.currentSlot;
        const std::int16_t correct = slots_.correctOptionPosition[slot];
        if (correct <= 0 || correct > optionCount_) return;
        setFontMarks(Text_otg[correct], true, Text_otg[correct]->font().underline());
        const std::int16_t chosen = slots_.chosenOptionPosition[slot];
        if (chosen != correct && chosen > 0 && chosen <= optionCount_) {
            setFontMarks(Text_otg[chosen], Text_otg[chosen]->font().bold(), true);
        }
    } else if (mode == 2) {
        for (int i = 1; i <= optionCount_; ++i) setFontMarks(Text_otg[i], false, false);
    }
}

}  // namespace window
