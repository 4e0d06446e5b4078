// The test clock's rules: the time text, the penalty hold and its text, the time-out prompt and
// the end of a whole-test limit, and the colours of the hold's burst of points.
#pragma once

#include <QRgb>
#include <QString>
#include <cstdint>

#include "engine/core/settings.h"

namespace core {

// The time text of Label1(0). With a countdown the label has a single-line border and sizes
// itself to its caption; otherwise it has no border.
struct TimeText {
    QString caption;
    bool countdown = false;
};

// Whether the tick refreshes the time text at all (ShowTimeText not 0, negative values included).
bool timeTextRefreshed(const TestSettings& s);

// The caption for the shown question's seconds and the clock. Under a per-question limit the
// value is the question's seconds against that limit; otherwise the clock against the whole-test
// limit (0 or negative when none is set). The countdown always counts from the clock.
TimeText timeText(const TestSettings& s, std::int32_t clockSeconds, std::int16_t secondsSpent);

// A penalty hold applies: UsePenaltyHold on, maxPosition a multiple of 5 and the run's seconds
// below maxPosition x PenaltySecondsPerQuestion (a signed 16-bit product).
bool penaltyHoldApplies(const TestSettings& s, int maxPosition, std::int32_t totalSeconds);

// The text of Text_Dru(4) during a hold: the seconds held and the hold's length, or with a
// countdown the seconds still to wait.
QString penaltyHoldText(const TestSettings& s, std::int32_t totalSeconds, std::int16_t penaltyStart,
                        int maxPosition);

// Message 8 is due: the clock at a whole multiple of the limit under a per-question limit, skipping
// allowed and the last position not yet reached.
bool timeOutPromptDue(const TestSettings& s, std::int32_t clockSeconds,
                      std::int16_t timeLimitSeconds, int maxPosition, int questionCount);

// The whole-test limit has passed: the clock beyond the limit and TestTimeLimitMin set.
bool wholeTestTimeUp(const TestSettings& s, std::int32_t clockSeconds,
                     std::int16_t timeLimitSeconds);

// The hold's burst: 30000 points with a 15-pixel pen in colours of the classic 16-colour palette.
constexpr int kBurstPoints = 30000;
constexpr int kBurstPenWidth = 15;

// The palette colour number of a draw r in [0, 1): r x 15 rounded, halves to even (0..15).
int burstColourNumber(double r);

// The classic 16-colour palette: 0 black, 1 navy, 2 green, 3 teal, 4 maroon, 5 purple, 6 olive,
// 7 silver, 8 grey, 9 blue, 10 lime, 11 aqua, 12 red, 13 fuchsia, 14 yellow, 15 white.
QRgb classicPaletteColour(int number);

}  // namespace core
