/*
 * Maps the test-setting enum values to their spelled names and back, through one fixed table
 * searched in both directions.
 */
#include "settings.h"

#include <cstring>
#include <utility>

namespace core {

namespace {
// The table names 30 of the 71 indexes. The other indexes (20..29, 37, 39 and 42..70) have no
// entry, so lookups return -1 or nullptr for them.
constexpr std::pair<int, const char*> kNames[] = {
    {RandomQuestionOrder, "RandomQuestionOrder"},
    {ShuffleOptions, "ShuffleOptions"},
    {AllowGoBack, "AllowGoBack"},
    {ShowCurrentGrade, "ShowCurrentGrade"},
    {ShowCorrectAnswer, "ShowCorrectAnswer"},
    {TrainingMode, "TrainingMode"},
    {AllowSkip, "AllowSkip"},
    {UsePenaltyHold, "UsePenaltyHold"},
    {AutoFinishAtMandatory, "AutoFinishAtMandatory"},
    {ShowTimeText, "ShowTimeText"},
    {ShowQuestionWeight, "ShowQuestionWeight"},
    {ShowHelpMaterial, "ShowHelpMaterial"},
    {AllowCopyText, "AllowCopyText"},
    {ShowTimeBar, "ShowTimeBar"},
    {CountdownDisplay, "CountdownDisplay"},
    {ShowAnswerBar, "ShowAnswerBar"},
    {AllowAppearanceEditor, "AllowAppearanceEditor"},
    {RevealExplanationPicture, "RevealExplanationPicture"},
    {RequireRegistration, "RequireRegistration"},
    {AllowHint, "AllowHint"},
    {StartQuestion, "StartQuestion"},
    {MandatoryQuestions, "MandatoryQuestions"},
    {ResultFileNumber, "ResultFileNumber"},
    {QuestionTimeLimitMin, "QuestionTimeLimitMin"},
    {TestTimeLimitMin, "TestTimeLimitMin"},
    {PenaltySecondsPerQuestion, "PenaltySecondsPerQuestion"},
    {ResultFileKind, "ResultFileKind"},
    {MinRunInterval, "MinRunInterval"},
    {OptionLabelStyle, "OptionLabelStyle"},
    {HintPenaltyPercent, "HintPenaltyPercent"},
};
}  // namespace

int settingIndexByName(const char* name) {
    // A linear search with strcmp, so name must point to a terminated string. The first matching
    // entry wins.
    for (const auto& [index, text] : kNames)
        if (std::strcmp(text, name) == 0) return index;
    return -1;
}

// An index with no entry in the table returns nullptr.
const char* settingName(int index) {
    for (const auto& [i, text] : kNames)
        if (i == index) return text;
    return nullptr;
}

}  // namespace core
