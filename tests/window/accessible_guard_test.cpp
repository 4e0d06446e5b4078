// The accessibility interface (what a screen reader or any AT-SPI client uses) reaches only what
// a click or a key could: text and actions through the controls' own interfaces, menu items
// through their menus' interfaces, as the accessibility bus does.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include "engine/window/picture_viewer.h"
#include "road_fixture.h"

namespace wtest {
namespace {

QAccessibleInterface* accessible(QObject* control) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    EXPECT_NE(a, nullptr);
    return a;
}

// The whole text set as AT-SPI's SetTextContents does, through the editable text.
void setTextContents(QWidget* control, const QString& text) {
    QAccessibleInterface* a = accessible(control);
    QAccessibleEditableTextInterface* editable = a->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->replaceText(0, a->textInterface()->characterCount(), text);
}

QString textOf(QWidget* control) {
    if (auto* line = qobject_cast<QLineEdit*>(control)) return line->text();
    return static_cast<QTextEdit*>(control)->toPlainText();
}

void doAction(QObject* control, const QString& action) {
    QAccessibleActionInterface* actions = accessible(control)->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(action);
}

// A menu item's interface as the accessibility bus finds it: a child of its menu's.
QAccessibleActionInterface* menuItem(QWidget* menu, QAction* item) {
    QAccessibleInterface* owner = accessible(menu);
    const int index = static_cast<int>(menu->actions().indexOf(item));
    EXPECT_GE(index, 0);
    QAccessibleInterface* child = owner->child(index);
    EXPECT_NE(child, nullptr);
    EXPECT_EQ(child->object(), item);
    return child->actionInterface();
}

class AccessibleGuard : public RoadFixture {
  protected:
    bool begin(const QString& settings) { return startRegistered(settings, 6); }
    int boxesShown() const { return static_cast<int>(fakes.messages.shown.size()); }
};

TEST_F(AccessibleGuard, TextReachesOnlyTheEntriesOpenToTyping) {
    ASSERT_TRUE(start(QString()));
    // Before registration a screen reader fills the name box and the combo boxes' entries.
    setTextContents(win().Text_Dru[0], QStringLiteral("Иван Иванов"));
    EXPECT_EQ(win().Text_Dru[0]->text(), QStringLiteral("Иван Иванов"));
    setTextContents(win().klas[1]->lineEdit(), QStringLiteral("10а"));
    EXPECT_EQ(win().klas[1]->currentText(), QStringLiteral("10а"));

    type(QStringLiteral("Иван Иванов"), QStringLiteral("5"), QStringLiteral("10а"));
    ASSERT_TRUE(registerPupil());
    // From then on the frozen entries and every read-only box keep their texts, whichever way
    // the text comes: the editable text or the value.
    QWidget* const boxes[] = {win().Text_Dru[0], win().klas[0]->lineEdit(), win().Text_Dru[1],
                              win().Text_Dru[2], win().Text_Dru[3],         win().Text_otg[0],
                              win().Text_otg[1], win().Text_otg[7]};
    for (QWidget* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString() + " in " +
                     box->parent()->objectName().toStdString());
        const QString before = textOf(box);
        if (accessible(box)->editableTextInterface() != nullptr) {
            setTextContents(box, QStringLiteral("Хакер\r\nTAMRESKA"));
            EXPECT_EQ(textOf(box), before);
        }
        accessible(box)->setText(QAccessible::Value, QStringLiteral("Хакер"));
        EXPECT_EQ(textOf(box), before);
        // Reading goes on as before.
        EXPECT_EQ(accessible(box)->textInterface()->text(0, static_cast<int>(before.size())),
                  before);
    }
    EXPECT_EQ(win().Text_otg[7]->toPlainText(), QStringLiteral(" "));
}

