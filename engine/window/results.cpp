// The result file: its name and deletion rule, the start line, the end lines and the end.
#include <QComboBox>
#include <QLineEdit>

#include "content/bank.h"
#include "engine/core/result_lines.h"
#include "engine/core/scoring.h"
#include "engine/window/test_nach.h"
#include "platform/files.h"

namespace window {

namespace {

constexpr int kMaxRegistrationText = 254;

}  // namespace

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
    // 4. The registration texts without commas, written back where they were read.
    Text_Dru[0]->setText(core::replaceCommas(Text_Dru[0]->text()));
    for (QComboBox* box : {klas[0], klas[1]}) {
        if (box->count() > 0) {
            box->setItemText(0, core::replaceCommas(box->itemText(0).left(kMaxRegistrationText)));
            if (box->currentIndex() == 0) box->setEditText(box->itemText(0));
        }
    }
    // 5.
    const QString line = core::resultStartLine(
        testCode_, klas[1]->itemText(0), klas[0]->itemText(0), Text_Dru[0]->text(),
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
    Text_Dru[2]->setText(core::percentText(counters_.scorePercent));
    ShowVerbalGrade();
    // 7. The summary line, then 8. one line per question shown, in slot order; the file is
    // written in one piece so that a failure loses nothing already there.
    QByteArray bytes = core::encodeResultLine(
        core::resultSummaryLine(Text_Dru[2]->text(), Text_Dru[3]->text(), separator));
    const QString klas1 = klas[1]->itemText(0);
    const QString klas0 = klas[0]->itemText(0);
    const QString name = Text_Dru[0]->text();
    using content::List;
    for (int h = 1; h <= questionCount_; ++h) {
        counters_.currentSlot = static_cast<std::int16_t>(h);
        StepWriteProgressBar();
        if (slots_.chosenOptionPosition[h] < 0) continue;
        const QString line = core::resultQuestionLine(
            testCode_, klas1, klas0, name, h, slots_, order_.optionOrder,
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
