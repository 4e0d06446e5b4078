// The question order as the pupil meets it: the slot shown at every position of a run.
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "road_fixture.h"

namespace wtest {
namespace {

class Orders : public RoadFixture {};

// Every case registers on a 30-question bank with going back and skipping allowed, then presses
// next through positions 1 to 30, checking the listed slots.
TEST_F(Orders, TheSlotsShownPositionByPosition) {
    struct Case {
        const char* name;
        const char* settings;
        std::deque<double> draws;
        std::vector<int> firstSlots;  // the slots of positions 1, 2, ...
        std::map<int, int> later;     // position -> slot
    };
    // With offset 7 and stride 11 the slot at position p is (7 + 11p) mod 30, with 0 read as 30: p
    // = 3 gives 40 mod 30 = 10, p = 13 gives 150 mod 30 = 0, so slot 30. StartQuestion 300 becomes
    // offset 255, and 255 mod 30 = 15, so position 1 shows slot 16.
    const Case cases[] = {
        {"sequential", "", {}, {1, 2, 3, 4, 5, 6}, {{30, 30}}},
        {"StartQuestion 5",
         "StartQuestion = 5\nRandomQuestionOrder = 1\n",
         {0.05, 0.05, 0.35, 0.45},
         {5, 6, 7},
         {{26, 30}, {27, 1}, {30, 4}}},
        {"StartQuestion 40", "StartQuestion = 40\n", {}, {10, 11}, {{21, 30}, {22, 1}, {30, 9}}},
        {"StartQuestion 300: offset 255", "StartQuestion = 300\n", {}, {16, 17}, {{15, 30}}},
        {"offset 7, stride 11",
         "RandomQuestionOrder = 1\n",
         {0.05, 0.05, 0.35, 0.45},
         {18, 29, 10, 21, 2},
         {{13, 30}, {30, 7}}},
    };
    RoadBank thirty;
    thirty.questions = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        destroyWindow();
        // A fresh ScriptedRandom per case, so the reseed count checked below counts only this
        // case's registration.
        fakes.random = fakes::ScriptedRandom();
        fakes.random.script = c.draws;
        ASSERT_TRUE(start(
            QStringLiteral("AllowGoBack = 1\nAllowSkip = 1\n") + QString::fromUtf8(c.settings),
            thirty));
        type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
        ASSERT_TRUE(registerPupil());
        EXPECT_EQ(fakes.random.reseeds, 1);
        std::set<int> seen;
        for (int p = 1; p <= 30; ++p) {
            if (p > 1) {
                ASSERT_TRUE(next());
            }
            ASSERT_EQ(position(), p);
            seen.insert(slot());
            if (p <= static_cast<int>(c.firstSlots.size())) {
                EXPECT_EQ(slot(), c.firstSlots[p - 1]) << p;
            }
            if (c.later.count(p)) {
                EXPECT_EQ(slot(), c.later.at(p)) << p;
            }
        }
        // 30 distinct slots over 30 positions proves that the order visits every question once.
        EXPECT_EQ(seen.size(), 30u);  // every question exactly once
    }
}

}  // namespace
}  // namespace wtest
