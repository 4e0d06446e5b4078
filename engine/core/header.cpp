/*
 * Turns raw header values from the content bank into start-up state. headerByte rounds a double
 * half to even, clamps it to 0..255 and maps NaN to 0. The question and option counts clamp that
 * byte further. The caption and path helpers only concatenate. The time limits go through 16-bit
 * wrapping arithmetic.
 */
#include "header.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "engine/core/settings.h"

namespace core {

std::uint8_t headerByte(double value) {
    // std::clamp would pass NaN through, and converting NaN to an integer is undefined, so it is
    // mapped to 0 first.
    if (std::isnan(value)) return 0;
    // 2.5 gives 2, 300 gives 255 and -4 gives 0.
    const double rounded = std::clamp(roundHalfEven(value), 0.0, 255.0);
    return static_cast<std::uint8_t>(rounded);
}

std::uint8_t clampQuestionCount(double headerValue) {
    std::uint8_t count = headerByte(headerValue);
    // The upper bound is applied first, then the lower: 3.5 rounds to 4, which is raised to 5.
    if (count > 70) count = 70;
    if (count < 5) count = 5;
    return count;
}

std::uint8_t clampOptionCount(double headerValue) {
    std::uint8_t count = headerByte(headerValue);
    if (count > 6) count = 6;
    if (count < 2) count = 2;
    return count;
}

QString startCaption(const QString& headerTitle) {
    return headerTitle + QStringLiteral("Версия ") + QString::fromLatin1(kCaptionVersion);
}

QString configFilePathFor(const QString& testCode) {
    return QStringLiteral("\\TEST\\") + testCode + QStringLiteral(".CFG");
}

QString runMarkerPathFor(const QString& testCode) {
    return QStringLiteral("\\TEST\\") + testCode + QStringLiteral(".0AS");
}

std::int16_t limitSeconds(std::int16_t minutes) {
    // The product is formed in long long and then wrapped; 546 * 60 = 32760 still fits in 16 bits.
    return wrap16(static_cast<long long>(limitMinutes(minutes)) * 60);
}

std::int16_t TimeLimitSeconds(std::int16_t questionTimeLimitMin, std::int16_t testTimeLimitMin) {
    std::int16_t seconds = 1;
    if (questionTimeLimitMin > 0) seconds = limitSeconds(questionTimeLimitMin);
    // The whole-test limit is checked last, so it overrides the question limit. If neither limit
    // is above 0 the result is 1 second.
    if (testTimeLimitMin > 0) seconds = limitSeconds(testTimeLimitMin);
    return seconds;
}

}  // namespace core
