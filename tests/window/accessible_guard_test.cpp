// The accessibility interface (what a screen reader or any AT-SPI client uses) reaches only what
// a click or a key could: text and actions through the controls' own interfaces, menu items
// through their menus' interfaces, as the accessibility bus does.
#include "engine/window/accessible_guard.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QComboBox>
#include <QLibraryInfo>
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
#include <QTranslator>
#include <cstring>
#include <memory>
#include <typeinfo>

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

// Everything a client of the accessibility bus reads of a menu item, one line a reading. Objects
// are named by their role and name only, so that two alike menus read alike.
QString reading(QAccessibleInterface* item) {
    if (item == nullptr) return QStringLiteral("(no item)");
    QStringList lines;
    lines << QStringLiteral("valid %1, role %2").arg(item->isValid()).arg(item->role());
    const QAccessible::Text texts[] = {QAccessible::Name, QAccessible::Description,
                                       QAccessible::Value, QAccessible::Help,
                                       QAccessible::Accelerator};
    for (QAccessible::Text t : texts) lines << QStringLiteral("text %1: ").arg(t) + item->text(t);
    const QAccessible::State state = item->state();
    quint64 bits = 0;
    static_assert(sizeof(state) == sizeof(bits));
    std::memcpy(&bits, &state, sizeof(bits));
    lines << QStringLiteral("state %1").arg(bits, 0, 16);
    const QRect place = item->rect();
    lines << QStringLiteral("rect %1 %2 %3 %4")
                 .arg(place.x())
                 .arg(place.y())
                 .arg(place.width())
                 .arg(place.height());
    QAccessibleInterface* parent = item->parent();
    lines << QStringLiteral("parent role %1, index %2")
                 .arg(parent != nullptr ? parent->role() : -1)
                 .arg(parent != nullptr ? parent->indexOfChild(item) : -1);
    for (int i = 0; i < item->childCount(); ++i) {
        QAccessibleInterface* child = item->child(i);
        lines << QStringLiteral("child %1: role %2, index %3")
                     .arg(i)
                     .arg(child != nullptr ? child->role() : -1)
                     .arg(item->indexOfChild(child));
    }
    lines << QStringLiteral("relations %1, focus child %2")
                 .arg(item->relations().size())
                 .arg(item->focusChild() != nullptr);
    for (int t = QAccessible::TextInterface; t <= QAccessible::HyperlinkInterface; ++t) {
        if (item->interface_cast(static_cast<QAccessible::InterfaceType>(t)) != nullptr)
            lines << QStringLiteral("interface %1").arg(t);
    }
    if (QAccessibleActionInterface* actions = item->actionInterface()) {
        for (const QString& name : actions->actionNames()) {
            lines << QStringLiteral("action %1 (%2; %3), keys: ")
                             .arg(name, actions->localizedActionName(name),
                                  actions->localizedActionDescription(name)) +
                         actions->keyBindingsForAction(name).join(QLatin1Char(','));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// The readings of every item of a menu or menu bar, and of the items of its submenus, found as
// the bus finds them: children of the menu's interface.
QStringList readings(QWidget* menu) {
    QStringList all;
    QAccessibleInterface* owner = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; i < owner->childCount(); ++i) {
        QAccessibleInterface* item = owner->child(i);
        all << reading(item);
        if (item == nullptr) continue;
        if (auto* action = qobject_cast<QAction*>(item->object()); action && action->menu())
            all << readings(action->menu());
    }
    return all;
}

// A table of items, as the program's menus and Qt's context menus hold them.
void addItems(QWidget* menu) {
    auto add = [menu](const QString& text) {
        auto* item = new QAction(text, menu);
        menu->addAction(item);
        return item;
    };
    add(QStringLiteral("&Копиране"));
    add(QStringLiteral("Без ключ"));
    add(QStringLiteral("&Запис"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    add(QStringLiteral("&Поставяне\tCtrl+V"));  // the key only shown, as in a context menu
    add(QStringLiteral("По&мощ"))->setStatusTip(QStringLiteral("Показва помощта"));
    add(QStringLiteral("&Звук"))->setCheckable(true);
    QAction* checked = add(QStringLiteral("&Цвят"));
    checked->setCheckable(true);
    checked->setChecked(true);
    add(QStringLiteral("&Недостъпно"))->setEnabled(false);
    add(QStringLiteral("&Скрито"))->setVisible(false);
    add(QStringLiteral("Тук && там"));
    add(QString())->setSeparator(true);
    auto* submenu = new QMenu(QStringLiteral("&Още"), menu);
    submenu->addAction(QStringLiteral("&Вътре"));
    menu->addAction(submenu->menuAction());
}

// The table read in a closed menu and in the menu bar of a shown window.
QStringList tableReadings() {
    QMenu menu;
    addItems(&menu);
    QWidget window;
    auto* bar = new QMenuBar(&window);
    addItems(bar);
    window.show();
    return readings(&menu) + readings(bar);
}

// Whether menu items read through Qt's own interfaces: nothing stands in front of them yet.
bool qtsOwnMenuItems() {
    QMenu menu;
    menu.addAction(QStringLiteral("&Копиране"));
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&menu)->child(0);
    return item != nullptr && QByteArray(typeid(*item).name()).contains("QAccessibleMenuItem");
}

// The context menus of a line box and of a read-only text box, as the program's name box and
// question box have them, their whole texts selected.
QStringList contextMenuReadings(QLineEdit* line, QTextEdit* text) {
    QGuiApplication::clipboard()->setText(QStringLiteral("Петър"));
    line->setText(QStringLiteral("Иван Иванов"));
    line->selectAll();
    text->setPlainText(QStringLiteral("Въпрос 1"));
    text->selectAll();
    const std::unique_ptr<QMenu> lineMenu(line->createStandardContextMenu());
    const std::unique_ptr<QMenu> textMenu(text->createStandardContextMenu());
    return readings(lineMenu.get()) + readings(textMenu.get());
}

// The reading with the given name among the readings.
QString readingNamed(const QStringList& all, const QString& name) {
    const QString line = QStringLiteral("text %1: ").arg(QAccessible::Name) + name;
    for (const QString& r : all) {
        if (r.split(QLatin1Char('\n')).contains(line)) return r;
    }
    return {};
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
    win().show();  // a menu of its menu bar pops up under it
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
    QAccessibleActionInterface* help = menuItem(win().menuBar(), win().mnu_help->menuAction());
    help->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_FALSE(win().mnu_help->isVisible());

    // The box's own buttons work.
    QSignalSpy answered(&box, &QMessageBox::buttonClicked);
    doAction(box.button(QMessageBox::Yes), QAccessibleActionInterface::pressAction());
    QTest::qWait(300);
    EXPECT_EQ(answered.count(), 1);

    // Once it is closed the window's controls work again, and its menus open.
    box.hide();
    help->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(win().mnu_help->isVisible());
    win().mnu_help->hide();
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

TEST_F(AccessibleGuard, MenuItemsReadAsQtsOwn) {
    // Qt's own Bulgarian texts, as the program has them.
    QTranslator qtTexts;
    ASSERT_TRUE(qtTexts.load(QStringLiteral("qtbase_bg"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&qtTexts);
    // Qt's own readings, taken before the window puts the guard in front of them.
    if (!qtsOwnMenuItems()) {
        GTEST_SKIP() << "the guard was put in front by an earlier test of this process; "
                        "run this test on its own (as ctest does)";
    }
    const QStringList table = tableReadings();
    QStringList contextMenus;
    {
        QLineEdit line;
        QTextEdit text;
        text.setReadOnly(true);
        text.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        contextMenus = contextMenuReadings(&line, &text);
    }

    ASSERT_TRUE(start(QString()));
    ASSERT_FALSE(qtsOwnMenuItems());
    const QStringList guarded = tableReadings();
    ASSERT_EQ(guarded.size(), table.size());
    for (qsizetype i = 0; i < table.size(); ++i) EXPECT_EQ(guarded[i], table[i]);

    // The name box's and the question box's own context menus.
    const QStringList guardedMenus = contextMenuReadings(win().Text_Dru[0], win().Text_otg[0]);
    ASSERT_EQ(guardedMenus.size(), contextMenus.size());
    for (qsizetype i = 0; i < contextMenus.size(); ++i) EXPECT_EQ(guardedMenus[i], contextMenus[i]);
    // A screen reader announces the letter of the mnemonic where there is no shortcut.
    const QString accelerator = QStringLiteral("\ntext %1: ").arg(QAccessible::Accelerator);
    EXPECT_TRUE(readingNamed(guardedMenus, QStringLiteral("Копиране\tCtrl+C"))
                    .contains(accelerator + QStringLiteral("Alt+К")));
    EXPECT_TRUE(readingNamed(guardedMenus, QStringLiteral("Поставяне\tCtrl+V"))
                    .contains(accelerator + QStringLiteral("Alt+П")));
    QCoreApplication::removeTranslator(&qtTexts);
}

}  // namespace
}  // namespace wtest
