// The reveal orders: the tile look-up and the built-in effects against their rules.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "content/bank.h"
#include "content/reveal.h"

namespace {

using content::Bank;
using content::List;

using Place = std::pair<int, int>;   // (row, column)
using Steps = std::array<int, 100>;  // the step of every tile

// Tiles number a 10 by 10 grid row by row: place (3, 7) is tile 37, so tiles run 0..99.
int tileOf(Place p) {
    return p.first * 10 + p.second;
}

// The steps of an effect from the places in the order they are drawn.
Steps stepsOf(const std::vector<Place>& order) {
    // Each tile gets the 1-based position at which it appears in the order. A tile that never
    // appears keeps 0, so an order missing a tile cannot equal a built-in permutation.
    Steps steps{};
    int step = 0;
    for (const Place& p : order) steps[tileOf(p)] = ++step;
    return steps;
}

// Reads rows 0..99 of the effect's list leniently, giving each tile's step in the same layout
// stepsOf produces.
Steps builtInSteps(int effect) {
    Steps steps{};
    for (int i = 0; i < 100; ++i) {
        steps[i] = int(content::readLenient(Bank::builtIn().row(List::RevealOrder, effect, i)));
    }
    return steps;
}

// Q: for m = 0 to 4, the places (0, m) .. (m, m), then (m, m - 1) .. (m, 0).
std::vector<Place> quadrantPattern() {
    // Each m adds 2m + 1 places, going down column m and then left along row m, so the pattern
    // fills the top-left 5 by 5 block in 1 + 3 + 5 + 7 + 9 = 25 steps.
    std::vector<Place> q;
    for (int m = 0; m <= 4; ++m) {
        for (int i = 0; i <= m; ++i) q.push_back({i, m});
        for (int j = m - 1; j >= 0; --j) q.push_back({m, j});
    }
    return q;
}

// Five triangular sweeps: the whole top row, then rows 1..4 narrowing inward, then columns 9..5,
// rows 9..5 and columns 0..3 in the same way. Together they add 10 + 20 + 25 + 25 + 20 = 100
// places.
std::vector<Place> effect2() {
    std::vector<Place> o;
    for (int c = 0; c <= 9; ++c) o.push_back({0, c});
    for (int r = 1; r <= 4; ++r)
        for (int c = r; c <= 9 - r; ++c) o.push_back({r, c});
    for (int c = 9; c >= 5; --c)
        for (int r = 10 - c; r <= c; ++r) o.push_back({r, c});
    for (int r = 9; r >= 5; --r)
        for (int c = 9 - r; c <= r - 1; ++c) o.push_back({r, c});
    for (int c = 0; c <= 3; ++c)
        for (int r = c + 1; r <= 8 - c; ++r) o.push_back({r, c});
    return o;
}

// The quadrant pattern is replayed four times: as is, mirrored left to right, then mapped into the
// bottom-right and bottom-left blocks, 25 places each.
std::vector<Place> effect3() {
    const std::vector<Place> q = quadrantPattern();
    std::vector<Place> o;
    for (const auto& [a, b] : q) o.push_back({a, b});
    for (const auto& [a, b] : q) o.push_back({a, 9 - b});
    for (const auto& [a, b] : q) o.push_back({9 - b, 9 - a});
    for (const auto& [a, b] : q) o.push_back({9 - b, a});
    return o;
}

// The pattern is mapped so that each quadrant starts next to the centre: the first place (0, 0)
// becomes (4, 4), tile 44.
std::vector<Place> effect4() {
    const std::vector<Place> q = quadrantPattern();
    std::vector<Place> o;
    for (const auto& [a, b] : q) o.push_back({4 - b, 4 - a});
    for (const auto& [a, b] : q) o.push_back({5 + a, 5 + b});
    for (const auto& [a, b] : q) o.push_back({5 + a, 4 - b});
    for (const auto& [a, b] : q) o.push_back({4 - b, 5 + a});
    return o;
}

// Diagonals by d ascending; within one by r ascending, or zigzag (descending when d is odd).
std::vector<Place> diagonals(bool fromTopRight, bool zigzag) {
    // d numbers the 19 diagonals 0..18. From the top right, d = 0 holds only (0, 9), tile 9, and d
    // = 1 holds tiles 8 and 19, which zigzag reverses to 19, 8. From the other corner, d = 0 is
    // (9, 0), tile 90.
    std::vector<Place> o;
    for (int d = 0; d <= 18; ++d) {
        std::vector<Place> diagonal;
        for (int r = 0; r <= 9; ++r) {
            const int c = fromTopRight ? r + 9 - d : d + r - 9;  // d = r + (9 - c) or (9 - r) + c
            if (c >= 0 && c <= 9) diagonal.push_back({r, c});
        }
        if (zigzag && d % 2 == 1) std::reverse(diagonal.begin(), diagonal.end());
        o.insert(o.end(), diagonal.begin(), diagonal.end());
    }
    return o;
}

// Anti-diagonals r + c = k and r + c = 18 - k alternate from the two corners, each walked by
// column, and the middle one, r + c = 9, comes last. For k = 0 and 1 this gives tiles 0, 99, 10,
// 1, 89, 98.
std::vector<Place> effect25() {
    std::vector<Place> o;
    for (int k = 0; k <= 8; ++k) {
        for (int c = 0; c <= 9; ++c)
            if (k - c >= 0 && k - c <= 9) o.push_back({k - c, c});
        for (int c = 9; c >= 0; --c)
            if (18 - k - c >= 0 && 18 - k - c <= 9) o.push_back({18 - k - c, c});
    }
    for (int c = 0; c <= 9; ++c) o.push_back({9 - c, c});
    return o;
}

// Like effect25 in the other direction: the diagonal with r + (9 - c) = k starts at tile 9 for k =
// 0, then its mirror from tile 90, with the main diagonal r = c last.
std::vector<Place> effect26() {
    std::vector<Place> o;
    for (int k = 0; k <= 8; ++k) {
        for (int r = 0; r <= 9; ++r)
            if (r + 9 - k >= 0 && r + 9 - k <= 9) o.push_back({r, r + 9 - k});  // r + (9 - c) = k
        for (int r = 0; r <= 9; ++r)
            if (k - 9 + r >= 0 && k - 9 + r <= 9) o.push_back({r, k - 9 + r});  // (9 - r) + c = k
    }
    for (int r = 0; r <= 9; ++r) o.push_back({r, r});
    return o;
}

// The outer values 18..10 are taken quadrant by quadrant, top-left, top-right, bottom-right,
// bottom-left, each in row-major order; the remaining tiles form four rhombus rings.
std::vector<Place> effect27() {
    // Twice the taxicab distance from the grid centre, which keeps it whole: corner (0, 0) gives 9
    // + 9 = 18 and each of the four centre tiles gives 2.
    auto u = [](int r, int c) { return std::abs(2 * r - 9) + std::abs(2 * c - 9); };
    std::vector<Place> o;
    const std::array<std::pair<int, int>, 4> quadrants = {{{0, 0}, {0, 5}, {5, 5}, {5, 0}}};
    for (int value = 18; value >= 10; value -= 2) {
        for (const auto& [r0, c0] : quadrants)
            for (int r = r0; r < r0 + 5; ++r)
                for (int c = c0; c < c0 + 5; ++c)
                    if (u(r, c) == value) o.push_back({r, c});
    }
    // The inner rhombus rings clockwise from the leftmost tile of the top row, (5 - h, 4):
    // along the top-right, bottom-right, bottom-left and top-left edges in turn.
    for (int value = 8; value >= 2; value -= 2) {
        // A ring has 1 + h + h + h + (h - 1) = 4h tiles, so the four rings add 4 + 8 + 12 + 16 =
        // 40. For h = 1 the ring is (4, 4), (4, 5), (5, 5), (5, 4).
        const int h = value / 2;
        o.push_back({5 - h, 4});
        for (int k = 0; k < h; ++k) o.push_back({5 - h + k, 5 + k});
        for (int k = 0; k < h; ++k) o.push_back({5 + k, 4 + h - k});
        for (int k = 0; k < h; ++k) o.push_back({4 + h - k, 4 - k});
        for (int k = 0; k < h - 1; ++k) o.push_back({4 - k, 5 - h + k});
    }
    return o;
}

// Nested U shapes: down column j, along row 9 - j, up column 9 - j. j = 0 adds 10 + 8 + 10 = 28
// places and j = 4 adds 6 + 0 + 6 = 12.
std::vector<Place> effect28() {
    std::vector<Place> o;
    for (int j = 0; j <= 4; ++j) {
        for (int r = 0; r <= 9 - j; ++r) o.push_back({r, j});
        for (int c = j + 1; c <= 8 - j; ++c) o.push_back({9 - j, c});
        for (int r = 9 - j; r >= 0; --r) o.push_back({r, 9 - j});
    }
    return o;
}

// Each effect has 101 rows: 100 steps that sort to exactly 1..100, and a non-blank description in
// row 100. revealTile must invert the list, returning for each step the row that holds it.
TEST(ContentRevealBuiltIn, HasThirtyEffectsEachAPermutationWithADescription) {
    const Bank& bank = Bank::builtIn();
    EXPECT_EQ(content::readRevealEffectCount(bank), 30);
    for (int e = 1; e <= 30; ++e) {
        SCOPED_TRACE(e);
        ASSERT_EQ(bank.rowCount(List::RevealOrder, e), 101);
        std::vector<int> steps;
        for (int i = 0; i < 100; ++i) {
            const auto step = content::readStrict(bank.row(List::RevealOrder, e, i));
            ASSERT_TRUE(step.has_value()) << "row " << i;
            steps.push_back(int(*step));
        }
        std::sort(steps.begin(), steps.end());
        for (int i = 0; i < 100; ++i) ASSERT_EQ(steps[i], i + 1);
        EXPECT_FALSE(bank.row(List::RevealOrder, e, 100).trimmed().isEmpty());
        for (int step = 1; step <= 100; ++step) {
            const int tile = content::revealTile(bank, e, step);
            EXPECT_EQ(content::readLenient(bank.row(List::RevealOrder, e, tile)), step);
        }
    }
    // The list after the last effect is empty.
    EXPECT_EQ(bank.rowCount(List::RevealOrder, 31), 0);
}

TEST(ContentRevealBuiltIn, RuleEffectsFollowTheirRules) {
    const std::pair<int, std::vector<Place>> rules[] = {
        {2, effect2()},
        {3, effect3()},
        {4, effect4()},
        {21, diagonals(true, false)},
        {22, diagonals(true, true)},
        {23, diagonals(false, false)},
        {24, diagonals(false, true)},
        {25, effect25()},
        {26, effect26()},
        {27, effect27()},
        {28, effect28()},
    };
    for (const auto& [effect, order] : rules) {
        // A rule must give exactly 100 places before its table is compared with the built-in one.
        ASSERT_EQ(order.size(), 100u) << "the rule of effect " << effect;
        EXPECT_EQ(builtInSteps(effect), stepsOf(order)) << "effect " << effect;
    }
}

// Effects 1 and 5 follow no rule written here, so their whole step tables are compared tile by
// tile.
TEST(ContentRevealBuiltIn, GridEffectsMatchTheirGrids) {
    const Steps hourglass = {1,  2,  3,  4,  5,   6,  7,  8,  9,  10, 61, 11, 12, 13, 14, 15, 16,
                             17, 18, 93, 62, 69,  19, 20, 21, 22, 23, 24, 87, 94, 63, 70, 75, 25,
                             26, 27, 28, 83, 88,  95, 64, 71, 76, 79, 29, 30, 81, 84, 89, 96, 65,
                             72, 77, 80, 31, 32,  82, 85, 90, 97, 66, 73, 78, 33, 34, 35, 36, 86,
                             91, 98, 67, 74, 37,  38, 39, 40, 41, 42, 92, 99, 68, 43, 44, 45, 46,
                             47, 48, 49, 50, 100, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60};
    const Steps letterSha = {100, 99, 98, 97, 96, 95, 94, 93, 92, 91, 57, 58, 59, 72, 73, 74, 75,
                             88,  89, 90, 1,  2,  60, 71, 3,  4,  76, 87, 5,  6,  7,  8,  61, 70,
                             9,   10, 77, 86, 11, 12, 13, 14, 62, 69, 15, 16, 78, 85, 17, 18, 19,
                             20,  63, 68, 21, 22, 79, 84, 23, 24, 25, 26, 64, 67, 27, 28, 80, 83,
                             29,  30, 31, 32, 65, 66, 33, 34, 81, 82, 35, 36, 46, 45, 44, 43, 42,
                             41,  40, 39, 38, 37, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56};
    EXPECT_EQ(builtInSteps(1), hourglass);
    EXPECT_EQ(builtInSteps(5), letterSha);
}

// Step 1 of each effect must land on the tile its rule starts from; for effects 21 and 25 the
// first six steps are checked.
TEST(ContentRevealBuiltIn, FirstStepsGoWhereTheEffectsBegin) {
    const Bank& bank = Bank::builtIn();
    const struct {
        int effect;
        int tile;
    } firsts[] = {{2, 0},  {3, 0},   {25, 0},  {27, 0}, {28, 0}, {21, 9}, {22, 9},
                  {26, 9}, {23, 90}, {24, 90}, {4, 44}, {1, 0},  {5, 20}};
    for (const auto& f : firsts) {
        EXPECT_EQ(content::revealTile(bank, f.effect, 1), f.tile) << "effect " << f.effect;
    }
    const std::pair<int, std::vector<int>> openings[] = {
        {21, {9, 8, 19, 7, 18, 29}},
        {25, {0, 99, 10, 1, 89, 98}},
    };
    for (const auto& [effect, tiles] : openings) {
        for (int step = 1; step <= int(tiles.size()); ++step) {
            EXPECT_EQ(content::revealTile(bank, effect, step), tiles[step - 1])
                << "effect " << effect << " step " << step;
        }
    }
}

// A bank whose reveal lists are written by the test.
class ContentRevealLookup : public ::testing::Test {
  protected:
    // Writes reveal/NN.txt in the temporary directory, with the number padded to two digits so
    // that 0 becomes reveal/00.txt. Every row, the last included, ends with a line feed.
    void writeList(int number, const QStringList& rows) {
        QDir().mkpath(dir_.filePath(QStringLiteral("reveal")));
        QFile file(
            dir_.filePath(QStringLiteral("reveal/%1.txt").arg(number, 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString& row : rows) file.write((row + QLatin1Char('\n')).toUtf8());
    }

    // Rows 0..99 hold 100 - i (a reversed order), then the description.
    static QStringList reversedOrder(const QString& description) {
        // Row i holds 100 - i, so step s sits in row 100 - s: step 1 in row 99 and step 100 in row
        // 0.
        QStringList rows;
        for (int i = 0; i < 100; ++i) rows << QString::number(100 - i);
        return rows << description;
    }

    // Each test starts from its own empty directory; Bank::load is called only after the lists are
    // written.
    QTemporaryDir dir_;
};

TEST_F(ContentRevealLookup, NotesAfterTheCountAreIgnored) {
    // The count is row 0 of list 0 read leniently: "2" gives 2 and the later rows are ignored, " 1
    // 2 effects" gives 12, and an empty row gives 0.
    writeList(0, {QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("255 notes")});
    EXPECT_EQ(content::readRevealEffectCount(Bank::load(dir_.path())), 2);
    writeList(0, {QStringLiteral(" 1 2 effects")});
    EXPECT_EQ(content::readRevealEffectCount(Bank::load(dir_.path())), 12);
    writeList(0, {QString()});
    EXPECT_EQ(content::readRevealEffectCount(Bank::load(dir_.path())), 0);
}

TEST_F(ContentRevealLookup, OnlyRowsUpToNinetyNineAreSearched) {
    QStringList rows = reversedOrder(QStringLiteral("7"));  // a description that reads as 7
    // Row 93 held step 7; after this only row 100, the description, reads as 7.
    rows[93] = QStringLiteral("8");                         // no row names step 7 any more
    writeList(1, rows);
    writeList(2, reversedOrder(QStringLiteral("1")));
    const Bank bank = Bank::load(dir_.path());
    // Row 100 is never searched, so step 7 is not found and the result is 0.
    EXPECT_EQ(content::revealTile(bank, 1, 7), 0) << "no row names the step";
    EXPECT_EQ(content::revealTile(bank, 2, 1), 99) << "the description row is not a tile";
    // Step 100 sits in row 0, so tile 0 is expected.
    EXPECT_EQ(content::revealTile(bank, 2, 100), 0);
}

TEST_F(ContentRevealLookup, SeveralMatchesGiveTheLastAndRowsReadLeniently) {
    QStringList rows = reversedOrder(QStringLiteral("test"));
    rows[10] = QStringLiteral("50");    // step 50 is also row 50's
    rows[70] = QStringLiteral(" 4 2");  // reads as 42, like row 58
    rows[80] = QStringLiteral("33.5");  // matches no whole step
    writeList(3, rows);
    const Bank bank = Bank::load(dir_.path());
    // Rows 10 and 50 both read as 50, and the later row, 50, is returned; likewise " 4 2" reads as
    // 42, and row 70 wins over row 58.
    EXPECT_EQ(content::revealTile(bank, 3, 50), 50);
    EXPECT_EQ(content::revealTile(bank, 3, 42), 70);
    // Row 80 held step 20; 33.5 equals no step, so no row names step 20 any more.
    EXPECT_EQ(content::revealTile(bank, 3, 20), 0) << "row 80 was step 20 before";
    EXPECT_EQ(content::revealTile(bank, 3, 1), 99);
    // Effect 4 has no list file, so the look-up gives 0.
    EXPECT_EQ(content::revealTile(bank, 4, 1), 0) << "an effect without an order";
}

}  // namespace
