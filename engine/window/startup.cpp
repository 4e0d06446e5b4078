// The start-up sequence of the main window (Form_Load) and the steps of it that belong to the
// window itself: the header, the file names, the option frame, the time limit, the surplus
// options and the reveal-effect count.
#include <QAction>
#include <QFrame>
#include <QRadioButton>
#include <QTextEdit>

#include "engine/core/header.h"
#include "engine/core/numbers.h"
#include "test_nach.h"

namespace window {

void Test_Nach::Form_Load() {
    CheckDriveType();                    // 1. drive type; a warning off a fixed disk
    SetLayoutArrayLast();                // 2.
    ParseHeader();                       // 3.-7. test code, counts, author, caption
    FormFilePaths();                     // 8. configuration and run marker paths
    SizeOptionFrame();                   // 9. Frame1's height by OptionCount
    CheckConfigFile(configFilePath_);    // 10. message 1 and the end
    LoadScreenFonts();                   // 11.
    ReadConfiguration(configFilePath_);  // 12. messages 54/58 (and 20) and the end
    ShowStartInstructions();             // 13.
    ComputeTimeLimit();                  // 14.
    CheckRunMarker();                    // 15. message 10 and the end
    CreateRunMarker();
    HideSurplusOptions();       // 16.
    StoreDesignColours();       // 17. ends with ApplyLook
    CaptureLayout();            // 18.
    NoteBarClientSize();        //     the size the bars' values were taken at
    keyPreview_ = true;         // 19.
    ReadRevealEffectCount();    // 20.
    counters_.currentSlot = 0;  // 21. the start page
    ShowQuestionPicture();      // 22. the start-page picture of slot 0
}

void Test_Nach::SetLayoutArrayLast() {
    // The last index of Text_otg, cmdTest, Otgowor, Label1, Text_Dru, klas and Shape_Lenta.
    layoutArrayLast_ = {0, 7, 5, 6, 3, 4, 1, 6};
}

void Test_Nach::ParseHeader() {
    using content::List;
    testCode_ = bank_.row(List::ListAwtori0, 0, 3).toUpper();
    questionCount_ =
        core::clampQuestionCount(content::readLenient(bank_.row(List::ListAwtori0, 0, 4)));
    optionCount_ = core::clampOptionCount(content::readLenient(bank_.row(List::ListAwtori0, 0, 5)));
    awtor_T->setText(bank_.row(List::ListAwtori0, 0, 2));
    setWindowTitle(core::startCaption(bank_.row(List::ListAwtori0, 0, 0)));
}

void Test_Nach::FormFilePaths() {
    configFilePath_ = core::configFilePathFor(testCode_);
    runMarkerPath_ = core::runMarkerPathFor(testCode_);
}

void Test_Nach::SizeOptionFrame() {
    const QRect designTwips = Frame1->property("twips").toRect();
    const int heightTwips = core::optionFrameHeightTwips(optionCount_);
    Frame1->resize(Frame1->width(), core::twipsToPixels(heightTwips));
    Frame1->setProperty(
        "twips", QRect(designTwips.left(), designTwips.top(), designTwips.width(), heightTwips));
}

// The start instructions, shown as the help item "За теста" shows them (help.cpp).
void Test_Nach::ShowStartInstructions() {
    mnu_help_Za_Test_Click();
}

void Test_Nach::ComputeTimeLimit() {
    timeLimitSeconds_ = core::TimeLimitSeconds(settings_.get(core::QuestionTimeLimitMin),
                                               settings_.get(core::TestTimeLimitMin));
}

void Test_Nach::HideSurplusOptions() {
    for (int i = 6; i >= optionCount_ + 1; --i) {
        Text_otg[i]->hide();
        Otgowor[i]->hide();
    }
}

void Test_Nach::ReadRevealEffectCount() {
    revealEffectCount_ =
        core::headerByte(content::readLenient(bank_.row(content::List::RevealOrder, 0, 0)));
}

}  // namespace window
