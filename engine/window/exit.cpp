// The minimum interval between runs, and the confirmed exit.
#include <QCloseEvent>

#include "engine/core/run_interval.h"
#include "engine/window/test_nach.h"
#include "platform/files.h"

namespace window {

void Test_Nach::CheckRunInterval() {
    // 1.
    if (settings_[core::ResultFileKind] > 0) BuildResultFileName();
    // 2., 3.
    const std::optional<long long> limit =
        core::minRunIntervalSeconds(settings_[core::MinRunInterval]);
    if (!limit) return;
    // 4.
    if (ReportFileStatus(resultFilePath_) == 1) return;
    // 5., 6.
    const std::optional<QDateTime> changed = platform::lastModified(realPath(resultFilePath_));
    if (!changed) return;
    if (core::runIntervalRefuses(*limit, *changed, services_.clock->now())) {
        ShowMessageAndEnd(20);
    }
}

void Test_Nach::mnuKrajtest_Click() {
    ConfirmExit();
}

void Test_Nach::ConfirmExit() {
    // 1.
    std::uint8_t code = 2;
    if (Greska_Otgowor1(code) != QLatin1String("Yes")) return;
    // 2. The run marker closed (which writes its line) and deleted while it is still locked, so
    // that a start in between cannot take it over; a marker that cannot be deleted holds its
    // line, so the next start removes it.
    if (currentDriveType_ == platform::kFixed) marker_.closeAndRemove();
    // 3.
    FinishTest();
}

void Test_Nach::onCloseRequested() {
    ConfirmExit();
}

}  // namespace window
