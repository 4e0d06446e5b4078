// The weighted percentage, the verbal grade and the default grade level.
#include "engine/core/scoring.h"

#include <QLineEdit>
#include <vector>

#include "content/bank.h"
#include "engine/window/test_nach.h"

namespace window {

void Test_Nach::ComputeScore(std::uint8_t mode) {
    // Weights are indexed by slot from 1 and index 0 stays 0.0, so the vector lines up with the
    // slot arrays, where slot 0 is the start page. A questionCount_ of 0 gives a single element.
    std::vector<double> weights(static_cast<std::size_t>(questionCount_) + 1, 0.0);
    for (int slot = 1; slot <= questionCount_; ++slot) {
        weights[slot] = content::readLenient(bank_.row(content::List::Otgowori1, 0, slot));
    }
    // Positional: the field of the run state is named like a Qt keyword macro.
    const core::ScoreInputs in{
        order_.offset,   order_.stride, questionCount_, counters_.currentPosition,
        mandatoryCount_, weights,       &slots_,        settings_[core::HintPenaltyPercent]};
    // The outcome only says which window effects to apply, and the steps below carry them out in
    // order. answerBarStepped_ goes in as a bool and the returned flag is stored back, so the next
    // call sees whether the bar was already stepped.
    const core::ScoreOutcome out =
        core::evaluateScore(in, mode, settings_, answerBarStepped_ != 0,
                            slots_.chosenOptionPosition[counters_.currentSlot]);
    // 1.
    if (!out.computed) return;
    // 2..5.
    counters_.scorePercent = out.scorePercent;
    // 6.
    answerBarStepped_ = out.answerBarStepped ? 1 : 0;
    if (out.stepAnswerBar) StepAnswerBar();
    // 7.
    Text_Dru[2]->setVisible(out.showGradeBoxes);
    Text_Dru[3]->setVisible(out.showGradeBoxes);
    // 8.
    if (out.showMessage25) {
        std::uint8_t code = 25;
        Greska_Otgowor1(code);
    }
    // 9.
    if (out.showPercentAndGrade) {
        Text_Dru[2]->setText(core::percentText(counters_.scorePercent));
        // ShowVerbalGrade fills the grade box itself, so its returned text is not needed here.
        ShowVerbalGrade();
    }
    // 10.
    if (out.lockAnswers) LockAnswerOptions();
}

QString Test_Nach::ShowVerbalGrade() {
    const QString grade = core::verbalGrade(counters_.scorePercent, grading_);
    Text_Dru[3]->setText(grade);
    return grade;
}

void Test_Nach::SetDefaultGrade() {
    core::setDefaultGrade(grading_);
}

}  // namespace window
