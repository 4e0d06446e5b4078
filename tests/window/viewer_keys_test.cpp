// The keyboard at the picture viewer's scroll bars: Tab and a click give them the focus, the
// keys move them as a scroll bar moves, and the window's key preview still sees every key first.
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTextEdit>

#include "engine/window/picture_viewer.h"
#include "explain_fixture.h"

namespace wtest {
namespace {

QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? QStringLiteral("(none)") : focus->objectName();
}

// The names the focus visits on `count` presses of `key` from where it is.
QStringList tabs(int count, Qt::Key key = Qt::Key_Tab) {
    QStringList visited;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key,
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        visited << focusName();
    }
    return visited;
}

// The names the focus visits on Tab from `start` until it is back there (at most 60 presses).
QStringList tabCycle(QWidget* start) {
    start->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), start) << start->objectName().toStdString();
    QStringList visited;
    while (visited.size() < 60) {
        visited += tabs(1);
        if (QApplication::focusWidget() == start) break;
    }
    return visited;
}

// Whether the Tab cycle holds HScroll_T and right after it VScroll_T; whether it holds neither.
bool holdsBothBars(const QStringList& cycle) {
    const qsizetype at = cycle.indexOf(QStringLiteral("HScroll_T"));
    return at >= 0 && at + 1 < cycle.size() && cycle[at + 1] == QStringLiteral("VScroll_T");
}
bool holdsNoBar(const QStringList& cycle) {
    return !cycle.contains(QStringLiteral("HScroll_T")) &&
           !cycle.contains(QStringLiteral("VScroll_T"));
}

class ViewerKeys : public RoadFixture {
  protected:
    // The start page's picture (8500 x 6900): horizontal range 5100 in steps of 510, vertical
    // 3550 in steps of 355; slot 1 without a picture.
    bool begin(const QString& settings = QString()) {
        RoadBank bank;
        bank.pictures = {{0, 8500, 6900, QSize(566, 460)}};
        if (!start(settings, bank)) return false;
        win().show();
        QApplication::setActiveWindow(&win());
        return QTest::qWaitForWindowActive(&win());
    }
    QScrollBar* h() { return win().Picture_T->hScroll(); }
    QScrollBar* v() { return win().Picture_T->vScroll(); }
};

TEST_F(ViewerKeys, TabReachesBothScrollBarsAfterTheTextBoxesOfTheBottomRow) {
    ASSERT_TRUE(begin());
    // The start page: the registration fields in the order they are filled in, "Въведи", the
    // read-only boxes of the bottom row, the viewer's bars, then the question and the options.
    const QStringList cycle = {"klas_0",     "klas_1",     "cmdTest_0",  "Text_Dru_1",
                               "Text_Dru_2", "Text_Dru_3", "Text_Dru_4", "HScroll_T",
                               "VScroll_T",  "Text_otg_0", "Text_otg_1", "Text_otg_2",
                               "Text_otg_3", "Text_otg_4", "Text_otg_7", "Text_Dru_0"};
    EXPECT_EQ(tabCycle(win().Text_Dru[0]), cycle);
    h()->setFocus();
    EXPECT_EQ(tabs(2, Qt::Key_Backtab), QStringList({"Text_Dru_4", "Text_Dru_3"}));
    v()->setFocus();
    EXPECT_EQ(tabs(1, Qt::Key_Backtab), QStringList({"HScroll_T"}));

    // Without a picture the viewer is hidden and its bars are out of the Tab order.
    type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
    ASSERT_TRUE(registerPupil());
    ASSERT_EQ(win().pictureMode(), 0);
    const QStringList run = tabCycle(win().Text_otg[0]);
    EXPECT_TRUE(holdsNoBar(run)) << run.join(' ').toStdString();
}

TEST_F(ViewerKeys, AClickOnAScrollBarGivesItTheFocus) {
    ASSERT_TRUE(begin());
    for (QScrollBar* bar : {h(), v()}) {
        win().Text_Dru[0]->setFocus();
        // The arrow at the bar's far end: the click moves it by one small step as well.
        const QPoint farEnd = bar->orientation() == Qt::Horizontal
                                  ? QPoint(bar->width() - 3, bar->height() / 2)
                                  : QPoint(bar->width() / 2, bar->height() - 3);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, farEnd);
        EXPECT_EQ(QApplication::focusWidget(), bar) << bar->objectName().toStdString();
        EXPECT_EQ(bar->value(), bar->singleStep()) << bar->objectName().toStdString();
    }
}

