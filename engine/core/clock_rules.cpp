/*
 * Turns the settings and the run's counters into the time label, the penalty-hold check and its
 * text, the time-out and whole-test checks, and the burst colours. Nothing is kept between calls.
 * The hold's end is computed the same way in penaltyHoldApplies and penaltyHoldText, so the two
 * agree.
 */
#include "engine/core/clock_rules.h"

#include <array>

#include "engine/core/header.h"
#include "engine/core/numbers.h"

namespace core {

namespace {

QString plain(long long value) {
    return QString::number(value);
}

}  // namespace

bool timeTextRefreshed(const TestSettings& s) {
    return s[ShowTimeText] != 0;
}

TimeText timeText(const TestSettings& s, std::int32_t clockSeconds, std::int16_t secondsSpent) {
    long long value = 0;
    long long limit = 0;
    // For example, with a per-question limit set, 12 seconds spent and the clock at 30, the
    // caption shows 12 against the per-question limit.
    if (s[QuestionTimeLimitMin] > 0) {
        value = secondsSpent;
        limit = limitSeconds(s[QuestionTimeLimitMin]);
    } else {
        value = clockSeconds;
        limit = limitSeconds(s[TestTimeLimitMin]);
    }
    TimeText text;
    text.countdown = s[CountdownDisplay] != 0;
    if (text.countdown) {
        text.caption = QStringLiteral(" T: ") + plain(limit - clockSeconds) + QStringLiteral(" s ");
    } else {
        text.caption = QStringLiteral(" t: ") + plain(value) + QStringLiteral("/") + plain(limit) +
                       QStringLiteral(" s ");
    }
    return text;
}

bool penaltyHoldApplies(const TestSettings& s, int maxPosition, std::int32_t totalSeconds) {
    // The product wraps at 16 bits. For example, 100 x 400 gives -25536, so the check fails.
    const std::int16_t until =
        wrap16(static_cast<long long>(maxPosition) * s[PenaltySecondsPerQuestion]);
    return s[UsePenaltyHold] > 0 && maxPosition % 5 == 0 && totalSeconds < until;
}

QString penaltyHoldText(const TestSettings& s, std::int32_t totalSeconds, std::int16_t penaltyStart,
                        int maxPosition) {
    const std::int16_t until =
        wrap16(static_cast<long long>(s[PenaltySecondsPerQuestion]) * maxPosition);
    QString text = QStringLiteral("Наказателно задържане от: ");
    if (s[CountdownDisplay] == 0) {
        // For example, 6 s per question at position 10 gives 60; with the hold started at 40 and
        // 45 seconds run, the text reads 5/20, or 15 with a countdown.
        text += plain(static_cast<long long>(totalSeconds) - penaltyStart) + QStringLiteral("/") +
                plain(static_cast<long long>(until) - penaltyStart);
    } else {
        text += plain(static_cast<long long>(until) - totalSeconds);
    }
    return text + QStringLiteral(" [s]");
}

bool timeOutPromptDue(const TestSettings& s, std::int32_t clockSeconds,
                      std::int16_t timeLimitSeconds, int maxPosition, int questionCount) {
    if (timeLimitSeconds == 0) return false;  // never: the limit is at least 1
    // The prompt fires at every multiple: with a 30 s limit, at 30, 60, 90, and never at clock 0.
    return clockSeconds > 0 && clockSeconds % timeLimitSeconds == 0 &&
           s[QuestionTimeLimitMin] > 0 && s[AllowSkip] > 0 && maxPosition < questionCount;
}

bool wholeTestTimeUp(const TestSettings& s, std::int32_t clockSeconds,
                     std::int16_t timeLimitSeconds) {
    // The comparison is strict, so a clock equal to the limit has not yet run out.
    return clockSeconds > timeLimitSeconds && s[TestTimeLimitMin] > 0;
}

int burstColourNumber(double r) {
    // For example, r = 0.5 gives 7.5, which rounds to 8, and r = 0.7 gives 10.5, which rounds to
    // 10. The clamp covers draws outside [0, 1).
    const auto number = static_cast<int>(roundHalfEven(r * 15.0));
    return number < 0 ? 0 : (number > 15 ? 15 : number);
}

QRgb classicPaletteColour(int number) {
    static constexpr std::array<QRgb, 16> kPalette = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
    };
    // Masking folds any number into 0..15, so 17 gives 1 and -1 gives 15.
    return kPalette[static_cast<std::size_t>(number & 15)];
}

}  // namespace core
