#include "engine/core/run_interval.h"

namespace core {

std::optional<long long> minRunIntervalSeconds(std::int16_t setting) {
    if (setting <= 0) return std::nullopt;
    switch (setting) {
        case 1:
            return 2400;
        case 2:
            return 5400;
        case 3:
            return 12LL * 3600;
        case 4:
            return 24LL * 3600;
        case 5:
            return 7LL * 24 * 3600;
        case 6:
            return 30LL * 24 * 3600;
        default:
            return 0;
    }
}

bool runIntervalRefuses(long long limitSeconds, const QDateTime& fileTime, const QDateTime& now) {
    // Whole seconds rounded toward minus infinity: a file 0.5 s in the future gives -1, not 0.
    const long long ms = fileTime.msecsTo(now);
    const long long elapsed = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    return elapsed < limitSeconds;
}

}  // namespace core
