// The run state the main window keeps for the whole program run.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace core {

constexpr int kMaxSlot = 70;
constexpr int kSlotArraySize = kMaxSlot + 1;

// Per-slot arrays, indexed by question slot 0..70.
struct SlotRunState {
    std::array<std::int16_t, kSlotArraySize> chosenOptionPosition{};  // -1 not shown, 0 shown, 1..n
    std::array<std::int16_t, kSlotArraySize> correctOptionPosition{};  // -1 until shown
    std::array<std::uint8_t, kSlotArraySize> hintUsed{};
    std::array<QString, kSlotArraySize> aidFlags;         // five characters "0"/"1"/"2"
    std::array<std::uint8_t, kSlotArraySize> attempts{};  // saturates at 255
    std::array<std::int16_t, kSlotArraySize> secondsSpent{};
};

struct RunCounters {
    std::int16_t barStepCount = 0;
    std::int16_t penaltyStart = 0;
    std::int16_t currentPosition = 0;
    std::int16_t maxPosition = 0;
    std::int16_t currentSlot = 0;
    std::int16_t scorePercent = 0;
};

// The pupil's entries as registration froze them. The result file's start line and question
// lines are written from these, never read back from the boxes, which only show them.
struct RegistrationTexts {
    QString klass;   // the class: item 0 of klas(1)
    QString number;  // the number in class: item 0 of klas(0)
    QString name;    // the name: the text of Text_Dru(0)
};

// The question and option orders of the run.
struct RunOrder {
    std::uint8_t offset = 0;   // OrderOffset
    std::uint8_t stride = 1;   // OrderStride
    QString optionOrder;       // OptionOrder, e.g. "3142"
    QString optionDigitsLeft;  // OptionDigitsLeft, the shuffle's work text, e.g. "0000"
};

// The verbal grading scale: level 0 built in, levels 1..gradeCount from the configuration file.
struct GradingScale {
    std::array<std::uint8_t, 16> thresholds{};
    std::array<QString, 16> labels;
    std::uint8_t gradeCount = 0;
};

}  // namespace core
