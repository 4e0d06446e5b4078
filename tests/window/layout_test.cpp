// Proportional layout of the main window: the ratios captured at start-up from the design places,
// and the places every laid-out control takes at the design size and at other client sizes.
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <cmath>

#include "engine/core/numbers.h"
#include "engine/window/picture_viewer.h"
#include "engine/window/shape_strip.h"
#include "window_fixture.h"

namespace {

constexpr float kDesignW = 11880;  // the design client size, twips
constexpr float kDesignH = 8310;

struct Place {
    const char* name;
    int left, top, width, height;  // twips, in the container
    int row;                       // LayoutRatio row
};

// Every laid-out control at its capture place with the built-in test (four options: Frame1 2600
// high). The scroll bars are placed inside the viewer's border.
const Place kCapturePlaces[] = {
    {"Text_otg_0", 1500, 20, 9800, 750, 0},       {"Text_otg_1", 1500, 800, 9800, 600, 1},
    {"Text_otg_2", 1500, 1450, 9800, 600, 2},     {"Text_otg_3", 1500, 2100, 9800, 600, 3},
    {"Text_otg_4", 1500, 2750, 9800, 600, 4},     {"Text_otg_5", 1500, 3400, 9800, 600, 5},
    {"Text_otg_6", 1500, 4050, 9800, 600, 6},     {"cmdTest_0", 10000, 7050, 1100, 400, 8},
    {"cmdTest_1", 10000, 6600, 1100, 400, 9},     {"cmdTest_2", 8850, 6600, 1000, 400, 10},
    {"cmdTest_3", 3650, 6600, 690, 400, 11},      {"cmdTest_4", 4450, 6600, 690, 400, 12},
    {"cmdTest_5", 11400, 6580, 375, 540, 13},     {"Otgowor_1", 200, 150, 200, 250, 14},
    {"Otgowor_2", 200, 850, 200, 250, 15},        {"Otgowor_3", 200, 1450, 200, 250, 16},
    {"Otgowor_4", 200, 2050, 200, 250, 17},       {"Otgowor_5", 200, 2700, 200, 250, 18},
    {"Otgowor_6", 200, 3350, 200, 250, 19},       {"Label1_0", 10100, 7600, 1700, 400, 20},
    {"Label1_1", 11295, 7180, 495, 300, 21},      {"Label1_2", 11400, 240, 700, 6300, 22},
    {"Label1_3", 240, 840, 495, 3780, 23},        {"Text_Dru_0", 3650, 7050, 4300, 400, 24},
    {"Text_Dru_1", 5200, 6600, 1200, 400, 25},    {"Text_Dru_2", 6480, 6600, 600, 400, 26},
    {"Text_Dru_3", 7150, 6600, 1600, 400, 27},    {"Text_Dru_4", 3650, 7500, 6300, 400, 28},
    {"klas_0", 8000, 7050, 900, 405, 29},         {"klas_1", 8950, 7050, 900, 405, 30},
    {"Shape_Lenta_0", 300, 500, 200, 4100, 31},   {"Shape_Lenta_1", 300, 4580, 200, 20, 32},
    {"Shape_Lenta_2", 11500, 6400, 250, 20, 33},  {"Shape_Lenta_3", 11500, 6400, 250, 20, 34},
    {"Shape_Lenta_4", 11500, 400, 250, 6000, 35}, {"Shape_Lenta_5", 3720, 7950, 6600, 195, 36},
    {"Shape_Lenta_6", 3720, 7950, 20, 200, 37},   {"Frame1", 1000, 800, 480, 2600, 38},
    {"Picture_T", 150, 4680, 3400, 3350, 40},     {"HScroll_T", 150, 1, 3250, 150, 41},
    {"VScroll_T", 1, 100, 150, 3250, 42},
};

// Where the information box stands from the first placement on, by the option count.
struct InfoCase {
    int optionCount;
    int top, height;
};

class LayoutTest : public wtest::WindowFixture {
  protected:
    void loadBuiltIn() {
        writeValidConfig();
        ASSERT_TRUE(load()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    }

    // A small bank with the given option count (30 questions).
    void loadWithOptions(int optionCount) {
        useSmallBank({QStringLiteral("Заглавие "), QStringLiteral("подзаглавие"),
                      QStringLiteral("автор"), QStringLiteral("tamreska"), QStringLiteral("30"),
                      QString::number(optionCount)});
        loadBuiltIn();
    }

    // Shows the window and gives it a client area of the given size in pixels.
    void resizeClient(QSize client) {
        window::Test_Nach& w = win();
        w.show();
        QCoreApplication::processEvents();
        const int menuHeight = w.height() - w.centralWidget()->height();
        w.resize(client.width(), client.height() + menuHeight);
        QCoreApplication::processEvents();
        ASSERT_EQ(w.centralWidget()->size(), client);
    }

    QRect twipsOf(const char* name) {
        QWidget* control = find<QWidget>(QString::fromLatin1(name));
        return control ? control->property("twips").toRect() : QRect();
    }

    // The pixel geometry a place in twips gives inside a control's container.
    QRect pixelsOf(const Place& p) {
        const bool scrollBar = QByteArray(p.name).endsWith("Scroll_T");
        const int offset = scrollBar ? win().Picture_T->frameWidth() : 0;
        return QRect(offset + core::twipsToPixels(p.left), offset + core::twipsToPixels(p.top),
                     core::twipsToPixels(p.width), core::twipsToPixels(p.height));
    }
};

TEST_F(LayoutTest, CaptureStoresClientSizeOverDesignValues) {
    loadBuiltIn();
    const core::LayoutRatio& ratio = win().layoutRatio();
    for (const Place& p : kCapturePlaces) {
        EXPECT_FLOAT_EQ(ratio.at(p.row, core::kRatioLeft), kDesignW / float(p.left)) << p.name;
        EXPECT_FLOAT_EQ(ratio.at(p.row, core::kRatioTop), kDesignH / float(p.top)) << p.name;
        EXPECT_FLOAT_EQ(ratio.at(p.row, core::kRatioWidth), kDesignW / float(p.width)) << p.name;
        EXPECT_FLOAT_EQ(ratio.at(p.row, core::kRatioHeight), kDesignH / float(p.height)) << p.name;
    }
    // The information box with four options: the fifth box's top, one box taller.
    EXPECT_FLOAT_EQ(ratio.at(7, core::kRatioLeft), kDesignW / 3700);
    EXPECT_FLOAT_EQ(ratio.at(7, core::kRatioTop), kDesignH / 3400);
    EXPECT_FLOAT_EQ(ratio.at(7, core::kRatioWidth), kDesignW / 7600);
    EXPECT_FLOAT_EQ(ratio.at(7, core::kRatioHeight), kDesignH / 2300);

    EXPECT_EQ(win().firstStripRow(), 31);
    for (int row : {39, 43, 55, 70}) {
        for (int column = 0; column < core::kLayoutColumns; ++column) {
            EXPECT_EQ(ratio.at(row, column), 0.0f) << "row " << row;
        }
    }
    // The strips' initial geometry for the bars: 30 questions, no time limit (1 second).
    const core::BarGeometry& bars = win().barGeometry();
    EXPECT_FLOAT_EQ(bars[1], 6400);  // top of the red strip
    EXPECT_FLOAT_EQ(bars[6], 6000);  // height of the white strip
    EXPECT_FLOAT_EQ(bars[7], 200);   // answer bar step: 6000 / 30
    EXPECT_FLOAT_EQ(bars[15], 4100);
    EXPECT_FLOAT_EQ(bars[20], 4100);  // time bar step: the whole strip
    EXPECT_FLOAT_EQ(bars[25], 6600);
    EXPECT_FLOAT_EQ(bars[30], 6600);  // write progress step: the whole strip

    // The capture itself moves nothing.
    EXPECT_EQ(twipsOf("Text_otg_7"), QRect(3700, 4800, 7600, 1700));
}

TEST_F(LayoutTest, PlacementAtTheCaptureSizeKeepsEveryPlaceToTheTwip) {
    loadBuiltIn();
    win().Form_Resize();
    for (const Place& p : kCapturePlaces) {
        QWidget* control = find<QWidget>(QString::fromLatin1(p.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->property("twips").toRect(), QRect(p.left, p.top, p.width, p.height))
            << p.name;
        EXPECT_EQ(control->geometry(), pixelsOf(p)) << p.name;
    }
    EXPECT_EQ(twipsOf("Text_otg_7"), QRect(3700, 3400, 7600, 2300));
    EXPECT_EQ(win().Picture_T->widthTwips(), 3400);
    EXPECT_EQ(win().Picture_T->heightTwips(), 3350);
}

void PrintTo(const InfoCase& c, std::ostream* os) {
    *os << c.optionCount << " options";
}

class LayoutInfoBoxTest : public LayoutTest, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(LayoutInfoBoxTest, InformationBoxTakesTheSpareOptionRows) {
    const InfoCase& c = GetParam();
    loadWithOptions(c.optionCount);
    EXPECT_EQ(twipsOf("Text_otg_7"), QRect(3700, 4800, 7600, 1700)) << "before any placement";
    win().Form_Resize();
    EXPECT_EQ(twipsOf("Text_otg_7"), QRect(3700, c.top, 7600, c.height));
    EXPECT_EQ(twipsOf("Frame1").height(), 650 * c.optionCount);
}

INSTANTIATE_TEST_SUITE_P(OptionCounts, LayoutInfoBoxTest,
                         ::testing::Values(InfoCase{6, 4800, 1700}, InfoCase{5, 4050, 2300},
                                           InfoCase{4, 3400, 2300}, InfoCase{2, 3400, 2300}),
                         [](const auto& info) {
                             return std::to_string(info.param.optionCount) + "options";
                         });

struct SizeCase {
    const char* label;
    QSize client;  // pixels
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.label << ' ' << c.client.width() << 'x' << c.client.height();
}

class LayoutSizeTest : public LayoutTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(LayoutSizeTest, EveryControlKeepsItsShareOfTheClientArea) {
    loadBuiltIn();
    const core::BarGeometry barsBefore = win().barGeometry();
    ASSERT_NO_FATAL_FAILURE(resizeClient(GetParam().client));
    const float fx = float(core::pixelsToTwips(GetParam().client.width())) / kDesignW;
    const float fy = float(core::pixelsToTwips(GetParam().client.height())) / kDesignH;

    // Controls in containers (the option buttons in Frame1, the scroll bars in Picture_T) and
    // hidden ones (the fifth and sixth options, the strips, the labels) scale alike.
    for (const Place& p : kCapturePlaces) {
        const QRect twips = twipsOf(p.name);
        EXPECT_NEAR(twips.left(), p.left * fx, 1) << p.name;
        EXPECT_NEAR(twips.top(), p.top * fy, 1) << p.name;
        EXPECT_NEAR(twips.width(), p.width * fx, 1) << p.name;
        if (QByteArray(p.name).startsWith("klas")) {
            // The lists keep their height.
            EXPECT_EQ(twips.height(), p.height) << p.name;
            EXPECT_EQ(find<QWidget>(QString::fromLatin1(p.name))->height(),
                      core::twipsToPixels(p.height))
                << p.name;
        } else {
            EXPECT_NEAR(twips.height(), p.height * fy, 1) << p.name;
        }
        QWidget* control = find<QWidget>(QString::fromLatin1(p.name));
        const Place placed{p.name, twips.left(), twips.top(), twips.width(), twips.height(), 0};
        const QRect expected = pixelsOf(placed);
        EXPECT_EQ(control->pos(), expected.topLeft()) << p.name;
        EXPECT_EQ(control->width(), expected.width()) << p.name;
    }
    EXPECT_TRUE(win().Text_otg[5]->isHidden()) << "placing does not show a hidden control";
    EXPECT_TRUE(win().Shape_Lenta[0]->isHidden());

    // The viewer reads its new size at the moment of use.
    EXPECT_NEAR(win().Picture_T->widthTwips(), 3400 * fx, 1);
    EXPECT_NEAR(win().Picture_T->heightTwips(), 3350 * fy, 1);

    // The ratios never change after the capture.
    EXPECT_FLOAT_EQ(win().layoutRatio().at(31, core::kRatioTop), kDesignH / 500);
    // The bars keep the geometry of the capture until they step or reset.
    EXPECT_EQ(win().barGeometry(), barsBefore);
}

INSTANTIATE_TEST_SUITE_P(ClientSizes, LayoutSizeTest,
                         ::testing::Values(SizeCase{"Double", QSize(1584, 1108)},
                                           SizeCase{"Half", QSize(396, 277)},
                                           SizeCase{"WideAndLow", QSize(1188, 443)},
                                           SizeCase{"FullHd", QSize(1920, 1017)}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(LayoutTest, BackToTheDesignSizeRestoresTheDesignPlaces) {
    loadBuiltIn();
    ASSERT_NO_FATAL_FAILURE(resizeClient(QSize(1301, 913)));
    ASSERT_NO_FATAL_FAILURE(resizeClient(QSize(792, 554)));
    for (const Place& p : kCapturePlaces) {
        EXPECT_EQ(twipsOf(p.name), QRect(p.left, p.top, p.width, p.height)) << p.name;
    }
}

TEST_F(LayoutTest, ResizeBeforeTheCaptureMovesNothing) {
    window::Test_Nach& w = build();  // the load step has not run
    w.Form_Resize();
    EXPECT_EQ(twipsOf("Text_otg_7"), QRect(3700, 4800, 7600, 1700));
    EXPECT_EQ(twipsOf("Frame1"), QRect(1000, 800, 480, 3800));
    EXPECT_EQ(w.layoutRatio().at(0, 0), 0.0f);
}

}  // namespace
