// The result file: its name and deletion rule, the start line, the end lines and the end.
#include <QComboBox>
#include <QLineEdit>
#include <utility>

#include "content/bank.h"
#include "engine/core/result_lines.h"
#include "engine/core/scoring.h"
#include "engine/window/test_nach.h"
#include "platform/files.h"

namespace window {

void Test_Nach::ReportResultFileFailure(const QString& programPath, bool deleting) {
    platform::MessageRequest request;
    request.text = deleting ? QStringLiteral(
                                  "Предишните резултати не можаха да бъдат изтрити от "
                                  "файла ") +
                                  programPath
                            : QStringLiteral("Резултатите не можаха да бъдат записани във файла ") +
                                  programPath;
    request.title = QStringLiteral("Веларис");
    request.buttons = platform::Buttons::Ok;
    request.icon = platform::Icon::Stop;
    services_.messages->show(request);
}

void Test_Nach::BuildResultFileName() {
    // 1., 2.
    resultFilePath_ = core::resultFileName(testCode_, settings_[core::ResultFileNumber],
                                           settings_[core::ResultFileKind]);
    // 3. The deletion rule, on a fixed disk only.
    if (currentDriveType_ == platform::kFixed && settings_[core::ShowHelpMaterial] == 0 &&
        ReportFileStatus(resultFilePath_) == 0) {
        if (!platform::resetAttributesAndRemove(realPath(resultFilePath_))) {
            ReportResultFileFailure(resultFilePath_, true);
        }
    }
}

void Test_Nach::WriteResultStartLine() {
    // 1.
    if (settings_[core::ResultFileKind] <= 0) return;
    // 2., 3.
    BuildResultFileName();
    const QChar separator = core::separatorFor(settings_[core::ResultFileKind]);
    // 4. The registration texts without commas; the boxes show them so.
    core::RegistrationTexts& texts = registration_;
    for (QString* text : {&texts.name, &texts.number, &texts.klass}) {
        *text = core::replaceCommas(*text);
    }
    Text_Dru[0]->setText(texts.name);
    for (auto [box, text] : {std::pair{klas[0], texts.number}, std::pair{klas[1], texts.klass}}) {
        box->setItemText(0, text);
        if (box->currentIndex() == 0) box->setEditText(text);
    }
    // 5.
    const QString line =
        core::resultStartLine(testCode_, texts.klass, texts.number, texts.name,
                              services_.clock->now(), order_.optionOrder, separator);
    if (!platform::appendBytes(realPath(resultFilePath_), core::encodeResultLine(line))) {
        ReportResultFileFailure(resultFilePath_, false);
    }
}

void Test_Nach::WriteResultDetails() {
    // 1. Nothing before registration.
    if (counters_.currentSlot == 0) return;
    // 2.
    if (settings_[core::ResultFileKind] < 1) return;
    // 3., 4.
    BuildResultFileName();
    const QChar separator = core::separatorFor(settings_[core::ResultFileKind]);
    // 5.
    ComputeScore(1);
    // 6.
    const QString percent = core::percentText(counters_.scorePercent);
    Text_Dru[2]->setText(percent);
    const QString grade = ShowVerbalGrade();
    // 7. The summary line, then 8. one line per question shown, in slot order; the file is
    // written in one piece so that a failure loses nothing already there. Every text comes from
    // the run's state, none from a box.
    QByteArray bytes = core::encodeResultLine(core::resultSummaryLine(percent, grade, separator));
    const core::RegistrationTexts& texts = registration_;
    using content::List;
    for (int h = 1; h <= questionCount_; ++h) {
        counters_.currentSlot = static_cast<std::int16_t>(h);
        StepWriteProgressBar();
        if (slots_.chosenOptionPosition[h] < 0) continue;
        const QString line = core::resultQuestionLine(
            testCode_, texts.klass, texts.number, texts.name, h, slots_, order_.optionOrder,
            content::readLenient(bank_.row(List::Otgowori0, 0, h)),
            content::readLenient(bank_.row(List::Otgowori1, 0, h)), separator);
        bytes += core::encodeResultLine(line);
    }
    // 9.
    if (!platform::appendBytes(realPath(resultFilePath_), bytes)) {
        ReportResultFileFailure(resultFilePath_, false);
    }
}

void Test_Nach::FinishTest() {
    if (settings_[core::ResultFileKind] > 0) WriteResultDetails();
    endProgram(0);
}

}  // namespace window
