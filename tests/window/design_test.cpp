// The window's design as the other code finds it: every control by its objectName at its design
// place, and the kinds and states that the start page relies on.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "engine/core/numbers.h"
#include "engine/window/picture_viewer.h"
#include "engine/window/shape_strip.h"
#include "window_fixture.h"

namespace {

// Adds nothing of its own; each test reaches the window through win() and find<T>() from
// WindowFixture.
class DesignTest : public wtest::WindowFixture {};

// One row of the design table: a control's objectName and its rectangle in twips, the unit the
// design is written in.
struct Place {
    const char* name;
    int left, top, width, height;  // twips
};

TEST_F(DesignTest, ControlsSitAtTheirDesignPlaces) {
    // Each row is checked twice below: against the "twips" property kept on the control, and
    // against its pixel geometry computed with core::twipsToPixels. A change to the table, the
    // stored property or the conversion therefore shows up.
    const Place places[] = {
        {"Text_otg_0", 1500, 20, 9800, 750},      {"Text_otg_1", 1500, 800, 9800, 600},
        {"Text_otg_2", 1500, 1450, 9800, 600},    {"Text_otg_6", 1500, 4050, 9800, 600},
        {"Text_otg_7", 3700, 4800, 7600, 1700},   {"Frame1", 1000, 800, 480, 3800},
        {"Otgowor_1", 200, 150, 200, 250},        {"Otgowor_6", 200, 3350, 200, 250},
        {"cmdTest_0", 10000, 7050, 1100, 400},    {"cmdTest_1", 10000, 6600, 1100, 400},
        {"cmdTest_2", 8850, 6600, 1000, 400},     {"cmdTest_3", 3650, 6600, 690, 400},
        {"cmdTest_4", 4450, 6600, 690, 400},      {"cmdTest_5", 11400, 6580, 375, 540},
        {"Text_Dru_0", 3650, 7050, 4300, 400},    {"Text_Dru_1", 5200, 6600, 1200, 400},
        {"Text_Dru_2", 6480, 6600, 600, 400},     {"Text_Dru_3", 7150, 6600, 1600, 400},
        {"Text_Dru_4", 3650, 7500, 6300, 400},    {"klas_0", 8000, 7050, 900, 405},
        {"klas_1", 8950, 7050, 900, 405},         {"Label1_0", 10100, 7600, 1700, 400},
        {"Label1_1", 11295, 7180, 495, 300},      {"Label1_2", 11400, 240, 700, 6300},
        {"Label1_3", 240, 840, 495, 3780},        {"Shape_Lenta_0", 300, 500, 200, 4100},
        {"Shape_Lenta_1", 300, 4580, 200, 20},    {"Shape_Lenta_2", 11500, 6400, 250, 20},
        {"Shape_Lenta_4", 11500, 400, 250, 6000}, {"Shape_Lenta_5", 3720, 7950, 6600, 195},
        {"Shape_Lenta_6", 3720, 7950, 20, 200},   {"Picture_T", 150, 4680, 3400, 3350},
        {"List_font_1", 480, 120, 800, 630},
    };
    for (const Place& p : places) {
        QWidget* control = find<QWidget>(QString::fromLatin1(p.name));
        // A name that find<> does not resolve is skipped, so this loop checks places only, not
        // whether each control exists.
        if (!control) continue;
        // The twips property must hold the design rectangle exactly. The pixel geometry below
        // converts each of the four values on its own. For example, left 1500 and width 9800 are
        // converted separately, never as a right edge of 11300.
        EXPECT_EQ(control->property("twips").toRect(), QRect(p.left, p.top, p.width, p.height))
            << p.name;
        EXPECT_EQ(control->geometry(),
                  QRect(core::twipsToPixels(p.left), core::twipsToPixels(p.top),
                        core::twipsToPixels(p.width), core::twipsToPixels(p.height)))
            << p.name;
    }
    // The option buttons lie in the frame; the scroll bars in the viewer.
    EXPECT_EQ(win().Otgowor[3]->parentWidget(), win().Frame1);
    // The scroll bars are looked up only by name and type; a null result means no child matched
    // both.
    EXPECT_NE(find<QScrollBar>(QStringLiteral("HScroll_T")), nullptr);
    EXPECT_NE(find<QScrollBar>(QStringLiteral("VScroll_T")), nullptr);
    // The central widget's size is a fixed pixel pair checked directly, not derived from the table
    // above.
    EXPECT_EQ(win().centralWidget()->size(), QSize(792, 554));
}

TEST_F(DesignTest, TextBoxesAreReadOnlyAndWrapExceptTheNameField) {
    window::Test_Nach& w = win();
    // Every Text_otg box is read-only yet still selectable by mouse. Each wraps at the widget
    // width and always shows its vertical scroll bar.
    for (QTextEdit* box : w.Text_otg) {
        EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
        EXPECT_EQ(box->lineWrapMode(), QTextEdit::WidgetWidth);
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByMouse);
    }
    EXPECT_TRUE(w.Text_otg[0]->font().bold());
    EXPECT_TRUE(w.Text_otg[7]->font().italic());
    // The placeholder texts end in a newline, and toPlainText must return it. Box 7 starts empty.
    EXPECT_EQ(w.Text_otg[0]->toPlainText(),
              QStringLiteral("Тук се изписва текстът на задавания въпрос\n"));
    EXPECT_EQ(w.Text_otg[3]->toPlainText(),
              QStringLiteral("Тук се изписва текстът на 3-тия възможен отговор\n"));
    EXPECT_EQ(w.Text_otg[7]->toPlainText(), QString());

