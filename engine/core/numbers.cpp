/*
 * Rounding, 16-bit wrap-around, single-precision and number-to-text helpers that the other rule
 * files use.
 */
#include "numbers.h"

#include <cmath>

namespace core {

double roundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    // Working from the floor keeps negatives right: -2.5 has floor -3 and remainder 0.5, and -3 is
    // odd, so the result is -2.
    const double floorValue = std::floor(value);
    const double diff = value - floorValue;
    if (diff < 0.5) return floorValue;
    if (diff > 0.5) return floorValue + 1.0;
    return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

std::int16_t wrap16(long long value) {
    // Keeps only the low 16 bits: 40000 becomes -25536.
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<unsigned long long>(value) & 0xFFFFu));
}

double toSingle(double value) {
    return static_cast<double>(static_cast<float>(value));
}

QString numberText(long long value) {
    // Non-negative values get a leading blank, so 7 gives " 7" and -1 gives "-1".
    return value < 0 ? QString::number(value) : QStringLiteral(" ") + QString::number(value);
}

QString numberText(double value) {
    // Whole values below 1e15 go through the integer form, so 3.0 gives " 3".
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return numberText(static_cast<long long>(value));
    QString digits = QString::number(std::fabs(value), 'g', 15);
    // Only a leading zero is dropped: 0.5 gives " .5" while 1.5 stays " 1.5".
    if (digits.startsWith(QStringLiteral("0."))) digits.remove(0, 1);  // ".5" as the classic form
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

}  // namespace core
