// Start-up: the start page of the built-in test, the header's clamps, the order in which the
// fatal checks stop a start, and the start picture on the window shown maximised.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTest>
#include <QTimer>

#include "engine/core/numbers.h"
#include "engine/window/picture_viewer.h"
#include "window_fixture.h"

namespace {

using wtest::WindowFixture;

// Adds no set-up of its own: each test writes its own configuration and bank before load.
class StartupTest : public WindowFixture {};

// With no bank folder set, load uses the built-in test; its code names both files under \TEST\,
// the configuration with .CFG and the run marker with .0AS.
TEST_F(StartupTest, BuiltInTestReachesTheStartPage) {
    writeValidConfig();
    ASSERT_TRUE(load());
    window::Test_Nach& w = win();

    EXPECT_TRUE(fakes.messages.shown.empty())
        << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Тест по геометрия  Версия 1.27"));
    EXPECT_EQ(w.awtor_T->text(), QStringLiteral("Автор на теста: екип по математика"));
    EXPECT_EQ(w.testCode(), QStringLiteral("TAMRESKA"));
    EXPECT_EQ(w.configFilePath(), QStringLiteral("\\TEST\\TAMRESKA.CFG"));
    EXPECT_EQ(w.runMarkerPath(), QStringLiteral("\\TEST\\TAMRESKA.0AS"));
    EXPECT_EQ(w.questionCount(), 30);
    EXPECT_EQ(w.optionCount(), 4);
    EXPECT_EQ(w.timeLimitSeconds(), 1);
    EXPECT_EQ(w.revealEffectCount(), 30);
    EXPECT_EQ(w.counters().currentSlot, 0);
    EXPECT_TRUE(w.keyPreview());
    const std::array<std::uint8_t, 8> bounds{0, 7, 5, 6, 3, 4, 1, 6};
    EXPECT_EQ(w.layoutArrayLast(), bounds);
    EXPECT_FALSE(w.isVisible()) << "the load step leaves showing the window to its caller";
}

TEST_F(StartupTest, StartPageWaitsForTheRegistration) {
    writeValidConfig();
    ASSERT_TRUE(load());
    window::Test_Nach& w = win();

    EXPECT_EQ(w.Text_Dru[1]->text(), QStringLiteral("№ въпрос"));
    EXPECT_EQ(w.Text_Dru[2]->text(), QStringLiteral("%"));
    EXPECT_EQ(w.Text_Dru[3]->text(), QStringLiteral("Оценка"));
    EXPECT_EQ(w.Text_Dru[0]->text(), QString());
    EXPECT_EQ(w.klas[0]->currentText(), QString());
    EXPECT_EQ(w.klas[1]->currentText(), QString());

    // "Въведи" is the only button that works; the hint button is hidden.
    EXPECT_EQ(w.cmdTest[0]->text(), QStringLiteral("Въведи"));
    EXPECT_TRUE(w.cmdTest[0]->isEnabled());
    // Before registration the step buttons 1 to 4 are locked.
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(w.cmdTest[i]->isEnabled()) << "cmdTest " << i;
    EXPECT_TRUE(w.cmdTest[5]->isHidden());

    // Four options: the fifth and sixth box and button hidden, the frame 4 x 650 twips high.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(w.Otgowor[i]->isEnabled()) << "Otgowor " << i;
        EXPECT_EQ(w.Otgowor[i]->isHidden(), i > 4) << "Otgowor " << i;
        EXPECT_EQ(w.Text_otg[i]->isHidden(), i > 4) << "Text_otg " << i;
    }
    // Frame1 keeps its size in twips as a property: 4 options of 650 twips each give 2600, and its
    // pixel height is that value converted.
    EXPECT_EQ(w.Frame1->property("twips").toRect().height(), 2600);
    EXPECT_EQ(w.Frame1->height(), core::twipsToPixels(2600));

    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_FALSE(w.Timer2->isActive());
    EXPECT_TRUE(w.mnu_cwiat_fint->isEnabled() == false)
        << "a configuration without AllowAppearanceEditor disables the editor";

