// The copy guard: Ctrl and presses on the text boxes under each AllowCopyText, the right click
// on the window's free surface, and the routing of real key and mouse events to the guard.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "window_fixture.h"

namespace wtest {
namespace {

const QString kText = QStringLiteral("Колко е лицето на триъгълник с основа 4 и височина 3?");

// A selection as start and length; a negative length was made from right to left.
void selectIn(QTextEdit* box, int start, int length) {
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(length < 0 ? start - length : start);
    cursor.setPosition(length < 0 ? start : start + length, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
}

struct Selection {
    int start;
    int length;
    bool operator==(const Selection&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Selection& s) {
    return os << "[" << s.start << ", +" << s.length << "]";
}

Selection selectionOf(QTextEdit* box) {
    const QTextCursor cursor = box->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

Selection selectionOf(QLineEdit* field) {
    if (!field->hasSelectedText()) return {field->cursorPosition(), 0};
    return {field->selectionStart(), static_cast<int>(field->selectedText().size())};
}

void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &event);
}

void pressMouse(QWidget* target, QPoint at, Qt::MouseButton button) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), QPointF(target->mapToGlobal(at)),
                      button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class CopyGuard : public WindowFixture {
  protected:
    bool startWith(int allowCopyText) {
        writeValidConfig(QStringLiteral("AllowCopyText = %1\n").arg(allowCopyText));
        return load();
    }
    QTextEdit* box(int index) {
        QTextEdit* b = win().Text_otg[index];
        b->setPlainText(kText);
        b->setFocus();
        return b;
    }

    struct PopupSeen {
        bool shown = false;
        bool noDefault = false;
        int clearsWhileOpen = -1;
    };
    // Runs `action` watching for the help menu: the menu is closed as soon as it is seen open.
    PopupSeen watchHelpMenu(const std::function<void()>& action) {
        PopupSeen seen;
        int ticks = 0;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QMenu* menu = win().mnu_help;
            if (menu->isVisible()) {
                seen.shown = true;
                seen.noDefault = menu->defaultAction() == nullptr;
                seen.clearsWhileOpen = fakes.clipboard.clears;
                menu->close();
            } else if (++ticks > 200 && QApplication::activePopupWidget() != nullptr) {
                QApplication::activePopupWidget()->close();  // never hang on another pop-up
            }
        });
        timer.start();
        action();
        return seen;
    }
    // A point of the client area that no control covers.
    QPoint freeSurfacePoint() {
        const QPoint at(20, 20);
        EXPECT_EQ(win().centralWidget()->childAt(at), nullptr);
        return at;
    }
};

class CopyGuardSetting : public CopyGuard, public ::testing::WithParamInterface<int> {
  protected:
    bool guardOn() const { return GetParam() <= 0; }
};

