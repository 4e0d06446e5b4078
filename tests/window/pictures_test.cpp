// The picture viewer: its ranges, the view it paints, the enlarged view.
#include <QImage>
#include <QRadioButton>
#include <QScrollBar>

#include "engine/window/picture_viewer.h"
#include "road_fixture.h"

namespace wtest {
namespace {

using window::PictureViewer;

// Each test builds the bank below and reaches a slot by answering option 1 and pressing next.
class Pictures : public RoadFixture {
  protected:
    // Slot 0 the start page (8500 x 6900), slot 1 2820 x 3550, slot 2 2700 x 3050, slot 3 a
    // small image (40 x 30 pixels) in a box of 5000 x 5000, slot 4 9000 x 9000; slots 5..
    // without pictures.
    bool begin(const QString& settings = QString()) {
        RoadBank bank;
        bank.questions = 6;
        // Each entry is the slot, the picture's extents listed above, and the image's size in
        // pixels.
        bank.pictures = {{0, 8500, 6900, QSize(566, 460)},
                         {1, 2820, 3550, QSize(188, 236)},
                         {2, 2700, 3050, QSize(180, 203)},
                         {3, 5000, 5000, QSize(40, 30)},
                         {4, 9000, 9000, QSize(600, 600)}};
        return start(QStringLiteral("AllowGoBack = 1\n") + settings, bank);
    }
    // Registers only while the start page (slot 0) is shown, so repeated calls just keep moving
    // forward; it never goes back.
    void registerAndReach(int targetPosition) {
        if (slot() == 0) {
            type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
            ASSERT_TRUE(registerPupil());
        }
        while (position() < targetPosition) {
            choose(1);
            ASSERT_TRUE(next());
        }
    }
    PictureViewer* viewer() { return win().Picture_T; }
    QScrollBar* h() { return viewer()->hScroll(); }
    QScrollBar* v() { return viewer()->vScroll(); }
    static std::tuple<int, int, int> range(QScrollBar* bar) {
        return {bar->maximum(), bar->pageStep(), bar->singleStep()};
    }
};

TEST_F(Pictures, TheStartPagePictureAndItsRanges) {
    ASSERT_TRUE(begin());
    EXPECT_EQ(win().pictureMode(), 1);
    EXPECT_TRUE(viewer()->isVisibleTo(&win()));
    EXPECT_EQ(viewer()->widthTwips(), 3400);
    EXPECT_EQ(viewer()->heightTwips(), 3350);
    // Ranges are picture minus viewer: 8500 − 3400 = 5100 and 6900 − 3350 = 3550, each with steps
    // of a tenth (510, 355).
    EXPECT_EQ(range(h()), std::make_tuple(5100, 510, 510));
    EXPECT_EQ(range(v()), std::make_tuple(3550, 355, 355));
    EXPECT_FALSE(viewer()->enlargedView()->isVisible());

    win().Picture_T_Click();
    window::EnlargedView* enlarged = viewer()->enlargedView();
    EXPECT_TRUE(enlarged->isVisible());
    // The enlarged view adds 150 to the width and 350 to the height: 8500 + 150 = 8650 and 6900 +
    // 350 = 7250.
    EXPECT_EQ(enlarged->outerTwips(), QSize(8650, 7250));
    EXPECT_EQ(enlarged->windowTitle(), QStringLiteral("Максимален размер награфиката"));
    EXPECT_TRUE(enlarged->windowFlags() & Qt::Tool);
    EXPECT_FALSE(enlarged->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(enlarged->palette().color(QPalette::Window), QColor(134, 0, 0));
    EXPECT_EQ(enlarged->minimumSize(), enlarged->maximumSize());  // fixed size
    EXPECT_EQ(enlarged->displayBox()->geometry(), QRect(3, 3, 566, 460));
    EXPECT_EQ(enlarged->displayBox()->picture().size(), QSize(566, 460));
}

TEST_F(Pictures, RangesAndTheFitTestOfEachBox) {
    struct Case {
        int position;
        std::tuple<int, int, int> horizontal, vertical;
        bool opensEnlarged;
        QSize enlargedTwips;
    };
    // Slot 1 is narrower than the viewer, so horizontal falls to 10/1/1 while vertical is 3550 −
    // 3350 = 200; slot 2 fits both ways and opens no enlarged view; slot 3 gives 5000 − 3400 =
    // 1600 and 5000 − 3350 = 1650.
    const Case cases[] = {
        {1, {10, 1, 1}, {200, 20, 20}, true, QSize(2970, 3900)},
        {2, {10, 1, 1}, {10, 1, 1}, false, QSize()},
        {3, {1600, 160, 160}, {1650, 165, 165}, true, QSize(5150, 5350)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        destroyWindow();
        ASSERT_TRUE(begin());
        registerAndReach(c.position);
        EXPECT_EQ(range(h()), c.horizontal);
        EXPECT_EQ(range(v()), c.vertical);
        win().Picture_T_Click();
        EXPECT_EQ(viewer()->enlargedView()->isVisible(), c.opensEnlarged);
        if (c.opensEnlarged) {
            EXPECT_EQ(viewer()->enlargedView()->outerTwips(), c.enlargedTwips);
        }
    }
}

// Values beyond the new picture's maxima are pulled down to them; values inside the new ranges are
// kept and become the view's top-left source.
TEST_F(Pictures, TheScrollPositionIsCarriedToTheNextPicture) {
    ASSERT_TRUE(begin());
    h()->setValue(4000);
    v()->setValue(3000);
    registerAndReach(1);  // slot 1: horizontal 10, vertical 200 are the new maxima
    EXPECT_EQ(h()->value(), 10);
    EXPECT_EQ(v()->value(), 200);
    registerAndReach(3);
    h()->setValue(1000);
    v()->setValue(1500);
    registerAndReach(4);  // ranges 5600 x 5650 reach them: kept
    EXPECT_EQ(h()->value(), 1000);
    EXPECT_EQ(v()->value(), 1500);
    EXPECT_EQ(viewer()->viewSourceTwips().topLeft(), QPoint(1000, 1500));
}

TEST_F(Pictures, TheViewShowsTheScrolledPartOneToOne) {
    ASSERT_TRUE(begin());
    h()->setValue(5100);  // the largest horizontal position
    v()->setValue(1500);
    // The source starts at the scroll values, and its size is 60 twips short of the viewer's 3400
    // x 3350.
    EXPECT_EQ(viewer()->viewSourceTwips(), QRect(5100, 1500, 3340, 3290));
    EXPECT_EQ(viewer()->viewDestinationTwips(), QPoint(150, 150));

    viewer()->show();
    const QImage shown = viewer()->grabImage();
    // Border 2 pixels, then the destination at (VScroll width, HScroll height) = (10, 10).
    EXPECT_EQ(shown.pixelColor(2 + 10, 2 + 20), patternColour(340, 110));
    // Widget pixel (102, 102) lies 90 pixels past the destination corner, so it shows pattern
    // pixel (340 + 90, 100 + 90).
    EXPECT_EQ(shown.pixelColor(2 + 100, 2 + 100), patternColour(430, 190));
    // The view ends inside the viewer: the last strip of the box stays out of view.
    const int lastX = viewer()->contentsRect().right();
    // Column lastX maps to pattern x 340 + lastX − 12, which must stay below 562, so the right
    // part of the picture is never reached.
    EXPECT_EQ(shown.pixelColor(lastX, 2 + 100), patternColour(340 + lastX - 12, 190));
    EXPECT_LT(340 + lastX - 12, 562);

    // The view is the state the viewer shows: a repaint restores it.
    viewer()->hide();
    viewer()->show();
    EXPECT_EQ(viewer()->grabImage().pixelColor(2 + 100, 2 + 100), patternColour(430, 190));
}

// Slot 3's 40 x 30 image sits in a 5000 x 5000 box: the pattern shows at (5, 5), the background at
// x 60 and at y 50, both past the image.
TEST_F(Pictures, BeyondAPicturesOwnExtentTheBackgroundShows) {
    ASSERT_TRUE(begin());
    registerAndReach(3);
    h()->setValue(0);
    v()->setValue(0);
    viewer()->show();
    const QImage shown = viewer()->grabImage();
    EXPECT_EQ(shown.pixelColor(2 + 10 + 5, 2 + 10 + 5), patternColour(5, 5));
    EXPECT_EQ(shown.pixelColor(2 + 10 + 60, 2 + 10 + 5), viewer()->backgroundColour());
    EXPECT_EQ(shown.pixelColor(2 + 10 + 5, 2 + 10 + 50), viewer()->backgroundColour());
}

// Slot 5 has no picture: pictureMode is 0, and neither scrolling nor a click changes the view or
// opens the enlarged view.
TEST_F(Pictures, WithoutAPictureTheViewerIsHiddenAndDeaf) {
    ASSERT_TRUE(begin());
    registerAndReach(5);
    EXPECT_EQ(win().pictureMode(), 0);
    EXPECT_FALSE(viewer()->isVisibleTo(&win()));
    const QRect before = viewer()->viewSourceTwips();
    h()->setValue(5);
    win().Picture_T_Click();
    EXPECT_EQ(viewer()->viewSourceTwips(), before);
    EXPECT_FALSE(viewer()->enlargedView()->isVisible());
}

}  // namespace
}  // namespace wtest
