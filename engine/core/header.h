// The test header as start-up turns it into the window's state: the clamped question and option
// counts, the caption, the file names, the option frame's height and the time limit.
#pragma once

#include <QString>
#include <cstdint>

namespace core {

// The version shown in the caption.
inline constexpr char kCaptionVersion[] = "1.27";

// A number read from the content bank stored as a byte: rounded half to even, then held in
// 0..255 (a value outside that range is clamped into it first).
std::uint8_t headerByte(double value);

// QuestionCount: the byte, above 70 becomes 70, then below 5 becomes 5.
std::uint8_t clampQuestionCount(double headerValue);
// OptionCount: the byte, above 6 becomes 6, then below 2 becomes 2.
std::uint8_t clampOptionCount(double headerValue);

// The window caption at start-up: the title, "Версия " and the version, with nothing between.
QString startCaption(const QString& headerTitle);

// "\TEST\" + code + ".CFG" and "\TEST\" + code + ".0AS" (the program's own path form).
QString configFilePathFor(const QString& testCode);
QString runMarkerPathFor(const QString& testCode);

// The option frame's height in twips: the design spacing of the option boxes times the count.
constexpr int kOptionSpacingTwips = 650;
constexpr int optionFrameHeightTwips(int optionCount) {
    return kOptionSpacingTwips * optionCount;
}

// A minute limit in seconds, as a signed 16-bit product; above 546 minutes the limit is 546.
std::int16_t limitSeconds(std::int16_t minutes);

// TimeLimitSeconds in signed 16-bit arithmetic: 1; the question limit x 60 when it is above 0;
// the whole-test limit x 60 when that is above 0 (it wins). Minutes above 546 count as 546.
std::int16_t TimeLimitSeconds(std::int16_t questionTimeLimitMin, std::int16_t testTimeLimitMin);

}  // namespace core
