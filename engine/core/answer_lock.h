// Whether the shown question's options may still be changed after a move.
#pragma once

#include <cstdint>

#include "engine/core/settings.h"

namespace core {

// True to lock (LockAnswerOptions), false to unlock: locked only when a revealing mode is on
// (ShowCurrentGrade, ShowCorrectAnswer or TrainingMode > 0), the question is not the newest one
// reached (currentPosition < maxPosition) and it is answered (chosenOptionPosition > 0).
bool answerOptionsLocked(std::int16_t showCurrentGrade, std::int16_t showCorrectAnswer,
                         std::int16_t trainingMode, std::int16_t currentPosition,
                         std::int16_t maxPosition, std::int16_t chosenOptionPosition);

// The same, reading the three modes from the settings.
bool answerOptionsLocked(const TestSettings& settings, std::int16_t currentPosition,
                         std::int16_t maxPosition, std::int16_t chosenOptionPosition);

}  // namespace core
