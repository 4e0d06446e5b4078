/*
 * Checks how a run's question order and option order are drawn from a random source.
 * buildQuestionOrder takes draws from a RandomSource to fill a RunOrder with an offset, a stride
 * and, when options are shuffled, an option order string. resolveSlot then maps each shown
 * position to a question slot from those values. ScriptedRandom lets a test choose every draw and
 * count how many were used, pinning the exact number and order of draws. Seeded engines check
 * permutation properties over many runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "engine/core/orders.h"

namespace {

using core::RunOrder;
using core::TestSettings;

// Hands out scripted r values in order and counts what was taken.
struct ScriptedRandom {
    // Values are returned in order; a draw past the end fails the test and returns 0.
    std::vector<double> values;
    std::size_t taken = 0;

    double operator()() {
        if (taken >= values.size()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0.0;
        }
        return values[taken++];
    }
};

// An r that gives the ten-draw v (1..10), and one that gives the hundred-draw h (1..100).
double ten(int v) {
    // Centre of the v-th tenth of [0,1), so tenDraw returns v. For example, ten(3) = 0.25 gives
    // floor(2.5) + 1 = 3.
    return (v - 1) / 10.0 + 0.05;
}
double hundred(int h) {
    // Centre of the h-th hundredth, so hundred(8) = 0.075 gives floor(7.5) + 1 = 8.
    return (h - 1) / 100.0 + 0.005;
}

// The slot shown at each position from 1 to questionCount for a built order.
std::vector<int> slotsOf(const RunOrder& order, int questionCount, std::int16_t startQuestion,
                         std::int16_t randomOrder) {
    std::vector<int> seen;
    for (int p = 1; p <= questionCount; ++p)
        seen.push_back(core::resolveSlot(static_cast<std::int16_t>(p), order.stride, order.offset,
                                         questionCount, startQuestion, randomOrder));
    return seen;
}

// True when the slots are exactly 1 to n, once each. It takes a copy, so sorting leaves the
// caller's vector alone.
bool isPermutation(std::vector<int> seen) {
    std::sort(seen.begin(), seen.end());
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (seen[i] != static_cast<int>(i) + 1) return false;
    return true;
}

std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// 0.0999 gives 1 for the ten-draw and 10 for the hundred-draw. A value just under 1 never reaches
// 11 or 101.
TEST(Orders, DrawsTakeTheIntegerPartOfTheScaledValuePlusOne) {
    const struct {
        double r;
        int ten, hundred;
    } cases[] = {
        {0.0, 1, 1}, {0.0999, 1, 10}, {0.1, 2, 11}, {0.5, 6, 51}, {0.999999, 10, 100},
    };
    for (const auto& c : cases) {
        const core::RandomSource source = [&] { return c.r; };
        EXPECT_EQ(core::tenDraw(source), c.ten) << c.r;
        EXPECT_EQ(core::hundredDraw(source), c.hundred) << c.r;
    }
}

// Two scripted draws are used even without random order. With 30 questions, start 40 wraps to 40
// mod 30 = 10.
TEST(Orders, QuestionOrderFromStartQuestionAndScriptedDraws) {
    const struct {
        const char* name;
        std::int16_t randomOrder, startQuestion;
        std::vector<double> draws;  // discards, then offset and stride draws
        std::vector<int> expected;
    } cases[] = {
        {"sequential", 0, 1, {ten(1), ten(9)}, range(1, 30)},
        {"start 5", 0, 5, {ten(1), ten(9)}, concat(range(5, 30), range(1, 4))},
        {"start 40", 0, 40, {ten(1), ten(9)}, concat(range(10, 30), range(1, 9))},
        // The offset and stride draws are still made, then replaced by the start question.
        {"start 5 random",
         1,
         5,
         {ten(1), ten(9), ten(4), ten(5)},
         concat(range(5, 30), range(1, 4))},
    };
    for (const auto& c : cases) {
        TestSettings settings;
        settings[core::RandomQuestionOrder] = c.randomOrder;
        settings[core::StartQuestion] = c.startQuestion;
        ScriptedRandom script{c.draws};
        RunOrder order;
        // std::ref makes the source call this script object itself, so taken counts the draws the
        // build made.
        core::buildQuestionOrder(order, settings, 30, 4, std::ref(script));
        EXPECT_EQ(script.taken, c.draws.size()) << c.name;
        EXPECT_EQ(slotsOf(order, 30, c.startQuestion, c.randomOrder), c.expected) << c.name;
    }
}

// The slot is offset plus position times stride, wrapped into 1..30, with a multiple of 30 giving
// 30. Position 1 gives 7 + 11 = 18, position 3 gives 40, which wraps to 10, and position 13 gives
// 150, which is 30. Because 11 shares no factor with 30, every slot appears once.
TEST(Orders, OffsetSevenStrideElevenWithThirtyQuestions) {
    const struct {
        std::int16_t position, slot;
    } cases[] = {
        {1, 18}, {2, 29}, {3, 10}, {4, 21}, {5, 2}, {13, 30}, {30, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::resolveSlot(c.position, 11, 7, 30, 1, 1), c.slot) << c.position;
    EXPECT_EQ(core::slotAtPosition(13, 11, 7, 30), 30);
    RunOrder order;
    order.offset = 7;
    order.stride = 11;
    EXPECT_TRUE(isPermutation(slotsOf(order, 30, 1, 1)));
}

// Draws 1 discard, the offset (prime 2), then the candidate stride; when the candidate divides
// the question count a second stride draw gives 11, which none of the counts below is divisible by.
TEST(Orders, StrideDividingTheQuestionCountIsNeverAccepted) {
    // Each question count lists the primes it accepts. A prime that divides the count, such as 2,
    // 3 and 5 for 30 and 60, is redrawn.
    const struct {
        int questionCount;
        std::set<int> accepted;
    } cases[] = {
        {5, {2, 3, 7, 11, 13, 17, 19, 23, 29}},
        {7, {2, 3, 5, 11, 13, 17, 19, 23, 29}},
        {60, {7, 11, 13, 17, 19, 23, 29}},
        {30, {7, 11, 13, 17, 19, 23, 29}},
    };
    for (const auto& c : cases) {
        for (int v = 1; v <= 10; ++v) {
            // The ten-draw v picks kOrderPrimes[v], the primes 2 up to 29 for v from 1 to 10.
            const int candidate = core::kOrderPrimes[static_cast<std::size_t>(v)];
            ScriptedRandom script{{ten(1), ten(1), ten(1), ten(v), ten(5), ten(5)}};
            TestSettings settings;
            settings[core::RandomQuestionOrder] = 1;
            RunOrder order;
            core::buildQuestionOrder(order, settings, c.questionCount, 4, std::ref(script));
            const bool accepted = c.accepted.count(candidate) > 0;
            EXPECT_EQ(order.offset, 2);
            EXPECT_EQ(order.stride, accepted ? candidate : 11)
                << c.questionCount << " questions, candidate " << candidate;
            // An accepted candidate finishes after four draws; a rejected one needs the fifth
            // draw.
            EXPECT_EQ(script.taken, accepted ? 4u : 5u) << c.questionCount << " / " << candidate;
        }
    }
}

// With option shuffling on, every option draw comes before the offset and stride draws.
// Hundred-draws are taken modulo 5 for four options, and a remainder of 0 or a digit already
// placed is drawn again.
TEST(Orders, ExactDrawStructureWithOptionShuffle) {
    ScriptedRandom script{{
        ten(3), ten(10), ten(10), ten(10),  // k = 3, then three discarded ten-draws
        hundred(5),                         // 5 mod 5 = 0: rejected
        hundred(8),                         // 8 mod 5 = 3: takes 3
        hundred(13),                        // 3 again: rejected, already taken
        hundred(1),                         // takes 1
        hundred(99),                        // 99 mod 5 = 4: takes 4
        hundred(52),                        // 52 mod 5 = 2: takes 2
        ten(7),                             // offset: prime 17
        ten(6),                             // stride: prime 13, accepted for 30 questions
        0.5,                                // never drawn
    }};
    TestSettings settings;
    settings[core::ShuffleOptions] = 1;
    settings[core::RandomQuestionOrder] = 1;
    RunOrder order;
    core::buildQuestionOrder(order, settings, 30, 4, std::ref(script));
    EXPECT_EQ(order.optionOrder, QString("3142"));
    // Each placed digit is zeroed in optionDigitsLeft, so a complete order leaves all zeros.
    EXPECT_EQ(order.optionDigitsLeft, QString("0000"));
    EXPECT_EQ(order.offset, 17);
    EXPECT_EQ(order.stride, 13);
    // Four ten-draws, six hundred-draws and two order draws make twelve, leaving the final
    // scripted 0.5 unused.
    EXPECT_EQ(script.taken, 12u);
}

// Without shuffling, the order runs from 1 up to the count and no draw is taken.
TEST(Orders, OptionOrderWithoutShuffleIsTheIdentityAndDrawsNothing) {
    for (const auto& [count, expected] :
         {std::pair{4, "1234"}, std::pair{6, "123456"}, std::pair{2, "12"}}) {
        ScriptedRandom script;
        RunOrder order;
        core::shuffleOptionOrder(order, count, false, std::ref(script));
        EXPECT_EQ(order.optionOrder, QString(expected));
        EXPECT_EQ(script.taken, 0u);
    }
}

// With a fixed seed, 200 runs must produce both orders of two options and a full permutation for
// every count from 3 to 6.
TEST(Orders, ShuffledOptionOrdersArePermutationsAndBothTwoOptionOrdersOccur) {
    std::mt19937 engine(12345);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const core::RandomSource source = [&] { return uniform(engine); };
    std::set<QString> twoOptionOrders;
    for (int run = 0; run < 200; ++run) {
        RunOrder order;
        core::shuffleOptionOrder(order, 2, true, source);
        twoOptionOrders.insert(order.optionOrder);
        for (int count = 3; count <= 6; ++count) {
            core::shuffleOptionOrder(order, count, true, source);
            QString sorted = order.optionOrder;
            std::sort(sorted.begin(), sorted.end());
            // Sorting the digits must give 1 up to the count, so each option appears once.
            EXPECT_EQ(sorted, QString("123456").left(count)) << order.optionOrder.toStdString();
        }
    }
    EXPECT_EQ(twoOptionOrders, (std::set<QString>{"12", "21"}));
}

// takeOptionDigit returns the digit and puts '0' in its place. A digit already taken, '0' itself,
// or one past the count returns '0' and changes nothing.
TEST(Orders, TakeOptionDigitOverwritesATakenDigit) {
    QString left = "1234";
    EXPECT_EQ(core::takeOptionDigit(left, 4, '3'), QChar('3'));
    EXPECT_EQ(left, QString("1204"));
    EXPECT_EQ(core::takeOptionDigit(left, 4, '3'), QChar('0'));
    EXPECT_EQ(core::takeOptionDigit(left, 4, '0'), QChar('0'));
    EXPECT_EQ(core::takeOptionDigit(left, 4, '5'), QChar('0'));
    EXPECT_EQ(left, QString("1204"));
}

// Start questions past the count, above 256 and at the 16-bit maximum must still give a
// permutation for every count from 5 to 70.
TEST(Orders, EveryBuiltOrderIsAPermutation) {
    std::mt19937 engine(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const core::RandomSource source = [&] { return uniform(engine); };
    for (int questionCount = 5; questionCount <= 70; ++questionCount) {
        for (std::int16_t startQuestion : {1, 2, 37, 256, 300, 32767}) {
            TestSettings settings;
            settings[core::RandomQuestionOrder] = 1;
            settings[core::StartQuestion] = startQuestion;
            RunOrder order;
            core::buildQuestionOrder(order, settings, questionCount, 4, source);
            EXPECT_TRUE(isPermutation(slotsOf(order, questionCount, startQuestion, 1)))
                << questionCount << " questions, start " << startQuestion;
        }
    }
}

TEST(Orders, StartQuestionAbove256ClampsTheOffsetToAByte) {
    TestSettings settings;
    settings[core::StartQuestion] = 300;
    ScriptedRandom script{{ten(1), ten(1)}};
    RunOrder order;
    core::buildQuestionOrder(order, settings, 30, 4, std::ref(script));
    // The start question fills the offset only up to one byte's maximum, 255, and stride 1 keeps
    // the order sequential.
    EXPECT_EQ(order.offset, 255);
    EXPECT_EQ(order.stride, 1);
    // 255 mod 30 = 15: position 1 shows slot 16.
    EXPECT_EQ(slotsOf(order, 30, 300, 0), concat(range(16, 30), range(1, 15)));
}

}  // namespace