    // The start instructions: a blank, then each of the 11 rows with its line end.
    const QString info = w.Text_otg[7]->toPlainText();
    EXPECT_TRUE(info.startsWith(QStringLiteral(" \n       "))) << info.left(20).toStdString();
    EXPECT_TRUE(info.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(info.count(QLatin1Char('\n')), 11);
}

TEST_F(StartupTest, StartInstructionsAreShownAsTheHelpItemShowsThem) {
    // The instruction rows are an empty row and two text rows. The empty first row shows as a
    // single blank line, and the other rows keep their leading spaces, each with a line end.
    useSmallBank({QStringLiteral("T"), QString(), QString(), QStringLiteral("tamreska"),
                  QStringLiteral("30"), QStringLiteral("4")},
                 {QString(), QStringLiteral("  първи ред"), QStringLiteral("втори")});
    writeValidConfig();
    ASSERT_TRUE(load());
    EXPECT_EQ(win().Text_otg[7]->toPlainText(), QStringLiteral(" \n  първи ред\nвтори\n"));

    // The text box is overwritten first, so seeing the same text after the help item proves the
    // item rewrote it.
    win().Text_otg[7]->setPlainText(QStringLiteral("обяснение"));
    win().mnu_help_Za_Test->trigger();
    EXPECT_EQ(win().Text_otg[7]->toPlainText(), QStringLiteral(" \n  първи ред\nвтори\n"));
}

TEST_F(StartupTest, EmptyStartInstructionsLeaveASingleBlank) {
    // No instruction rows are given here, and the code row is already upper-case.
    useSmallBank({QStringLiteral("T"), QString(), QString(), QStringLiteral("TAMRESKA"),
                  QStringLiteral("30"), QStringLiteral("4")});
    writeValidConfig();
    ASSERT_TRUE(load());
    EXPECT_EQ(win().Text_otg[7]->toPlainText(), QStringLiteral(" "));
}

// --- the header read from the content bank ------------------------------------------------------

struct HeaderCase {
    // questions and options are the raw header rows; questionCount and optionCount are the counts
    // the window must end with.
    const char* questions;
    const char* options;
    int questionCount;
    int optionCount;
};

// Names a case in the test output by its two raw header rows.
void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << '"' << c.questions << "\" / \"" << c.options << '"';
}

class HeaderTest : public WindowFixture, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderTest, CountsAreClampedAndTheSurplusOptionsHidden) {
    const HeaderCase& c = GetParam();
    // The third text, " 12 бележка", is what gives the reveal effect count of 12 checked below.
    useSmallBank(
        {QStringLiteral("Заглавие "), QStringLiteral("подзаглавие"), QStringLiteral("автор"),
         QStringLiteral("tamreska"), QString::fromUtf8(c.questions), QString::fromUtf8(c.options)},
        {}, QStringLiteral(" 12 бележка"));
    writeValidConfig();
    ASSERT_TRUE(load()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    window::Test_Nach& w = win();

    EXPECT_EQ(w.questionCount(), c.questionCount);
    EXPECT_EQ(w.optionCount(), c.optionCount);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(w.Text_otg[i]->isHidden(), i > c.optionCount) << "Text_otg " << i;
        EXPECT_EQ(w.Otgowor[i]->isHidden(), i > c.optionCount) << "Otgowor " << i;
    }
    // Each shown option takes 650 twips of the frame, so 6 options give 3900.
    EXPECT_EQ(w.Frame1->property("twips").toRect().height(), 650 * c.optionCount);

    // The same header for every case: a lower-case code, a title ending in a blank.
    EXPECT_EQ(w.testCode(), QStringLiteral("TAMRESKA"));
    EXPECT_EQ(w.configFilePath(), QStringLiteral("\\TEST\\TAMRESKA.CFG"));
    EXPECT_EQ(w.runMarkerPath(), QStringLiteral("\\TEST\\TAMRESKA.0AS"));
    // The title's own trailing blank is the only separator before the version text.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Заглавие Версия 1.27"));
    EXPECT_EQ(w.awtor_T->text(), QStringLiteral("автор"));
    EXPECT_EQ(w.revealEffectCount(), 12);
}

// Read from the cases, questions end within 5 to 70 and options within 2 to 6. "3" rises to 5,
// "100" and "300" fall to 70, "4.5" rounds to 4 and then rises to 5, and " 5.5 въпроса" rounds to
// 6.
INSTANTIATE_TEST_SUITE_P(Counts, HeaderTest,
                         ::testing::Values(HeaderCase{"30", "4", 30, 4},    //
                                           HeaderCase{"", "1", 5, 2},       // empty reads 0
                                           HeaderCase{"3", "9", 5, 6},      //
                                           HeaderCase{"100", "6", 70, 6},   //
                                           HeaderCase{"4.5", "2.5", 5, 2},  // halves to even
                                           HeaderCase{" 5.5 въпроса", "5", 6, 5},
                                           HeaderCase{"300", "-3", 70, 2}));  // held in a byte