TEST_F(ViewerKeys, TheKeysMoveTheFocusedBarAndTheViewFollows) {
    ASSERT_TRUE(begin());
    // Left and Up go back, Right and Down forward, whatever the bar's orientation; Page Up and
    // Page Down by a large step; Home and End to the ends. The expected value is in steps, -1
    // standing for the maximum.
    const struct {
        Qt::Key key;
        int steps;
    } keys[] = {
        {Qt::Key_Right, 1}, {Qt::Key_Right, 2},    {Qt::Key_Left, 1},   {Qt::Key_Down, 2},
        {Qt::Key_Up, 1},    {Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 1}, {Qt::Key_End, -1},
        {Qt::Key_Left, 9},  {Qt::Key_Home, 0},     {Qt::Key_Left, 0},
    };
    for (QScrollBar* bar : {h(), v()}) {
        const bool horizontal = bar == h();
        const std::string name = bar->objectName().toStdString();
        bar->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), bar) << name;
        QScrollBar* other = horizontal ? v() : h();
        const int otherValue = other->value();
        for (const auto& k : keys) {
            // Through the application, as a real key: the window's key preview sees it first.
            QTest::keyClick(bar, k.key);
            const int expected = k.steps < 0 ? bar->maximum() : k.steps * bar->singleStep();
            EXPECT_EQ(bar->value(), expected) << name << " key " << std::hex << k.key;
            // The value-changed handler painted the view at the new place.
            const QPoint corner = win().Picture_T->viewSourceTwips().topLeft();
            EXPECT_EQ(horizontal ? corner.x() : corner.y(), expected) << name;
            EXPECT_EQ(QApplication::focusWidget(), bar) << name;
        }
        EXPECT_EQ(other->value(), otherValue) << name;
    }

    // Laid out right to left, the horizontal bar starts at the right: Left goes forward.
    h()->setLayoutDirection(Qt::RightToLeft);
    h()->setFocus();
    QTest::keyClick(h(), Qt::Key_Left);
    EXPECT_EQ(h()->value(), h()->singleStep());
    QTest::keyClick(h(), Qt::Key_Right);
    EXPECT_EQ(h()->value(), 0);
}

TEST_F(ViewerKeys, CtrlAtAFocusedBarStillEmptiesTheClipboard) {
    ASSERT_TRUE(begin(QStringLiteral("AllowCopyText = 0\n")));
    h()->setFocus();
    h()->setValue(1020);
    QTest::keyClick(h(), Qt::Key_Control);
    EXPECT_EQ(fakes.clipboard.clears, 1);
    EXPECT_EQ(h()->value(), 1020);
    EXPECT_EQ(QApplication::focusWidget(), h());
}

class ViewerKeysDuringAReveal : public ExplainFixture {};

TEST_F(ViewerKeysDuringAReveal, TheBarsAreOutOfReachUntilTheLastTile) {
    // Slot 1: an explanation picture larger than the viewer, revealed tile by tile.
    RoadBank bank;
    bank.pictures = {{1, 5000, 5000, QSize(340, 340), true}};
    ASSERT_TRUE(begin(QStringLiteral("TrainingMode = 1\nRevealExplanationPicture = 1\n"), bank));
    win().show();
    QApplication::setActiveWindow(&win());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win()));
    window::PictureViewer* viewer = win().Picture_T;
    choose(1);
    ASSERT_TRUE(explain());
    ASSERT_FALSE(viewer->isEnabled());

    const QStringList during = tabCycle(win().Text_otg[0]);
    EXPECT_TRUE(holdsNoBar(during)) << during.join(' ').toStdString();

    while (!viewer->isEnabled()) ASSERT_TRUE(run([&] { win().Timer2_Timer(); }));
    const QStringList after = tabCycle(win().Text_otg[0]);
    EXPECT_TRUE(holdsBothBars(after)) << after.join(' ').toStdString();
    const int before = viewer->vScroll()->value();
    QTest::keyClick(viewer->vScroll(), Qt::Key_Down);
    EXPECT_EQ(viewer->vScroll()->value(), before + viewer->vScroll()->singleStep());
}

}  // namespace
}  // namespace wtest
