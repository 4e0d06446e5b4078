#include "engine/core/bar_geometry.h"

#include "engine/core/numbers.h"

namespace core {

float barStepSize(float value, int divisor) {
    const auto whole = static_cast<long long>(roundHalfEven(value));
    return static_cast<float>(whole / (divisor < 1 ? 1 : divisor));
}

void retakeBar(BarGeometry& g, Bar bar, float fromSize, float toSize, float fullSize, int divisor) {
    if (fromSize <= 0 || toSize <= 0 || fromSize == toSize) return;
    struct Elements {
        std::array<int, 6> scaled;  // places and sizes; -1 ends the list
        int step;
    };
    static constexpr std::array<Elements, 3> kElements = {{
        {{kRedTop, kGreenTop, kWhiteTop, kRedHeight, kGreenHeight, kWhiteHeight}, kAnswerStep},
        {{kTimeTop0, kTimeTop1, kTimeHeight0, kTimeHeight1, -1, -1}, kTimeStep},
        {{kWriteLeft5, kWriteLeft6, kWriteWidth5, kWriteWidth6, -1, -1}, kWriteStep},
    }};
    const Elements& e = kElements[static_cast<std::size_t>(bar)];
    const float factor = toSize / fromSize;
    for (int element : e.scaled)
        if (element >= 0) g[static_cast<std::size_t>(element)] *= factor;
    g[static_cast<std::size_t>(e.step)] = barStepSize(fullSize, divisor);
}

int countCorrectSlots(const SlotRunState& state, int questionCount) {
    int count = 0;
    for (int h = 1; h <= questionCount && h < kSlotArraySize; ++h) {
        const std::int16_t chosen = state.chosenOptionPosition[h];
        if (chosen == state.correctOptionPosition[h] && chosen != -1) ++count;
    }
    return count;
}

AnswerBarStep stepAnswerBar(BarGeometry& g, std::int16_t& barStepCount, int currentPosition,
                            int mandatoryCount, int correctCount) {
    AnswerBarStep result;
    // 1. Every request counts, also one that makes no step.
    barStepCount = wrap16(static_cast<long long>(barStepCount) + 1);
    if (barStepCount > currentPosition) return result;
    result.made = true;
    // 2. The strips appear from the mandatory position on; the geometry changes in any case.
    result.stripsVisible = currentPosition >= mandatoryCount;
    // 3.-4. Green while the correct answers outnumber the green steps made.
    result.green = static_cast<float>(correctCount) > g[kAnswerGreenSteps];
    if (result.green) g[kAnswerGreenSteps] += 1.0f;
    // 5. Collapse a coloured strip that is shorter than the green step count.
    if (g[kRedHeight] < g[kAnswerGreenSteps]) {
        g[kRedTop] += g[kRedHeight];
        g[kRedHeight] = 0;
    }
    if (g[kGreenHeight] < g[kAnswerGreenSteps]) {
        g[kGreenTop] += g[kGreenHeight];
        g[kGreenHeight] = 0;
    }
    const float step = g[kAnswerStep];
    // 6. The green strip grows upward.
    g[kGreenTop] -= step;
    g[kGreenHeight] += step;
    // 7. The white strip shrinks from its bottom edge.
    g[kWhiteHeight] -= step;
    result.whiteHeightSet = g[kWhiteHeight] >= 0;
    // 8. A red step: the green strip gives its step back (it has only moved up) and the red
    // strip grows upward.
    if (!result.green) {
        g[kGreenHeight] -= step;
        g[kRedTop] -= step;
        g[kRedHeight] += step;
    }
    return result;
}

bool resetTimeBar(BarGeometry& g, std::int16_t testTimeLimitMin, float clientHeight,
                  const TimeStripRatios& ratios, int timeLimitSeconds) {
    if (testTimeLimitMin > 0) return false;
    g[kTimeTop0] = clientHeight / ratios.top0;
    g[kTimeTop1] = clientHeight / ratios.top1;
    g[kTimeHeight0] = clientHeight / ratios.height0;
    g[kTimeHeight1] = clientHeight / ratios.height1;
    g[kTimeSteps] = 0;
    g[kTimeStep] = barStepSize(clientHeight / ratios.height0, timeLimitSeconds);
    return true;
}

bool timeBarVisible(std::int16_t showTimeBar, int timeLimitSeconds) {
    return showTimeBar >= 1 && timeLimitSeconds >= 3;
}

bool stepTimeBar(BarGeometry& g, int timeLimitSeconds) {
    if (g[kTimeSteps] > static_cast<float>(timeLimitSeconds - 1)) return false;
    const float step = g[kTimeStep];
    g[kTimeSteps] += 1.0f;
    g[kTimeTop1] -= step;
    g[kTimeHeight0] -= step;
    if (g[kTimeHeight0] < 1) g[kTimeHeight0] = 0;
    g[kTimeHeight1] += step;
    return true;
}

bool stepWriteProgressBar(BarGeometry& g, int timeLimitSeconds) {
    if (g[kWriteSteps] > static_cast<float>(timeLimitSeconds - 1)) return false;
    const float step = g[kWriteStep];
    g[kWriteSteps] += 1.0f;
    g[kWriteLeft5] += step;
    g[kWriteWidth5] -= step;
    if (g[kWriteWidth5] < 1) g[kWriteWidth5] = 0;
    g[kWriteWidth6] += step;
    return true;
}

}  // namespace core