TEST_F(AccessibleGuard, ButtonsHiddenOrDisabledAreNotPressed) {
    struct Case {
        const char* settings;
        bool asked;  // message 22 asked by the press of "?"
    };
    const Case cases[] = {{"AllowHint = 0\n", false}, {"AllowHint = 1\n", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        destroyWindow();
        fakes.messages.shown.clear();
        fakes.messages.script = {platform::Answer::Yes};
        ASSERT_TRUE(begin(QString::fromLatin1(c.settings)));
        QPushButton* hint = win().cmdTest[5];
        EXPECT_TRUE(hint->isEnabled());
        EXPECT_EQ(accessible(hint)->text(QAccessible::Name), QStringLiteral("?"));
        doAction(hint, QAccessibleActionInterface::pressAction());
        QTest::qWait(300);  // the press is animated
        EXPECT_EQ(boxesShown(), c.asked ? 1 : 0);
        EXPECT_EQ(win().slotState().hintUsed[1], c.asked ? 1 : 0);
        EXPECT_EQ(win().slotState().aidFlags[1].at(0), QLatin1Char(c.asked ? '2' : '0'));
    }
    // A disabled button: "Оцени" without ShowCurrentGrade.
    fakes.messages.shown.clear();
    doAction(win().cmdTest[1], QAccessibleActionInterface::pressAction());
    QTest::qWait(300);
    EXPECT_EQ(boxesShown(), 0);
}

TEST_F(AccessibleGuard, TheScrollBarsOfAHiddenViewerKeepTheirValue) {
    ASSERT_TRUE(begin(QString()));
    QScrollBar* scroll = win().Picture_T->vScroll();
    scroll->setRange(0, 100);
    scroll->setValue(0);
    win().Picture_T->hide();  // as for a question without a picture
    accessible(scroll)->valueInterface()->setCurrentValue(40);
    EXPECT_EQ(scroll->value(), 0);
    win().Picture_T->show();
    accessible(scroll)->valueInterface()->setCurrentValue(40);
    EXPECT_EQ(scroll->value(), 40);
}

TEST_F(AccessibleGuard, NothingBehindAnOpenModalBox) {
    ASSERT_TRUE(begin(QStringLiteral("ShowCorrectAnswer = 1\n")));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Веларис"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No, &win());
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);

    doAction(win().Otgowor[1], QAccessibleActionInterface::toggleAction());
    doAction(win().cmdTest[2], QAccessibleActionInterface::pressAction());
    doAction(win().cmdTest[4], QAccessibleActionInterface::pressAction());
    QTest::qWait(300);
    EXPECT_FALSE(win().Otgowor[1]->isChecked());
    EXPECT_EQ(win().slotState().chosenOptionPosition[1], 0);
    EXPECT_EQ(boxesShown(), 0);
    EXPECT_EQ(win().counters().currentPosition, 1);
    QSignalSpy exits(win().mnuKrajtest, &QAction::triggered);
    menuItem(win().menuBar(), win().mnuKrajtest)
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(exits.count(), 0);

    // The box's own buttons work.
    QSignalSpy answered(&box, &QMessageBox::buttonClicked);
    doAction(box.button(QMessageBox::Yes), QAccessibleActionInterface::pressAction());
    QTest::qWait(300);
    EXPECT_EQ(answered.count(), 1);

    // Once it is closed the window's controls work again.
    box.hide();
    doAction(win().Otgowor[1], QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(win().slotState().chosenOptionPosition[1], 1);
    EXPECT_EQ(win().slotState().attempts[1], 1);
}

TEST_F(AccessibleGuard, MenuItemsHiddenBySettingsAreNotTriggered) {
    ASSERT_TRUE(begin(QString()));
    struct Case {
        const char* name;
        QWidget* menu;
        QAction* item;
        bool triggered;
    };
    // The help items for the question's own material are hidden unless the settings and the
    // question offer them; the others stay usable while their menu is closed.
    ASSERT_FALSE(win().mnu_help_dopuln_wypros->isVisible());
    ASSERT_FALSE(win().mnu_help->isVisible());
    const Case cases[] = {
        {"a hidden help item", win().mnu_help, win().mnu_help_dopuln_wypros, false},
        {"a shown item of the closed help menu", win().mnu_help, win().mnu_help_Za_Test, true},
        {"an item of the menu bar", win().menuBar(), win().mnuKrajtest, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy triggered(c.item, &QAction::triggered);
        QAccessibleActionInterface* item = menuItem(c.menu, c.item);
        ASSERT_NE(item, nullptr);
        item->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(triggered.count(), c.triggered ? 1 : 0);
    }
    // An item whose menu is hidden is hidden with it.
    win().mnu_awtori->menuAction()->setVisible(false);
    QSignalSpy triggered(win().awtor_P, &QAction::triggered);
    menuItem(win().mnu_awtori, win().awtor_P)->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(triggered.count(), 0);
}

}  // namespace
}  // namespace wtest