TEST_P(CopyGuardSetting, CtrlCutsTheFocusedSelectionToOneCharacterAndEmptiesTheClipboard) {
    ASSERT_TRUE(startWith(GetParam()));
    const int end = static_cast<int>(kText.size());
    const struct {
        const char* what;
        Selection before;
        Selection guarded;
    } cases[] = {
        {"a bare caret", {3, 0}, {3, 1}},
        {"one character", {3, 1}, {3, 1}},
        {"twenty characters", {3, 20}, {3, 1}},
        {"selected right to left", {5, -20}, {5, 1}},
        {"the caret at the end", {end, 0}, {end, 0}},
    };
    for (const auto& c : cases) {
        QTextEdit* question = box(0);
        selectIn(question, c.before.start, c.before.length);
        const Selection unchanged = selectionOf(question);
        const int clears = fakes.clipboard.clears;
        pressKey(question, Qt::Key_Control, Qt::ControlModifier);  // seen once, not per parent
        EXPECT_EQ(selectionOf(question), guardOn() ? c.guarded : unchanged) << c.what;
        EXPECT_EQ(fakes.clipboard.clears, clears + (guardOn() ? 1 : 0)) << c.what;

        // The key of a combination that follows Ctrl is not the guard's.
        selectIn(question, c.before.start, c.before.length);
        const Selection now = selectionOf(question);
        pressKey(question, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(selectionOf(question), now) << c.what;
        EXPECT_EQ(fakes.clipboard.clears, clears + (guardOn() ? 1 : 0)) << c.what;
    }

    // The name field and the class list's entry are cut the same way.
    QLineEdit* name = win().Text_Dru[0];
    name->setText(QStringLiteral("Мария Петрова Иванова"));
    name->setFocus();
    name->setSelection(6, 7);
    pressKey(name, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(selectionOf(name), (guardOn() ? Selection{6, 1} : Selection{6, 7}));

    win().klas[1]->setEditText(QStringLiteral("10б"));
    win().klas[1]->setFocus();
    QLineEdit* klass = win().klas[1]->lineEdit();
    klass->setSelection(0, 3);
    pressKey(win().focusWidget(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(selectionOf(klass), (guardOn() ? Selection{0, 1} : Selection{0, 3}));
}

TEST_P(CopyGuardSetting, APressOnATextBoxCutsALongerSelectionAndTheRightButtonClears) {
    ASSERT_TRUE(startWith(GetParam()));
    const struct {
        Qt::MouseButton button;
        int length;
        int guardedLength;
        bool guardedClear;
    } cases[] = {
        {Qt::LeftButton, 0, 0, false},     {Qt::LeftButton, 1, 1, false},
        {Qt::LeftButton, 20, 1, false},    {Qt::RightButton, 0, 0, true},
        {Qt::RightButton, 1, 1, true},     {Qt::RightButton, 20, 1, true},
        {Qt::MiddleButton, 20, 20, false},
    };
    for (int index : {0, 4, 7}) {
        for (const auto& c : cases) {
            QTextEdit* b = box(index);
            selectIn(b, 2, c.length);
            const int clears = fakes.clipboard.clears;
            // Straight to the handler: a real press would also move the caret afterwards.
            win().Text_otg_MouseDown(index,
                                     c.button == Qt::LeftButton    ? 1
                                     : c.button == Qt::RightButton ? 2
                                                                   : 4,
                                     0, 0, 0);
            const auto what = [&] {
                return "Text_otg(" + std::to_string(index) + ") button " +
                       std::to_string(c.button) + " length " + std::to_string(c.length);
            };
            EXPECT_EQ(selectionOf(b), (Selection{2, guardOn() ? c.guardedLength : c.length}))
                << what();
            EXPECT_EQ(fakes.clipboard.clears, clears + (guardOn() && c.guardedClear ? 1 : 0))
                << what();
        }
    }

    // A real right press on a text box reaches the guard once.
    QTextEdit* info = box(7);
    selectIn(info, 2, 20);
    const int clears = fakes.clipboard.clears;
    pressMouse(info->viewport(), QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(fakes.clipboard.clears, clears + (guardOn() ? 1 : 0));
    EXPECT_EQ(selectionOf(info).length, guardOn() ? 1 : 20);
}

TEST_P(CopyGuardSetting, ARightClickOnTheFreeSurfacePopsUpTheHelpMenuThenClears) {
    ASSERT_TRUE(startWith(GetParam()));
    const QPoint at = freeSurfacePoint();
    const PopupSeen seen =
        watchHelpMenu([&] { pressMouse(win().centralWidget(), at, Qt::RightButton); });
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(seen.noDefault);
    EXPECT_EQ(seen.clearsWhileOpen, 0);  // cleared when the pop-up returns
    EXPECT_EQ(fakes.clipboard.clears, 1);
}

TEST_P(CopyGuardSetting, ThePrimarySelectionKeepsNoTextOfTheTestAndIsEmptiedWithTheClipboard) {
    ASSERT_TRUE(startWith(GetParam()));
    // A selection made in a text box of the program goes into the primary selection.
    QTextEdit* question = box(0);
    fakes.clipboard.programSelects(kText);
    EXPECT_EQ(fakes.clipboard.selection, guardOn() ? QString() : kText);

    // Wherever the guard empties the clipboard it empties the primary selection too, whoever
    // filled it; where it leaves the clipboard alone, it leaves the selection alone.
    const QString outside = QStringLiteral("текст на друга програма");
    const QPoint free = freeSurfacePoint();
    const struct {
        const char* what;
        std::function<void()> action;
        bool clipboardCleared;  // with the guard on
    } cases[] = {
        {"Ctrl", [&] { pressKey(question, Qt::Key_Control, Qt::ControlModifier); }, true},
        {"a right press on a text box", [&] { win().Text_otg_MouseDown(0, 2, 0, 0, 0); }, true},
        {"a left press on a text box", [&] { win().Text_otg_MouseDown(0, 1, 0, 0, 0); }, false},
        {"a right click on the free surface",
         [&] { watchHelpMenu([&] { pressMouse(win().centralWidget(), free, Qt::RightButton); }); },
         true},
    };
    for (const auto& c : cases) {
        fakes.clipboard.selection = outside;
        const int clears = fakes.clipboard.clears;
        c.action();
        const bool emptied = guardOn() && c.clipboardCleared;
        EXPECT_EQ(fakes.clipboard.selection, emptied ? QString() : outside) << c.what;
        if (guardOn()) {
            EXPECT_EQ(fakes.clipboard.clears, clears + (emptied ? 1 : 0)) << c.what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllowCopyText, CopyGuardSetting, ::testing::Values(-2, 0, 1, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param < 0 ? "minus" + std::to_string(-info.param)
                                                   : std::to_string(info.param);
                         });

TEST_F(CopyGuard, OtherPressesOnTheWindowDoNothing) {
    ASSERT_TRUE(startWith(0));
    const QPoint free = freeSurfacePoint();
    // A left or middle press on the surface, and a press that a control passed on to the
    // window (a control lies under it).
    QPushButton* enter = win().cmdTest[0];
    const QPoint overButton = enter->geometry().center();
    ASSERT_EQ(win().centralWidget()->childAt(overButton), enter);
    const PopupSeen seen = watchHelpMenu([&] {
        pressMouse(win().centralWidget(), free, Qt::LeftButton);
        pressMouse(win().centralWidget(), free, Qt::MiddleButton);
        pressMouse(win().centralWidget(), overButton, Qt::RightButton);
    });
    EXPECT_FALSE(seen.shown);
    EXPECT_EQ(fakes.clipboard.clears, 0);
}

TEST_F(CopyGuard, TheRightClickPopsUpTheHelpMenuDuringTheRunAsWell) {
    ASSERT_TRUE(startWith(0));
    win().Text_Dru[0]->setText(QStringLiteral("Име"));
    win().klas[0]->setEditText(QStringLiteral(" 1"));
    win().klas[1]->setEditText(QStringLiteral(" 9а"));
    ASSERT_TRUE(run([&] { win().cmdTest_Click(0); }));
    ASSERT_EQ(win().counters().currentPosition, 1);
    const PopupSeen seen = watchHelpMenu([&] { win().Form_MouseDown(2, 0, 0, 0); });
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(fakes.clipboard.clears, 1);
}

TEST_F(CopyGuard, KeysReachTheGuardOnlyOnceKeyPreviewIsOn) {
    writeValidConfig();
    build();  // the design state: the load step has not switched key preview on
    QTextEdit* question = box(0);
    selectIn(question, 3, 20);
    pressKey(question, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(fakes.clipboard.clears, 0);
    EXPECT_EQ(selectionOf(question).length, 20);

    ASSERT_TRUE(load());
    question = box(0);
    selectIn(question, 3, 20);
    pressKey(question, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(fakes.clipboard.clears, 1);
    EXPECT_EQ(selectionOf(question).length, 1);
}

TEST_F(CopyGuard, CtrlOnAControlWithoutASelectionStillEmptiesTheClipboard) {
    ASSERT_TRUE(startWith(0));
    win().cmdTest[0]->setFocus();
    pressKey(win().cmdTest[0], Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(fakes.clipboard.clears, 1);
}

}  // namespace
}  // namespace wtest
