// The progress bars on a window of another size than the design's: every strip a step places
// lies in the box the layout gives it at the window's size (the window always runs maximised,
// while the layout capture takes the bars' values at the design size). At the design size the
// bars are exactly as bars_test.cpp has them.
#include <QCoreApplication>
#include <QLabel>
#include <cmath>

#include "engine/core/numbers.h"
#include "engine/window/shape_strip.h"
#include "road_fixture.h"

namespace wtest {
namespace {

using platform::Answer;

struct WindowSize {
    const char* name;
    QSize window;  // empty: the design size, left as it is
};

void PrintTo(const WindowSize& size, std::ostream* os) {
    *os << size.name;
}

class BarsAtSize : public RoadFixture, public ::testing::WithParamInterface<WindowSize> {
  protected:
    // Starts a run of 30 questions on a shown window of the parameter's size.
    void startAtSize(const QString& settings) {
        RoadBank bank;
        bank.questions = 30;
        ASSERT_TRUE(start(settings, bank));
        window::Test_Nach& w = win();
        w.show();
        QCoreApplication::processEvents();
        if (!GetParam().window.isEmpty()) {
            w.resize(GetParam().window);
            QCoreApplication::processEvents();
            ASSERT_EQ(w.size(), GetParam().window);
        } else {
            ASSERT_EQ(w.centralWidget()->size(), QSize(792, 554));
        }
        const QSize client = w.centralWidget()->size();
        sx = float(core::pixelsToTwips(client.width())) / window::Test_Nach::kClientWidthTwips;
        sy = float(core::pixelsToTwips(client.height())) / window::Test_Nach::kClientHeightTwips;
        type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
        ASSERT_TRUE(registerPupil());
    }
    void answerAndNext(bool right) {
        const int key = bankSpec.keyOf(slot());
        choose(right ? key : (key % bankSpec.options) + 1);
        ASSERT_TRUE(next());
    }
    QRect strip(int i) { return win().Shape_Lenta[i]->geometry(); }
    // A design value in twips, scaled to the window's size, in pixels.
    static double pixels(double twips) { return twips / 15.0; }
    double ySize(double designTwips) const { return pixels(designTwips * sy); }
    double xSize(double designTwips) const { return pixels(designTwips * sx); }

    float sx = 1;
    float sy = 1;
};

TEST_P(BarsAtSize, TheAnswerBarsStripsLieInTheirBox) {
    ASSERT_NO_FATAL_FAILURE(
        startAtSize(QStringLiteral("ShowAnswerBar = 1\nMandatoryQuestions = 5\n")));
    // Green, red, green, green: at the design size the white strip spans 400..5600, the green one
    // 5600..6220 and the red one 6200..6420 (twips; the green strip keeps its 20-twip sliver
    // behind the red one).
    for (bool right : {true, false, true, true}) answerAndNext(right);
    ASSERT_TRUE(win().Shape_Lenta[4]->isVisibleTo(&win()));
    const QRect white = strip(4);
    const QRect green = strip(3);
    const QRect red = strip(2);
    // Each value is a whole number of twips at the window's size, shown in whole pixels (rounded
    // down): a place or size lies within a pixel of the design's proportions, an edge made of a
    // place and a size within two.
    EXPECT_NEAR(white.top(), ySize(400), 1);
    EXPECT_NEAR(white.height(), ySize(5200), 1);
    EXPECT_NEAR(green.top(), ySize(5600), 1);
    EXPECT_NEAR(green.height(), ySize(620), 1);
    EXPECT_NEAR(red.top(), ySize(6200), 1);
    EXPECT_NEAR(red.height(), ySize(220), 1);
    // The strips follow one another: the white one does not cover the green one.
    EXPECT_NEAR(white.top() + white.height(), green.top(), 2);
    EXPECT_NEAR(green.top() + green.height(), red.top() + ySize(20), 2);
    EXPECT_NEAR(red.top() + red.height(), ySize(6420), 2);
    // Left and width are the layout's.
    EXPECT_NEAR(white.left(), xSize(11500), 1);
    EXPECT_NEAR(white.width(), xSize(250), 1);
}

TEST_P(BarsAtSize, TheTimeBarsStripsLieInTheirBoxOnTheFirstQuestionAndAfterAReset) {
    ASSERT_NO_FATAL_FAILURE(
        startAtSize(QStringLiteral("ShowTimeBar = 1\nQuestionTimeLimitMin = 1\n")));
    // Half of the minute on the first question (before any reset), then on the second.
    for (int question = 1; question <= 2; ++question) {
        SCOPED_TRACE(question);
        if (question == 2) answerAndNext(true);
        ASSERT_TRUE(tick(30));
        const QRect left = strip(0);  // time still available: shrinks from its bottom
        const QRect used = strip(1);  // time used: grows upward from the box's bottom
        EXPECT_NEAR(left.top(), ySize(500), 1);
        EXPECT_NEAR(used.top() + used.height(), ySize(4600), 2);
        // 30 of 60 steps of 4100 \ 60 twips (at most a twip per step less at another size).
        EXPECT_NEAR(used.height(), ySize(20 + 30 * 4100.0 / 60), 3);
        EXPECT_NEAR(left.top() + left.height(), used.top() + ySize(20), 2);
    }
}

TEST_P(BarsAtSize, TheWriteProgressBarsStripsLieInTheirBox) {
    ASSERT_NO_FATAL_FAILURE(startAtSize(
        QStringLiteral("QuestionTimeLimitMin = 2\nResultFileKind = 1\nShowHelpMaterial = 1\n")));
    answerAndNext(true);
    fakes.messages.defaultAnswer = Answer::Yes;
    EXPECT_FALSE(exitMenu());
    // 30 slots of 120 steps: a quarter of the bar (6600 \ 120 twips a step at the design size,
    // at most a twip a step less at another size).
    const QRect toWrite = strip(5);
    const QRect written = strip(6);
    EXPECT_NEAR(toWrite.left(), xSize(3720 + 30 * 6600.0 / 120), 3);
    EXPECT_NEAR(toWrite.left() + toWrite.width(), xSize(3720 + 6600), 2);
    EXPECT_NEAR(written.left(), xSize(3720), 1);
    EXPECT_NEAR(written.left() + written.width(), toWrite.left() + xSize(20), 2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BarsAtSize,
                         ::testing::Values(WindowSize{"Design", QSize()},
                                           WindowSize{"Window1280x1024", QSize(1280, 1024)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wtest
