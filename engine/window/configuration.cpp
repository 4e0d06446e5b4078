// The configuration file: its presence and length, and the reading of its settings, texts and
// grade lines with the adjustments that follow.
#include <QAction>

#include "engine/core/config.h"
#include "engine/core/cp1251.h"
#include "platform/files.h"
#include "test_nach.h"

namespace window {

void Test_Nach::CheckConfigFile(const QString& path) {
    const std::uint8_t status = ReportFileStatus(path);
    qint64 rest = 0;
    if (status == 0) {
        const qint64 length = platform::fileLength(realPath(path));
        rest = length < 0 ? 1 : length % core::kConfigRecordSize;
    }
    if (status == 1 || rest > 0) ShowMessageAndEnd(1);
}

void Test_Nach::ReadConfiguration(const QString& path) {
    // A file that cannot be opened or locked, or that breaks a limit of the format, is as
    // unusable as a missing one.
    const std::optional<QByteArray> bytes = platform::readLocked(realPath(path));
    if (!bytes || !core::configLengthValid(bytes->size())) ShowMessageAndEnd(1);
    core::ConfigReadResult read = core::readConfiguration(*bytes, testCode_);
    if (read.formatError) ShowMessageAndEnd(1);

    settings_ = read.settings;
    configStrings_ = read.strings;
    grading_ = read.grading;
    configMismatchCode_ = read.mismatchCode;
    if (configMismatchCode_ != 0) ShowMessageAndEnd(configMismatchCode_);

    // The adjustments: StartQuestion raised to 1 and ResultFileKind forced to 0 off a fixed disk
    // (core), the appearance editor's menu, then the interval since the last run.
    core::applyAdjustments(settings_, currentDriveType_);
    if (settings_[core::AllowAppearanceEditor] < 1) mnu_cwiat_fint->setEnabled(false);
    if (settings_[core::ResultFileKind] > 0) CheckRunInterval();
}

QString Test_Nach::Fn_Decrypt(const QByteArray& Tekst_za_dekodirane) {
    return core::fromCp1251(core::Fn_Decrypt(Tekst_za_dekodirane));
}

}  // namespace window
