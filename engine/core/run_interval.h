// The minimum interval between two runs, measured on the result file's last change.
#pragma once

#include <QDateTime>
#include <cstdint>
#include <optional>

namespace core {

// The minimum seconds for a MinRunInterval setting; nullopt means no check (code 0 or a value
// below 0). 1 -> 2400, 2 -> 5400, 3 -> 12 h, 4 -> 24 h, 5 -> 7 days, 6 -> 30 days, 7..255 and
// above -> 0 (only a file time in the future refuses).
std::optional<long long> minRunIntervalSeconds(std::int16_t setting);

// True when the whole seconds from fileTime to now, rounded toward minus infinity (negative for
// a future file time, even a fraction of a second ahead), are below the limit: the start is
// refused.
bool runIntervalRefuses(long long limitSeconds, const QDateTime& fileTime, const QDateTime& now);

}  // namespace core
