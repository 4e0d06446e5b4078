/*
 * Computes the weighted success percentage, turns it into the evaluate-button decisions and maps
 * it to a verbal grade label. computeScore walks the positions of the question order from 1. It
 * maps each position to a slot through slotAtPosition and adds that slot's weight to the total. It
 * adds points only for correct choices, reduced by any hint penalty. evaluateScore wraps the score
 * with the window flags, and percentText and verbalGrade format a score for display.
 */
#include "engine/core/scoring.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/numbers.h"
#include "engine/core/orders.h"

namespace core {

namespace {

double weightOf(const ScoreInputs& in, int slot) {
    // A slot outside the span's range, negative included, weighs 0.
    if (slot < 0 || static_cast<std::size_t>(slot) >= in.weights.size()) return 0.0;
    return in.weights[static_cast<std::size_t>(slot)];
}

std::int16_t clampTo16(double value) {
    // A NaN is caught first, because clamping it and casting the result to an integer would not
    // give a usable value.
    if (std::isnan(value)) return 0;
    const double low = std::numeric_limits<std::int16_t>::min();
    const double high = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(value, low, high));
}

}  // namespace

std::optional<std::int16_t> computeScore(const ScoreInputs& in) {
    if (in.currentPosition < 1) return std::nullopt;
    // Unanswered mandatory positions still count in the total. Example: position 3 with 5
    // mandatory questions sums the weights of positions 1..5.
    const int counted = std::max<int>(in.currentPosition, in.mandatoryCount);

    double weightTotal = 0.0;
    double points = 0.0;
    for (int p = 1; p <= counted; ++p) {
        const int slot = slotAtPosition(static_cast<std::int16_t>(p), in.orderStride,
                                        in.orderOffset, in.questionCount);
        const double weight = weightOf(in, slot);
        weightTotal += weight;
        // The weight is already in the total, so a skipped slot lowers the percentage.
        if (in.runState == nullptr || slot < 0 || slot >= kSlotArraySize) continue;
        const auto index = static_cast<std::size_t>(slot);
        const std::int16_t chosen = in.runState->chosenOptionPosition[index];
        if (chosen == -1) continue;
        if (chosen != in.runState->correctOptionPosition[index]) continue;
        // Example: weight 2, a hint used and a penalty of 25 give 2 × (1 − 0.25) = 1.5 points.
        const double term =
            toSingle(weight * (1.0 - in.runState->hintUsed[index] * 0.01 * in.hintPenaltyPercent));
        points = toSingle(points + term);
    }

    if (weightTotal == 0.0) return std::int16_t{0};
    // Example: 3 points over a total weight of 4 gives 75.0, and the floor makes it 75.
    const double quotient = toSingle(points * 100.0) / weightTotal;
    return clampTo16(std::floor(quotient));
}

ScoreOutcome evaluateScore(const ScoreInputs& in, std::uint8_t mode, const TestSettings& settings,
                           bool answerBarStepped, std::int16_t chosenAtCurrentSlot) {
    ScoreOutcome out;
    const std::optional<std::int16_t> score = computeScore(in);
    if (!score) {
        out.answerBarStepped = answerBarStepped;
        return out;
    }
    out.computed = true;
    out.scorePercent = *score;
    // The answer bar steps only once per run; after that the flag stays true.
    if (!answerBarStepped && settings.get(ShowAnswerBar) > 0) {
        out.answerBarStepped = true;
        out.stepAnswerBar = true;
    }
    out.showGradeBoxes = settings.get(ShowCurrentGrade) > 0;
    // The message appears only for the evaluate button (mode 0), not for the end-of-run write.
    out.showMessage25 = in.currentPosition < in.mandatoryCount && mode == 0;
    out.showPercentAndGrade = in.currentPosition >= in.mandatoryCount;
    out.lockAnswers = chosenAtCurrentSlot > 0;
    return out;
}

QString percentText(std::int16_t scorePercent) {
    return numberText(static_cast<long long>(scorePercent)) + QStringLiteral("%");
}

QString verbalGrade(std::int16_t scorePercent, const GradingScale& scale) {
    // The top level is capped at 15, the last index of labels.
    const int top = std::min<int>(scale.gradeCount, static_cast<int>(scale.labels.size()) - 1);
    QString label = scale.labels[static_cast<std::size_t>(top)];
    // The loop goes from the top level down, and every threshold above the score moves the label
    // one level lower. Example: thresholds 50 and 80, a grade count of 2 and a score of 60: at a =
    // 2, 60 < 80 gives label 1; at a = 1, 60 is not below 50, so label 1 stays.
    for (int a = top; a >= 1; --a) {
        if (scorePercent < static_cast<int>(scale.thresholds[static_cast<std::size_t>(a)]))
            label = scale.labels[static_cast<std::size_t>(a - 1)];
    }
    return label;
}

void setDefaultGrade(GradingScale& scale) {
    scale.labels[0] = QStringLiteral("Слаб (2.00)");
    // Only level 0 is written, and gradeCount is left as it is.
    scale.thresholds[0] = 0;
}

}  // namespace core
