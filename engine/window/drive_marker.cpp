// The drive check and the run marker: which files a run may touch, and whether a run may begin.
#include <QDir>
#include <cstdlib>

#include "platform/files.h"
#include "test_nach.h"

namespace window {

QString Test_Nach::realPath(const QString& programPath) const {
    QString relative = programPath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(driveRoot_ + QLatin1Char('/') + relative);
}

void Test_Nach::CheckDriveType() {
    const platform::DriveInfo drive = services_.drive->currentDrive();
    driveRoot_ = drive.root;
    currentDriveType_ = drive.type;
    if (currentDriveType_ != platform::kFixed) {
        platform::MessageRequest warning;
        warning.text =
            QStringLiteral("Програмата работи коректно, само ако е инсталирана на твърд диск!");
        warning.buttons = platform::Buttons::Ok;
        warning.icon = platform::Icon::None;
        services_.messages->show(warning);  // empty title: the application's own name
    }
}

std::uint8_t Test_Nach::ReportFileStatus(const QString& filespec) {
    return platform::normalFileExists(realPath(filespec)) ? 0 : 1;
}

void Test_Nach::CheckRunMarker() {
    const QString marker = realPath(runMarkerPath_);
    if (!platform::normalFileExists(marker)) return;
    if (platform::fileLength(marker) == 0) ShowMessageAndEnd(10);
    // A marker left by an earlier run; one that cannot be deleted does not stop the run. Another
    // start may have taken it over since it was looked at: then that start is running.
    if (currentDriveType_ == platform::kFixed &&
        platform::removeLeftoverMarker(marker) == platform::LeftoverRemoval::InUse) {
        ShowMessageAndEnd(10);
    }
}

void Test_Nach::CreateRunMarker() {
    if (currentDriveType_ != platform::kFixed) return;
    // A lock held by another program is a run going on, which slipped in after the marker was
    // looked at. Any other failure is retried by the marker itself; when it still fails the run
    // goes on without one.
    if (marker_.open(realPath(runMarkerPath_)) == platform::MarkerFile::Opening::InUse) {
        ShowMessageAndEnd(10);
    }
}

void Test_Nach::endProgram(int status) {
    ending_ = true;
    marker_.close();
    services_.end->end(status);
    std::abort();  // end() never returns
}

}  // namespace window
