// The run's question and option orders: the draws, the option shuffle and the slot rule.
#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/run_state.h"
#include "engine/core/settings.h"

namespace core {

// The next value r of the pseudo-random generator, 0 <= r < 1.
using RandomSource = std::function<double()>;

// The primes the order draws index (1..10 only are ever drawn).
constexpr std::array<std::uint8_t, 12> kOrderPrimes = {1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};

// The largest offset a byte holds; a StartQuestion above 256 is clamped to it.
constexpr int kMaxOrderOffset = 255;

// Integer part of 10 * r + 1, made absolute: 1..10.
int tenDraw(const RandomSource& random);

// Integer part of 100 * r + 1, made absolute: 1..100.
int hundredDraw(const RandomSource& random);

// Takes `digit` from the first `optionCount` characters of `digitsLeft` (the place becomes "0")
// and returns it; returns '0' when the digit no longer stands there.
QChar takeOptionDigit(QString& digitsLeft, int optionCount, QChar digit);

// Sets order.optionDigitsLeft and order.optionOrder: the identity order when `shuffle` is false
// (no draw), else hundred-draws mod (optionCount + 1) with rejection of 0 and taken digits.
void shuffleOptionOrder(RunOrder& order, int optionCount, bool shuffle, const RandomSource& random);

// Builds the run's orders after the generator has been reseeded: 1 + k discarded ten-draws, the
// option shuffle, the offset and stride draws (RandomQuestionOrder), then StartQuestion.
void buildQuestionOrder(RunOrder& order, const TestSettings& settings, int questionCount,
                        int optionCount, const RandomSource& random);

// The slot of `position` by (stride * position + offset) Mod questionCount, 0 -> questionCount, in
// signed 16-bit arithmetic; the position itself when startQuestion < 2 and randomOrder == 0.
std::int16_t resolveSlot(std::int16_t position, std::uint8_t stride, std::uint8_t offset,
                         int questionCount, std::int16_t startQuestion, std::int16_t randomOrder);

// The order rule itself, whatever the order mode (used by the score and the reveal effect).
std::int16_t slotAtPosition(std::int16_t position, std::uint8_t stride, std::uint8_t offset,
                            int questionCount);

}  // namespace core