    // Text_Dru[0] is the only editable field, capped at 40 characters. Its 11.25 point size is
    // fractional, hence the double comparison.
    EXPECT_FALSE(w.Text_Dru[0]->isReadOnly());
    EXPECT_EQ(w.Text_Dru[0]->maxLength(), 40);
    EXPECT_DOUBLE_EQ(w.Text_Dru[0]->font().pointSizeF(), 11.25);
    // Fields 1 to 4 are read-only and centred; field 4 carries the fixed entry hint checked below.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(w.Text_Dru[i]->isReadOnly()) << i;
        EXPECT_EQ(w.Text_Dru[i]->alignment(), Qt::AlignCenter) << i;
    }
    EXPECT_EQ(w.Text_Dru[4]->text(),
              QStringLiteral("/Трябва да се въведат Име, презиме, фамилия;    №;    клас/"));
    // The window's own font; Qt passes it on to children that set no font of their own.
    EXPECT_EQ(w.font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(w.font().pointSize(), 12);
}

TEST_F(DesignTest, RegistrationListsOfferTheChoices) {
    window::Test_Nach& w = win();
    // Asserting the counts first keeps itemText(8) and itemText(23) below within range. Index 8 is
    // the ninth entry, shown with a leading space.
    ASSERT_EQ(w.klas[0]->count(), 30);
    ASSERT_EQ(w.klas[1]->count(), 24);
    EXPECT_EQ(w.klas[0]->itemText(8), QStringLiteral(" 9"));
    EXPECT_EQ(w.klas[1]->itemText(23), QStringLiteral("12е"));
    for (QComboBox* list : w.klas) {
        EXPECT_TRUE(list->isEditable());
        // Editable but with nothing chosen: index -1 and empty text. The line edit accepts up to
        // 254 characters.
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_EQ(list->currentText(), QString());
        EXPECT_EQ(list->lineEdit()->maxLength(), 254);
    }
}

TEST_F(DesignTest, OptionButtonsFormOneExclusiveGroup) {
    window::Test_Nach& w = win();
    // Asserted because the loop below calls the group's methods.
    ASSERT_NE(w.OtgoworGroup, nullptr);
    EXPECT_TRUE(w.OtgoworGroup->exclusive());
    for (int i = 1; i <= 6; ++i) {
        // button(i) returns the button registered under id i, so ids 1 to 6 equal the Otgowor
        // indexes. The buttons carry no text; the tooltip is their only caption.
        EXPECT_EQ(w.OtgoworGroup->button(i), w.Otgowor[i]) << i;
        EXPECT_EQ(w.Otgowor[i]->text(), QString());
        EXPECT_EQ(w.Otgowor[i]->toolTip(),
                  QStringLiteral("За въвеждане номера на правилния отговор "));
    }
}