// --- the fatal checks ----------------------------------------------------------------------------

// A short name for a box: "drive" for the drive warning, else the catalogue code it shows.
QString boxName(const platform::MessageRequest& request) {
    // The drive warning is known by its whole text and boxes 10 and 20 by their opening words. Any
    // other box is known by the text before its first CR LF, which in these cases is 1, 54 or 58.
    if (request.text == wtest::driveWarningText()) return QStringLiteral("drive");
    if (request.text.startsWith(QStringLiteral("Opitwate"))) return QStringLiteral("10");
    if (request.text.startsWith(QStringLiteral("Прекалено"))) return QStringLiteral("20");
    return request.text.section(QStringLiteral("\r\n"), 0, 0);
}

// Missing writes no configuration at all; the wrong variants change the code row, the version row,
// or both.
enum class Config { Valid, Missing, WrongCode, WrongVersion, BothWrong };

struct FatalCase {
    const char* name;
    unsigned char driveType;
    Config config;
    bool emptyMarker;
    QStringList boxes;  // in order
};

void PrintTo(const FatalCase& c, std::ostream* os) {
    *os << c.name;
}

class FatalCheckTest : public WindowFixture, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(FatalCheckTest, ChecksStopTheStartInTheirOrder) {
    const FatalCase& c = GetParam();
    // The drive type is set before load, since in every case that shows it the drive warning comes
    // first.
    setDriveType(c.driveType);
    switch (c.config) {
        case Config::Valid:
            writeValidConfig();
            break;
        case Config::Missing:
            break;
        case Config::WrongCode:
            writeConfig(QStringLiteral("text 54 = TAMRESKA2\ntext 58 = 1.27\n"));
            break;
        case Config::WrongVersion:
            writeConfig(QStringLiteral("text 54 = TAMRESKA\ntext 58 = 1.28\n"));
            break;
        case Config::BothWrong:
            writeConfig(QStringLiteral("text 54 = OTHER\ntext 58 = 1.2\n"));
            break;
    }
    // An empty marker file left before the start; once the configuration passes, the cases show it
    // reported as box 10.
    if (c.emptyMarker) writeTestFile(QStringLiteral("TAMRESKA.0AS"), {});

    const bool started = load();

    QStringList boxes;
    for (const platform::MessageRequest& request : fakes.messages.shown) boxes << boxName(request);
    EXPECT_EQ(boxes, c.boxes);
    // Only a drive warning may come last in a start that goes on: {"drive"} still starts, while
    // {"drive", "1"} and {"10"} refuse it.
    const bool refused = !c.boxes.isEmpty() && c.boxes.last() != QStringLiteral("drive");
    EXPECT_EQ(started, !refused);
    if (refused) {
        // A refused start ends the program with a non-zero status and leaves the window hidden.
        EXPECT_NE(endStatus(), 0);
        EXPECT_FALSE(win().isVisible());
    }
    if (c.emptyMarker) {
        EXPECT_EQ(testFileSize(QStringLiteral("TAMRESKA.0AS")), 0) << "a refused start leaves it";
    }
}

