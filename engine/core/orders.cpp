/*
 * Derives the run's option and question orders from a stream of random values in [0, 1).
 * buildQuestionOrder discards a drawn number of ten-draws, shuffles the options through
 * shuffleOptionOrder and takeOptionDigit, then draws the offset and stride or applies
 * StartQuestion. slotAtPosition and resolveSlot later map a position to a slot from the stored
 * stride and offset. Every result depends on the number and order of the draws, so reordering any
 * call changes the run produced by the same seed.
 */
#include "engine/core/orders.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/numbers.h"

namespace core {

namespace {

int draw(const RandomSource& random, double factor) {
    // An empty RandomSource counts as r = 0, so every draw gives 1.
    const double r = random ? random() : 0.0;
    // With factor 10 and r = 0.95, floor(10.5) gives 10; fabs matters only for negative values.
    return static_cast<int>(std::fabs(std::floor(factor * r + 1.0)));
}

std::uint8_t drawPrime(const RandomSource& random) {
    // A ten-draw of 1..10 is unchanged by mod 12, so only indexes 1..10 (primes 2 to 29) are ever
    // used.
    return kOrderPrimes[static_cast<std::size_t>(tenDraw(random) % 12)];
}

}  // namespace

int tenDraw(const RandomSource& random) {
    return draw(random, 10.0);
}

int hundredDraw(const RandomSource& random) {
    return draw(random, 100.0);
}

QChar takeOptionDigit(QString& digitsLeft, int optionCount, QChar digit) {
    const int count = std::min<int>(optionCount, static_cast<int>(digitsLeft.size()));
    for (int i = 0; i < count; ++i) {
        if (digitsLeft[i] == digit) {
            digitsLeft[i] = QLatin1Char('0');
            return digit;
        }
    }
    return QLatin1Char('0');
}

void shuffleOptionOrder(RunOrder& order, int optionCount, bool shuffle,
                        const RandomSource& random) {
    // Clamped because only the digits 1 to 9 are available.
    optionCount = std::clamp(optionCount, 0, 9);
    order.optionDigitsLeft = QStringLiteral("123456789").left(optionCount);
    if (!shuffle) {
        order.optionOrder = order.optionDigitsLeft;
        return;
    }
    order.optionOrder.clear();
    int taken = 0;
    while (taken < optionCount) {
        // With 4 options a draw of 37 gives 37 mod 5 = 2, taking '2'. A 0, or a digit already
        // replaced by '0', comes back as '0' and is drawn again.
        const int d = hundredDraw(random) % (optionCount + 1);
        const QChar digit = QChar(u'0' + d);
        const QChar result = takeOptionDigit(order.optionDigitsLeft, optionCount, digit);
        if (result != QLatin1Char('0')) {
            order.optionOrder.append(result);
            ++taken;
        }
    }
}

void buildQuestionOrder(RunOrder& order, const TestSettings& settings, int questionCount,
                        int optionCount, const RandomSource& random) {
    // One draw sets how many more are thrown away, 1 to 10, before the shuffle uses the generator.
    const int discarded = tenDraw(random);
    for (int i = 0; i < discarded; ++i) tenDraw(random);

    shuffleOptionOrder(order, optionCount, settings.get(ShuffleOptions) != 0, random);

    if (settings.get(RandomQuestionOrder) != 0) {
        // The offset is a prime from 2 to 29.
        order.offset = drawPrime(random);
        // Every question count of 1..70 has a drawable prime that does not divide it; a count
        // below 1 (never given by the header) would loop for ever and keeps the stride 1.
        int stride = questionCount > 0 ? questionCount : 1;
        while (questionCount > 0 && questionCount % stride == 0) stride = drawPrime(random);
        // For 30 questions the stride starts at 30 and is redrawn while it divides 30: 2, 3 and 5
        // are rejected, while 7 is kept.
        order.stride = static_cast<std::uint8_t>(stride);
    } else {
        order.offset = 0;
        order.stride = 1;
    }

    const int startQuestion = settings.get(StartQuestion);
    // StartQuestion overrides any random order: start 5 gives offset 4 and stride 1, so position 1
    // maps to slot 5.
    if (startQuestion > 1) {
        order.offset = static_cast<std::uint8_t>(std::min(startQuestion - 1, kMaxOrderOffset));
        order.stride = 1;
    }
}

std::int16_t slotAtPosition(std::int16_t position, std::uint8_t stride, std::uint8_t offset,
                            int questionCount) {
    // A count of zero or below returns the position unchanged and so avoids the modulo by zero.
    if (questionCount <= 0) return position;
    // Both the product and the sum wrap to 16 bits before the modulo; C++ % truncates toward zero,
    // so a negative sum gives a negative slot.
    const std::int16_t product = wrap16(static_cast<long long>(stride) * position);
    const std::int16_t sum = wrap16(static_cast<long long>(product) + offset);
    const std::int16_t slot = static_cast<std::int16_t>(sum % questionCount);
    // Stride 7, offset 3, 30 questions: position 4 gives 31 mod 30 = 1. A remainder of 0 maps to
    // the last slot, so stride 1 and offset 29 send position 1 to slot 30.
    return slot == 0 ? static_cast<std::int16_t>(questionCount) : slot;
}

std::int16_t resolveSlot(std::int16_t position, std::uint8_t stride, std::uint8_t offset,
                         int questionCount, std::int16_t startQuestion, std::int16_t randomOrder) {
    // The order rule applies only with a StartQuestion of 2 or more or a non-zero random-order
    // flag; otherwise position and slot are the same.
    if (startQuestion >= 2 || randomOrder != 0)
        return slotAtPosition(position, stride, offset, questionCount);
    return position;
}

}  // namespace core
