// The weighted percentage of success, the evaluate-button decisions and the verbal grade.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/run_state.h"
#include "engine/core/settings.h"

namespace core {

// What the score reads.
struct ScoreInputs {
    std::uint8_t orderOffset = 0;
    std::uint8_t orderStride = 1;
    int questionCount = 0;
    std::int16_t currentPosition = 0;
    std::uint8_t mandatoryCount = 5;
    std::span<const double> weights;  // QuestionWeight by slot (index 0 unused); missing -> 0
    const SlotRunState* runState = nullptr;  // chosen/correct option positions and hint use
    std::int16_t hintPenaltyPercent = 0;
};

// The ScorePercent over max(currentPosition, mandatoryCount) positions; nullopt when
// currentPosition < 1 (nothing changes). A weight total of 0 gives 0; a quotient outside the
// signed 16-bit range is clamped to it.
std::optional<std::int16_t> computeScore(const ScoreInputs& in);

// What ComputeScore makes the window do.
struct ScoreOutcome {
    bool computed = false;             // false: currentPosition < 1, nothing changes at all
    std::int16_t scorePercent = 0;     // the new ScorePercent
    bool answerBarStepped = false;     // the new AnswerBarStepped flag
    bool stepAnswerBar = false;        // run StepAnswerBar
    bool showGradeBoxes = false;       // Text_Dru(2) and Text_Dru(3) visible (else hidden)
    bool showMessage25 = false;        // below the mandatory count, on a pupil's request
    bool showPercentAndGrade = false;  // Text_Dru(2) = percentText, then ShowVerbalGrade
    bool lockAnswers = false;          // LockAnswerOptions
};

// ComputeScore: mode 0 the evaluate button, 1 the end-of-run write.
ScoreOutcome evaluateScore(const ScoreInputs& in, std::uint8_t mode, const TestSettings& settings,
                           bool answerBarStepped, std::int16_t chosenAtCurrentSlot);

// The percent text: the number text and "%" (" 85%", "-4%").
QString percentText(std::int16_t scorePercent);

// The label of the grade for a percentage (every level visited, the last replacement wins).
QString verbalGrade(std::int16_t scorePercent, const GradingScale& scale);

// Level 0: threshold 0, "Слаб (2.00)"; nothing else touched.
void setDefaultGrade(GradingScale& scale);

}  // namespace core
