// The two aids of the window: "?" takes one wrong option away, "Обясни" shows the explanation
// (text, picture or the start of its reveal) and marks the options.
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include "content/bank.h"
#include "engine/core/aid_flags.h"
#include "engine/core/hint_reveal.h"
#include "engine/window/picture_viewer.h"
#include "engine/window/test_nach.h"

namespace window {

void Test_Nach::UseEliminationHint() {
    // 1. The price, and the question whether to pay it.
    std::uint8_t code = 22;
    if (Greska_Otgowor1(code) != QLatin1String("Yes")) return;
    // 2.
    cmdTest[5]->setEnabled(false);
    // 3., 4. The option taken away: always the same one for the question, never the correct one.
    const int slot = counters_.currentSlot;
    const int b = core::hintRemovedOption(slot, optionCount_, slots_.correctOptionPosition[slot]);
    // 5. The pupil's choice is not touched, even when it is the option taken away.
    if (b >= 1 && b <= optionCount_) {
        QFont font = Text_otg[b]->font();
        font.setUnderline(true);
        Text_otg[b]->setFont(font);
        Otgowor[b]->setEnabled(false);
    }
    // 6. Charged once by scoring, however often it is used on the question.
    slots_.hintUsed[slot] = 1;
    core::markAidUsed(slots_.aidFlags[slot], core::AidHint);
}

void Test_Nach::ShowExplanation() {
    const int slot = counters_.currentSlot;
    // 1. Nothing to explain before an answer.
    if (slots_.chosenOptionPosition[slot] < 1) {
        std::uint8_t code = 24;
        Greska_Otgowor1(code);
        return;
    }
    // 2.
    if (settings_[core::ShowCurrentGrade] > 0 || settings_[core::ShowCorrectAnswer] > 0 ||
        settings_[core::TrainingMode] > 0) {
        LockAnswerOptions();
    }
    // 3.
    if (settings_[core::TrainingMode] > 0) {
        // a.
        core::markAidUsed(slots_.aidFlags[slot], core::AidExplanation);
        // b. Every paragraph on a line of its own after a leading line break.
        QStringList rows;
        const int rowCount = bank_.rowCount(content::List::TextOpis, slot);
        for (int r = 0; r < rowCount; ++r) rows << bank_.row(content::List::TextOpis, slot, r);
        Text_otg[7]->setPlainText(core::explanationText(rows));
        // c. The picture: the explanation picture wins over the question picture.
        pictureMode_ = core::explanationPictureMode(
            content::readLenient(bank_.row(content::List::QuestionFlags, 0, slot)),
            content::readLenient(bank_.row(content::List::ExplanationFlags, 0, slot)));
        if (pictureMode_ == 0) {
            Picture_T->hide();
        } else if (pictureMode_ == 2) {
            if (settings_[core::RevealExplanationPicture] <= 0) {
                PreparePictureView();
                DrawPictureView();
            } else {
                StartReveal();
            }
            Picture_T->show();
        }
    }
    // 4.
    if (settings_[core::ShowCorrectAnswer] > 0) MarkAnswerFonts(1);
}

void Test_Nach::StartReveal() {
    // 1. The same stride and offset as the question order choose the slot's reveal order.
    revealEffect_ = core::revealEffectOf(order_.stride, order_.offset, counters_.currentSlot,
                                         revealEffectCount_);
    // 2. Only the background shows; the tiles of a reveal still running are gone too.
    Picture_T->setOwnPicture(QImage(), content::PictureArea{});
    Picture_T->clearView();
    Picture_T->clearCanvas();
    // 3., 4. The test clock stands still while the reveal runs; the reveal keeps the interval
    // it has reached.
    Timer1->stop();
    setRevealTimer(true, revealInterval_);
    // 5.
    revealStep_ = 0;
    // 6. The first tick at once: it draws nothing and takes the controls over.
    Timer2_Timer();
}

}  // namespace window
