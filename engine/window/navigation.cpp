// The pupil's way through the test: the buttons, the option clicks, the moves and the lock.
#include <QButtonGroup>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>

#include "engine/core/answer_lock.h"
#include "engine/window/option_button.h"
#include "engine/window/test_nach.h"

namespace window {

namespace {

bool isYes(const QString& answer) {
    return answer == QLatin1String("Yes");
}

}  // namespace

void Test_Nach::cmdTest_Click(int index) {
    switch (index) {
        case 0:
            if (counters_.currentSlot == 0) {
                RegisterPupilAndStart();
            } else {
                mnu_help->popup(QCursor::pos());
            }
            break;
        case 1:
            if (slots_.chosenOptionPosition[counters_.currentSlot] <= 0) {
                std::uint8_t code = 24;
                Greska_Otgowor1(code);
            } else if (counters_.maxPosition > 1) {
                ComputeScore(0);
            }
            break;
        case 2:
            ShowExplanation();
            break;
        case 3:
            GoToPreviousQuestion();
            break;
        case 4:
            GoToNextQuestion();
            break;
        case 5:
            UseEliminationHint();
            break;
        default:
            break;
    }
}

void Test_Nach::connectOptionButtons() {
    // A click, also on the option already chosen, is one Otgowor_Click.
    connect(OtgoworGroup, &QButtonGroup::idClicked, this, [this](int id) { Otgowor_Click(id); });
    // An option checked without a click of its own (a screen reader's toggle action through the
    // accessibility interface) is chosen all the same and counts as a click. A click checks its
    // option before its clicked signal, and is counted there; the program's own re-selection of
    // a stored choice (RestoreChosenOption) counts itself, with the group's signals blocked.
    connect(OtgoworGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        const auto* option = static_cast<const OptionButton*>(Otgowor[id]);
        if (checked && !option->clicking()) Otgowor_Click(id);
    });
}

void Test_Nach::Otgowor_Click(int index) {
    const int slot = counters_.currentSlot;
    slots_.chosenOptionPosition[slot] = static_cast<std::int16_t>(index);
    if (slots_.attempts[slot] < 255) ++slots_.attempts[slot];
}

void Test_Nach::GoToNextQuestion() {
    const auto answered = [this] { return slots_.chosenOptionPosition[counters_.currentSlot] > 0; };
    // 1. Training mode and the explanation not opened.
    if (settings_[core::TrainingMode] > 0 && Text_otg[7]->toPlainText() == QLatin1String(" ")) {
        std::uint8_t code = 26;
        if (!isYes(Greska_Otgowor1(code))) return;
    }
    // 2. The end rule.
    if (counters_.currentPosition == mandatoryCount_ &&
        settings_[core::AutoFinishAtMandatory] > 0 && settings_[core::AllowGoBack] < 1) {
        FinishTest();
    }
    // 3. The last position.
    if (counters_.currentPosition == questionCount_) {
        std::uint8_t code = 23;
        Greska_Otgowor1(code);
        return;
    }
    // 4. Leaving an unanswered question for good.
    if (!answered() && settings_[core::AllowGoBack] <= 0) {
        std::uint8_t code = 18;
        if (!isYes(Greska_Otgowor1(code))) return;
    }
    // 5. Advance.
    if (counters_.currentPosition < questionCount_ &&
        (answered() || settings_[core::AllowSkip] > 0)) {
        ++counters_.currentPosition;
    }
    // 6.
    counters_.maxPosition = std::max(counters_.maxPosition, counters_.currentPosition);
    // 7..12.
    DisplayCurrentQuestion();
    RestoreChosenOption();
    ShowQuestionPicture();
    ClearFeedback();
    UpdateAidFlagsAndHelpMenus();
    ApplyAnswerLock();
    // 13.
    if (settings_[core::QuestionTimeLimitMin] > 0) clockSeconds_ = 0;
    // 14. The answer bar, unless the evaluate button stepped it at the question just left.
    if (answerBarStepped_ < 1 && settings_[core::ShowAnswerBar] > 0 && counters_.maxPosition > 1) {
        StepAnswerBar();
    } else {
        answerBarStepped_ = 0;
    }
    // 15.
    if (counters_.maxPosition > 1) ResetTimeBar();
    // 16. The question now counts as shown.
    if (slots_.chosenOptionPosition[counters_.currentSlot] < 0)
        slots_.chosenOptionPosition[counters_.currentSlot] = 0;
    // 17.
    cmdTest[5]->setEnabled(true);
}

void Test_Nach::GoToPreviousQuestion() {
    // 1.
    if (counters_.maxPosition < 2) return;
    // 2.
    if (settings_[core::AllowGoBack] > 0) {
        ClearFeedback();
        if (counters_.currentPosition > 1) --counters_.currentPosition;
        DisplayCurrentQuestion();
        RestoreChosenOption();
    }
    // 3..6.
    ShowQuestionPicture();
    ApplyAnswerLock();
    UpdateAidFlagsAndHelpMenus();
    if (settings_[core::QuestionTimeLimitMin] > 0) clockSeconds_ = 0;
}

void Test_Nach::ApplyAnswerLock() {
    if (core::answerOptionsLocked(settings_, counters_.currentPosition, counters_.maxPosition,
                                  slots_.chosenOptionPosition[counters_.currentSlot])) {
        LockAnswerOptions();
    } else {
        UnlockAnswerOptions();
    }
}

void Test_Nach::LockAnswerOptions() {
    for (int i = 1; i <= optionCount_; ++i) Otgowor[i]->setEnabled(false);
    cmdTest[5]->setEnabled(false);
}

void Test_Nach::UnlockAnswerOptions() {
    for (int i = 1; i <= optionCount_; ++i) Otgowor[i]->setEnabled(true);
}

void Test_Nach::ClearFeedback() {
    Text_otg[7]->setPlainText(QStringLiteral(" "));
    Text_Dru[2]->setText(QString());
    Text_Dru[3]->setText(QString());
}

}  // namespace window