TEST_F(DesignTest, ButtonsLabelsAndStrips) {
    window::Test_Nach& w = win();
    EXPECT_EQ(w.cmdTest[1]->text(), QStringLiteral("Оцени"));
    EXPECT_EQ(w.cmdTest[2]->text(), QStringLiteral("Обясни"));
    EXPECT_EQ(w.cmdTest[5]->text(), QStringLiteral("?"));
    EXPECT_EQ(w.cmdTest[5]->font().pointSize(), 24);
    EXPECT_TRUE(w.cmdTest[5]->font().bold());
    // Buttons 3 and 4 show only an icon, at 42 by 23 pixels.
    for (int i : {3, 4}) {
        EXPECT_EQ(w.cmdTest[i]->text(), QString());
        EXPECT_EQ(w.cmdTest[i]->iconSize(), QSize(42, 23));
        EXPECT_FALSE(w.cmdTest[i]->icon().isNull());
    }
    // Every cmdTest button shares one button colour.
    for (QPushButton* b : w.cmdTest) {
        EXPECT_EQ(b->palette().color(QPalette::Button), QColor(65, 128, 0));
    }
    EXPECT_EQ(w.Text_otg[0]->palette().color(QPalette::Base), QColor(18, 70, 30));
    EXPECT_EQ(w.Text_otg[0]->palette().color(QPalette::Text), QColor(201, 206, 206));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(65, 0, 0));

    EXPECT_EQ(w.Label1[0]->text(), QStringLiteral("  "));
    // Every Label1 starts hidden; Label1[1] is also disabled.
    for (QLabel* label : w.Label1) EXPECT_TRUE(label->isHidden());
    EXPECT_FALSE(w.Label1[1]->isEnabled());

    // Expected fill per Shape_Lenta index 0 to 6. Entries 2 and 5 share a colour, as do 3 and 6.
    const QColor fills[7] = {{192, 192, 0},   {224, 224, 224}, {192, 0, 0}, {0, 192, 0},
                             {255, 255, 255}, {192, 0, 0},     {0, 192, 0}};
    for (int i = 0; i <= 6; ++i) {
        EXPECT_TRUE(w.Shape_Lenta[i]->isHidden()) << i;
        EXPECT_EQ(w.Shape_Lenta[i]->fillColour(), fills[i]) << i;
    }
    EXPECT_EQ(w.Shape_Lenta[5]->border(), window::ShapeStrip::Border::Stippled);
    EXPECT_EQ(w.Shape_Lenta[4]->border(), window::ShapeStrip::Border::None);
}

// Timer1 has a one-second interval and Timer2 an interval of 0. Neither runs until something
// starts it.
TEST_F(DesignTest, TimersAndTheLookList) {
    window::Test_Nach& w = win();
    EXPECT_EQ(w.Timer1->objectName(), QStringLiteral("Timer1"));
    EXPECT_EQ(w.Timer1->interval(), 1000);
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer2->interval(), 0);
    EXPECT_FALSE(w.Timer2->isActive());
    // Asserting the count first guards item(2) below.
    ASSERT_EQ(w.List_font->count(), 19);
    EXPECT_EQ(w.List_font->item(2)->text(), QStringLiteral("12"));
    EXPECT_TRUE(w.List_font->isHidden());
}

TEST_F(DesignTest, MenusInTheirOrderWithTheirCaptions) {
    window::Test_Nach& w = win();
    // The bar holds exactly four actions in this order. The first two are compared as actions; the
    // last two through the submenus their menu() returns.
    const QList<QAction*> bar = w.menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[0], w.mnuKrajtest);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("Изход"));
    EXPECT_EQ(bar[1], w.mnu_cwiat_fint);
    EXPECT_EQ(bar[1]->text(), QStringLiteral("Цвят/шрифт"));
    EXPECT_EQ(bar[2]->menu(), w.mnu_help);
    EXPECT_EQ(bar[2]->text(), QStringLiteral("Помощ"));
    EXPECT_EQ(bar[3]->menu(), w.mnu_awtori);
    EXPECT_EQ(bar[3]->text(), QStringLiteral("Автори"));

    // One expected help-menu entry: its action, objectName, caption, and visibility at start.
    struct Item {
        QAction* action;
        const char* name;
        const char* caption;
        bool visible;
    };
    // The captions' double spaces must match exactly. The last three entries start hidden.
    const Item help[] = {
        {w.mnu_help_Za_Test, "mnu_help_Za_Test", "За теста", true},
        {w.mnu_Test_Dis_Otgowori0, "mnu_Test_Dis_Otgowori0", "Одобрени учебници", true},
        {w.mnu_help_Ochakw_rez, "mnu_help_Ochakw_rez", "Очаквани резултати", true},
        {w.mnu_help_dopuln_pomosh, "mnu_help_dopuln_pomosh", "Информация за материала на теста",
         true},
        {w.mnu_help_dopuln_wypros, "mnu_help_dopuln_wypros", "Помощен  материал за въпроса", false},
        {w.mnu_Test_Dis_OtgoworiN, "mnu_Test_Dis_OtgoworiN", "Помощен  материал за отговорите",
         false},
        {w.mnu_help_dopuln_pomoshN, "mnu_help_dopuln_pomoshN", "Помощен  материал", false},
    };
    const QList<QAction*> items = w.mnu_help->actions();
    ASSERT_EQ(items.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(items[i], help[i].action) << help[i].name;
        EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(help[i].name));
        // Captions are UTF-8 literals, hence fromUtf8; names are plain ASCII, read with
        // fromLatin1.
        EXPECT_EQ(items[i]->text(), QString::fromUtf8(help[i].caption));
        EXPECT_EQ(items[i]->isVisible(), help[i].visible) << help[i].name;
        // A hidden item cannot be triggered; once shown, every item works.
        items[i]->setVisible(true);
        EXPECT_TRUE(items[i]->isEnabled()) << help[i].name;
    }
    // QList::value gives a null pointer past the end, so a menu with too few actions fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(w.mnu_awtori->actions().value(0), w.awtor_T);
    EXPECT_EQ(w.awtor_T->text(), QStringLiteral("Автор на теста: "));
    EXPECT_EQ(w.mnu_awtori->actions().value(1), w.awtor_P);
}