// The cases fix the order. The drive warning comes first, and a missing or wrong configuration is
// reported without the marker box. With both code and version wrong, only the version box 58
// appears.
INSTANTIATE_TEST_SUITE_P(
    Order, FatalCheckTest,
    ::testing::Values(
        FatalCase{"Valid", platform::kFixed, Config::Valid, false, {}},
        FatalCase{"ValidOffFixedDisk", platform::kRemovable, Config::Valid, false, {"drive"}},
        FatalCase{"Missing", platform::kFixed, Config::Missing, false, {"1"}},
        FatalCase{
            "MissingOnRemovable", platform::kRemovable, Config::Missing, false, {"drive", "1"}},
        FatalCase{"MissingBeforeMarker", platform::kFixed, Config::Missing, true, {"1"}},
        FatalCase{"WrongCode", platform::kFixed, Config::WrongCode, false, {"54"}},
        FatalCase{"WrongCodeBeforeMarker", platform::kFixed, Config::WrongCode, true, {"54"}},
        FatalCase{"WrongVersion", platform::kFixed, Config::WrongVersion, false, {"58"}},
        FatalCase{"BothWrongShowsVersion", platform::kFixed, Config::BothWrong, false, {"58"}},
        FatalCase{"Marker", platform::kFixed, Config::Valid, true, {"10"}},
        FatalCase{"MarkerOnNetwork", platform::kNetwork, Config::Valid, true, {"drive", "10"}},
        FatalCase{
            "MarkerWithoutDriveType", platform::kNoType, Config::Valid, true, {"drive", "10"}}),
    [](const ::testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

TEST_F(StartupTest, RunIntervalStopsTheStartBeforeTheMarkerIsExamined) {
    // A result file is configured; the first start finds none and runs.
    writeValidConfig(
        QStringLiteral("ResultFileKind = 1\nMinRunInterval = 1\nShowHelpMaterial = -1\n"));
    // The fake clock reads the real present, so the result file written below counts as just
    // written under MinRunInterval = 1.
    fakes.clock.time = QDateTime::currentDateTime();
    ASSERT_TRUE(load());
    const QString resultFile = win().resultFilePath();
    ASSERT_TRUE(resultFile.startsWith(QStringLiteral("\\TEST\\"))) << resultFile.toStdString();
    // The window is destroyed so the second load builds a fresh one, as a new start of the program
    // would.
    destroyWindow();

    // The result file was just written and the earlier run was killed (an empty marker).
    writeTestFile(resultFile.mid(6), QByteArrayLiteral("line\r\n"));
    writeTestFile(QStringLiteral("TAMRESKA.0AS"), {});
    fakes.messages.shown.clear();
    // Only box 20 appears: the run interval stops the start before the empty marker could give box
    // 10, and the marker stays empty.
    EXPECT_FALSE(load());
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(boxName(fakes.messages.shown[0]), QStringLiteral("20"));
    EXPECT_EQ(testFileSize(QStringLiteral("TAMRESKA.0AS")), 0);
}

// --- the start page as the program shows it --------------------------------------------------

// The load step, then the window shown maximised over the screen (1600 x 1200, far above the
// design), as the program starts. The start picture (box 8500 x 6900) keeps the scroll ranges the
// viewer's design size (3400 x 3350) gives it, a tenth of the range a step, whatever size the
// viewer grows to: a click on the right arrow moves the view by 510 twips.
TEST_F(StartupTest, StartPictureKeepsTheDesignRangesOnTheMaximisedWindow) {
    writeValidConfig();
    ASSERT_TRUE(load());
    window::Test_Nach& w = win();
    const QRect available = w.screen()->availableGeometry();
    w.setGeometry(available);
    w.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(100);  // whatever the first frames bring has run
    ASSERT_EQ(w.windowState(), Qt::WindowMaximized);
    // The checks below need a screen at least 1600 pixels wide.
    ASSERT_GE(available.width(), 1600);
    window::PictureViewer& viewer = *w.Picture_T;
    ASSERT_GT(viewer.widthTwips(), 2 * window::PictureViewer::kDesignWidth) << "not grown";
    ASSERT_GT(viewer.heightTwips(), 2 * window::PictureViewer::kDesignHeight) << "not grown";
    // Mode 1 here, with the start picture shown; the registered page without a picture has mode 0.
    EXPECT_EQ(w.pictureMode(), 1);
    EXPECT_TRUE(viewer.isVisible());

    // Each range is the box size minus the design size, with a tenth of it as one step: 8500 -
    // 3400 = 5100 in steps of 510, and 6900 - 3350 = 3550 in steps of 355.
    const struct {
        const char* name;
        QScrollBar* bar;
        int maximum;
        int step;
    } bars[] = {{"HScroll_T", viewer.hScroll(), 5100, 510},
                {"VScroll_T", viewer.vScroll(), 3550, 355}};
    for (const auto& b : bars) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(b.bar->minimum(), 0);
        EXPECT_EQ(b.bar->maximum(), b.maximum);
        EXPECT_EQ(b.bar->pageStep(), b.step);
        EXPECT_EQ(b.bar->singleStep(), b.step);
        EXPECT_EQ(b.bar->value(), 0);
    }

    QScrollBar* h = viewer.hScroll();
    // A click three pixels in from the right end hits the right arrow, which moves the bar by one
    // single step of 510 twips.
    QTest::mouseClick(h, Qt::LeftButton, {}, QPoint(h->width() - 3, h->height() / 2));
    EXPECT_EQ(h->value(), 510);
    EXPECT_EQ(viewer.viewSourceTwips().topLeft(), QPoint(510, 0)) << "the view follows";
}

}  // namespace

