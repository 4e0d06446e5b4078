/*
 * Decides whether a question that was already answered and is being revisited keeps its options
 * fixed while grades, answers or explanations are being revealed. The settings overload only
 * forwards the three mode values.
 */
#include "engine/core/answer_lock.h"

namespace core {

bool answerOptionsLocked(std::int16_t showCurrentGrade, std::int16_t showCorrectAnswer,
                         std::int16_t trainingMode, std::int16_t currentPosition,
                         std::int16_t maxPosition, std::int16_t chosenOptionPosition) {
    const bool revealingMode = showCurrentGrade > 0 || showCorrectAnswer > 0 || trainingMode > 0;
    if (!revealingMode) return false;
    // At or past maxPosition the question is the newest one, so it stays open even when answered.
    // For example, position 3 of 5 with option 2 chosen locks, while 5 of 5 does not.
    if (currentPosition >= maxPosition) return false;
    if (chosenOptionPosition <= 0) return false;
    return true;
}

bool answerOptionsLocked(const TestSettings& settings, std::int16_t currentPosition,
                         std::int16_t maxPosition, std::int16_t chosenOptionPosition) {
    return answerOptionsLocked(settings.get(ShowCurrentGrade), settings.get(ShowCorrectAnswer),
                               settings.get(TrainingMode), currentPosition, maxPosition,
                               chosenOptionPosition);
}

}  // namespace core