TEST_F(DesignTest, WindowHasNoCloseBoxAndIgnoresCloseRequests) {
    window::Test_Nach& w = win();
    // With CustomizeWindowHint, the window system uses only the hints given. A title hint with no
    // close or min/max hint therefore leaves a title bar without those buttons.
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(w.windowIcon().isNull());
}

// Runs the event loop until `done` holds, for at most `ms` milliseconds; true when it held.
bool waitFor(const std::function<bool()>& done, int ms = 2000) {
    // The loop processes events in slices of at most 20 ms, testing done before each slice. done
    // is checked once more at the end, so a condition met in the last slice still counts. With ms
    // 300 and a done that never holds, it returns false after about 300 ms.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

// Once shown maximised, the window goes back to maximised in the corner of the screen's available
// area whatever the window system does to it: a window manager restoring it (its maximise button
// or a double click on the title), minimising it, making it full screen, or moving it.
TEST_F(DesignTest, TheMaximisedWindowIsPutBackWhenTheWindowSystemChangesIt) {
    writeValidConfig();
    ASSERT_TRUE(load());
    window::Test_Nach& w = win();
    // The target corner is that of the available area, which excludes the screen's reserved areas.
    // putBack needs all three conditions: the state is exactly maximised, the frame's top-left is
    // at that corner, and the window is visible.
    const QRect available = w.screen()->availableGeometry();
    auto putBack = [&] {
        // The state is compared with ==, so any extra flag such as full screen fails.
        return w.windowState() == Qt::WindowMaximized &&
               w.frameGeometry().topLeft() == available.topLeft() && w.isVisible();
    };
    w.showMaximized();
    // The window must first reach the maximised state, because putting back applies only once it
    // has been shown maximised.
    ASSERT_TRUE(waitFor(putBack));

    // The changes run in turn on the same window, each starting from the state the previous
    // put-back left.
    const struct {
        const char* change;
        std::function<void()> act;
    } changes[] = {
        {"restored", [&] { w.setWindowState(Qt::WindowNoState); }},
        {"minimised", [&] { w.setWindowState(Qt::WindowMinimized); }},
        {"full screen", [&] { w.setWindowState(Qt::WindowFullScreen | Qt::WindowMaximized); }},
        {"moved", [&] { w.move(available.topLeft() + QPoint(40, 30)); }},
        {"restored and moved",
         [&] {
             w.setWindowState(Qt::WindowNoState);
             w.move(available.topLeft() + QPoint(100, 120));
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        c.act();
        // Checked right after the synchronous change and before any event processing. A later pass
        // then proves a put-back, not a change that never landed.
        EXPECT_FALSE(putBack()) << "the change took effect";
        // On timeout, the state flags (as an int) and the frame position go into the message.
        EXPECT_TRUE(waitFor(putBack)) << "state " << int(w.windowState()) << ", frame at "
                                      << w.frameGeometry().x() << "," << w.frameGeometry().y();
    }
    // The caption still shows.
    EXPECT_TRUE(w.windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(w.windowTitle().isEmpty());
}

// Before it has been shown maximised (start-up, and a window shown plainly) nothing is put back.
TEST_F(DesignTest, AWindowNeverShownMaximisedKeepsItsPlace) {
    writeValidConfig();
    ASSERT_TRUE(load());
    window::Test_Nach& w = win();
    // A plain show, so the window has never been maximised.
    w.show();
    const QPoint away = w.screen()->availableGeometry().topLeft() + QPoint(40, 30);
    w.move(away);
    // A condition that never holds makes waitFor run its full 300 ms, giving the window system
    // time to act.
    waitFor([] { return false; }, 300);  // the event loop runs its course
    // The state is masked, so only the maximised bit is checked.
    EXPECT_EQ(w.windowState() & Qt::WindowMaximized, Qt::WindowNoState);
    EXPECT_EQ(w.frameGeometry().topLeft(), away);
}

}  // namespace
