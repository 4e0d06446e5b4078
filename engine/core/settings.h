// The 71 test settings read from the configuration file (records 1..70 fill indexes 0..69).
#pragma once

#include <array>
#include <cstdint>

namespace core {

enum Setting : int {
    RandomQuestionOrder = 0,
    ShuffleOptions = 1,
    AllowGoBack = 2,
    ShowCurrentGrade = 3,
    ShowCorrectAnswer = 4,
    TrainingMode = 5,
    AllowSkip = 6,
    UsePenaltyHold = 7,
    AutoFinishAtMandatory = 8,
    ShowTimeText = 9,
    ShowQuestionWeight = 10,
    ShowHelpMaterial = 11,
    AllowCopyText = 12,
    ShowTimeBar = 13,
    CountdownDisplay = 14,
    ShowAnswerBar = 15,
    AllowAppearanceEditor = 16,
    RevealExplanationPicture = 17,
    RequireRegistration = 18,
    AllowHint = 19,
    StartQuestion = 30,
    MandatoryQuestions = 31,
    ResultFileNumber = 32,
    QuestionTimeLimitMin = 33,
    TestTimeLimitMin = 34,
    PenaltySecondsPerQuestion = 35,
    ResultFileKind = 36,
    MinRunInterval = 38,
    OptionLabelStyle = 40,
    HintPenaltyPercent = 41,
};

constexpr int kSettingCount = 71;

struct TestSettings {
    std::array<std::int16_t, kSettingCount> values{};  // all 0 when the program starts

    std::int16_t operator[](int index) const { return values.at(static_cast<std::size_t>(index)); }
    std::int16_t& operator[](int index) { return values.at(static_cast<std::size_t>(index)); }
    std::int16_t get(Setting s) const { return (*this)[s]; }
};

// The time limits (QuestionTimeLimitMin, TestTimeLimitMin) are counted in signed 16-bit seconds;
// 546 minutes (32760 s) is the largest that fits, and a larger setting counts as 546 wherever a
// limit is used (the clock's end rule and prompt, the bars and the time text), so that a teacher's
// "practically no limit" never wraps to a negative limit.
constexpr std::int16_t kMaxLimitMinutes = 546;
constexpr std::int16_t limitMinutes(std::int16_t minutes) {
    return minutes > kMaxLimitMinutes ? kMaxLimitMinutes : minutes;
}

// A setting's name as write-config and the tests spell it ("AllowGoBack"); -1 when unknown.
int settingIndexByName(const char* name);
const char* settingName(int index);  // nullptr for an index without a name

}  // namespace core
