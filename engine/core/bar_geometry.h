// The progress bars' arithmetic: the answer bar, the time bar and the write-progress bar change
// only by whole steps, first in the bar geometry and then on their strips. All values are in
// twips, single precision, as the strips' own places are.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/run_state.h"

namespace core {

// BarGeometry: elements 0..30. The layout capture stores the initial values; the bars change
// them step by step.
using BarGeometry = std::array<float, 31>;

// The elements of BarGeometry (the others are not used).
enum BarElement : int {
    kAnswerGreenSteps = 0,  // green steps made so far
    kRedTop = 1,            // Shape_Lenta(2)
    kGreenTop = 2,          // Shape_Lenta(3)
    kWhiteTop = 3,          // Shape_Lenta(4); stored, never read
    kRedHeight = 4,
    kGreenHeight = 5,
    kWhiteHeight = 6,
    kAnswerStep = 7,
    kAnswerBarStepped = 9,  // the window keeps this flag as answerBarStepped_
    kTimeTop0 = 11,         // Shape_Lenta(0); stored, never read
    kTimeTop1 = 12,         // Shape_Lenta(1)
    kTimeHeight0 = 15,
    kTimeHeight1 = 16,
    kTimeSteps = 19,  // steps since the last reset
    kTimeStep = 20,
    kWriteLeft5 = 21,  // Shape_Lenta(5)
    kWriteLeft6 = 22,  // Shape_Lenta(6); stored, never read
    kWriteWidth5 = 25,
    kWriteWidth6 = 26,
    kWriteSteps = 29,
    kWriteStep = 30,
};

// The three bars, each with its own elements of BarGeometry.
enum class Bar : int { Answer = 0, Time = 1, WriteProgress = 2 };

// A bar's values are taken at one client size: the answer bar's and the write-progress bar's by
// the layout capture, the time bar's by the capture and then by each reset. A bar whose values
// were taken at another size than the window's now takes them again at the current size before
// its strips are placed, so that every strip lies where the layout puts its box:
// the places and sizes of its strips are scaled from `fromSize` to `toSize` (client heights; the
// client width for the write-progress bar), and its step size is taken afresh as the capture
// takes it, from `fullSize`, the layout's height (width) at the new size of the strip the steps
// divide (Shape_Lenta(4), (0) or (5)), integer-divided by `divisor` (QuestionCount for the answer
// bar, TimeLimitSeconds for the others). The step counts stay. Nothing changes when the sizes are
// equal or either is not positive (a window without a client area).
void retakeBar(BarGeometry& g, Bar bar, float fromSize, float toSize, float fullSize, int divisor);

// A step size: the value rounded to the nearest whole number (halves to even), integer-divided
// (truncating) by the divisor (at least 1).
float barStepSize(float value, int divisor);

// The slots 1..questionCount whose chosen option is the correct one (and not -1).
int countCorrectSlots(const SlotRunState& state, int questionCount);

// What one request of the answer bar did.
struct AnswerBarStep {
    bool made = false;           // false: the count passed CurrentPosition, nothing else changed
    bool stripsVisible = false;  // red, green and white strips (and their label) shown, else hidden
    bool green = false;          // a green step; else red
    bool whiteHeightSet = false;  // the white strip takes its new height (not negative)
};

// One request of the answer bar: counts it in barStepCount (signed 16-bit) and, while the count
// has not passed the current position, makes a green step when the correct answers outnumber the
// green steps made so far, a red step otherwise.
AnswerBarStep stepAnswerBar(BarGeometry& g, std::int16_t& barStepCount, int currentPosition,
                            int mandatoryCount, int correctCount);

// The time bar's strips as LayoutRatio entries (client height / value): Shape_Lenta(0) and (1).
struct TimeStripRatios {
    float top0 = 0;
    float top1 = 0;
    float height0 = 0;
    float height1 = 0;
};

// The time bar taken afresh at the current client height (twips) with a step count of 0. Under a
// whole-test limit (testTimeLimitMin > 0) nothing changes and the result is false.
bool resetTimeBar(BarGeometry& g, std::int16_t testTimeLimitMin, float clientHeight,
                  const TimeStripRatios& ratios, int timeLimitSeconds);

// Whether the time bar's strips are shown (set on every step request).
bool timeBarVisible(std::int16_t showTimeBar, int timeLimitSeconds);

// One step of the time bar; false when it has made timeLimitSeconds steps since the last reset.
bool stepTimeBar(BarGeometry& g, int timeLimitSeconds);

// One step of the write-progress bar; false when it has made timeLimitSeconds steps in all.
bool stepWriteProgressBar(BarGeometry& g, int timeLimitSeconds);

}  // namespace core
