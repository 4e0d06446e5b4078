/*
 * Checks core::answerOptionsLocked against one table, running each case through both overloads.
 * The table expects a lock only where ShowCurrentGrade, ShowCorrectAnswer or TrainingMode is
 * positive, the position is below MaxPosition and the chosen option is above zero. Negative
 * settings count as off, and a position past MaxPosition counts as the newest question.
 */
#include <gtest/gtest.h>

#include "engine/core/answer_lock.h"

namespace {

TEST(AnswerLock, LocksOnlyAnAnsweredEarlierQuestionWhileARevealingModeIsOn) {
    const struct {
        std::int16_t grade, correct, training, position, maxPosition, chosen;
        bool locked;
    } cases[] = {
        {0, 0, 0, 2, 5, 3, false},    // no revealing mode
        {-1, -5, 0, 2, 5, 3, false},  // negative settings are off
        {1, 0, 0, 2, 5, 3, true},     // ShowCurrentGrade
        {0, 1, 0, 2, 5, 3, true},     // ShowCorrectAnswer
        {0, 0, 1, 2, 5, 3, true},     // TrainingMode
        {1, 1, 1, 5, 5, 3, false},    // the newest question reached
        {1, 0, 0, 6, 5, 3, false},    // beyond MaxPosition counts as newest
        {1, 0, 0, 2, 5, 0, false},    // shown, unanswered
        {1, 0, 0, 2, 5, -1, false},   // never shown
        {0, 1, 0, 1, 2, 1, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::answerOptionsLocked(c.grade, c.correct, c.training, c.position,
                                            c.maxPosition, c.chosen),
                  c.locked)
            << c.grade << "/" << c.correct << "/" << c.training << " at " << c.position << " of "
            << c.maxPosition << ", chosen " << c.chosen;
        // The same case again, now through TestSettings with only the three revealing entries set,
        // so the settings overload must agree with the one given the values directly.
        core::TestSettings settings;
        settings[core::ShowCurrentGrade] = c.grade;
        settings[core::ShowCorrectAnswer] = c.correct;
        settings[core::TrainingMode] = c.training;
        EXPECT_EQ(core::answerOptionsLocked(settings, c.position, c.maxPosition, c.chosen),
                  c.locked);
    }
}

}  // namespace
