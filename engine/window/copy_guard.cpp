// The copy guard: unless the configuration allows copying, the pupil cannot take the test's
// text out through the clipboard. Ctrl cuts the focused control's selection to one character and
// empties the clipboard; a press on a text box cuts a longer selection and, with the right
// button, empties the clipboard. A right click on the window's free surface pops up the help
// menu and empties the clipboard whatever the setting.
// Where the platform has a primary selection (X11: a middle click pastes it into any program),
// the guard treats it as a second clipboard: it is emptied wherever the guarded clipboard is,
// and a selection made in any control of the window never stays in it.
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextEdit>

#include "engine/core/numbers.h"
#include "engine/window/test_nach.h"

namespace window {

namespace {

constexpr std::int16_t kKeyCtrl = 17;
constexpr int kButtonLeft = 1;
constexpr int kButtonRight = 2;
constexpr int kButtonMiddle = 4;

// The window's key code of a key: Ctrl, Shift, Alt, letters and digits as the window numbers
// them; other keys 0 (the guard acts on Ctrl alone).
std::int16_t keyCodeOf(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Control) return kKeyCtrl;
    if (key == Qt::Key_Shift) return 16;
    if (key == Qt::Key_Alt) return 18;
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        return static_cast<std::int16_t>(key);
    }
    return 0;
}

std::int16_t shiftStateOf(Qt::KeyboardModifiers modifiers) {
    std::int16_t state = 0;
    if (modifiers & Qt::ShiftModifier) state |= 1;
    if (modifiers & Qt::ControlModifier) state |= 2;
    if (modifiers & Qt::AltModifier) state |= 4;
    return state;
}

// 1 left, 2 right, 4 middle; 0 for a button the window does not know.
int buttonCodeOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return kButtonLeft;
        case Qt::RightButton:
            return kButtonRight;
        case Qt::MiddleButton:
            return kButtonMiddle;
        default:
            return 0;
    }
}

int selectionLength(const QTextEdit& box) {
    const QTextCursor cursor = box.textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

// Keeps the selection's start and makes it cover one character (none at the end of the text).
void selectOneCharacter(QTextEdit& box) {
    QTextCursor cursor = box.textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

void selectOneCharacter(QLineEdit& field) {
    const int start = field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
    if (start < field.text().size()) {
        field.setSelection(start, 1);
    } else {
        field.setCursorPosition(start);
    }
}

// The active control's selection set to one character; a control without a text selection
// (a button, an option button, the picture, a scroll bar) has nothing to cut.
void selectOneCharacterIn(QWidget* control) {
    if (control == nullptr) return;
    if (auto* box = qobject_cast<QTextEdit*>(control)) {
        selectOneCharacter(*box);
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
        selectOneCharacter(*field);
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        if (QLineEdit* edit = list->lineEdit()) selectOneCharacter(*edit);
    } else if (auto* box = qobject_cast<QTextEdit*>(control->parentWidget())) {
        selectOneCharacter(*box);  // a text box's viewport
    }
}

// Sees the events of the whole application and hands those of its window to the guard: keys at
// the control that has the focus (once key preview is on), presses on the text boxes, and
// presses on the window's own surface.
class CopyGuardFilter : public QObject {
  public:
    explicit CopyGuardFilter(Test_Nach* window) : QObject(window), window_(window) {
        qApp->installEventFilter(this);
    }
    ~CopyGuardFilter() override {
        if (qApp != nullptr) qApp->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            keyPress(watched, static_cast<QKeyEvent&>(*event));
        } else if (event->type() == QEvent::MouseButtonPress) {
            mousePress(watched, static_cast<QMouseEvent&>(*event));
        }
        return false;  // the event always goes on to its control unchanged
    }

  private:
    void keyPress(QObject* watched, const QKeyEvent& event) {
        if (!window_->keyPreview()) return;
        // The first receiver only: a key the focused control ignores travels on to its
        // parents and must not be seen twice.
        QWidget* first = window_->focusWidget();
        if (first == nullptr) first = window_;
        if (watched != first) return;
        window_->Form_KeyDown(keyCodeOf(event), shiftStateOf(event.modifiers()));
    }

    void mousePress(QObject* watched, const QMouseEvent& event) {
        const int button = buttonCodeOf(event.button());
        if (button == 0) return;
        const QPoint at = event.position().toPoint();
        const int x = core::pixelsToTwips(at.x());
        const int y = core::pixelsToTwips(at.y());
        const int shift = shiftStateOf(event.modifiers());
        for (int i = 0; i < static_cast<int>(window_->Text_otg.size()); ++i) {
            QTextEdit* box = window_->Text_otg[i];
            if (box != nullptr && watched == box->viewport()) {
                window_->Text_otg_MouseDown(i, button, shift, x, y);
                return;
            }
        }
        // The window's own surface: the press landed on no control (a press that a control
        // passed on to its parent has a control under it).
        auto* surface = qobject_cast<QWidget*>(watched);
        if (surface == nullptr) return;
        if (surface != window_ && surface != window_->centralWidget()) return;
        if (surface->childAt(at) != nullptr) return;
        window_->Form_MouseDown(button, shift, x, y);
    }

    Test_Nach* window_;
};

}  // namespace

void Test_Nach::installCopyGuard() {
    new CopyGuardFilter(this);
    // A text control puts its selection into the primary selection as soon as it is made; with
    // the guard on it is taken out again at once.
    services_.clipboard->onSelectionTaken(this, [this] {
        if (settings_[core::AllowCopyText] <= 0) services_.clipboard->clearSelection();
    });
}

void Test_Nach::clearClipboardGuarded() {
    services_.clipboard->clear();
    if (settings_[core::AllowCopyText] <= 0) services_.clipboard->clearSelection();
}

void Test_Nach::Form_KeyDown(std::int16_t keyCode, std::int16_t /*shift*/) {
    if (settings_[core::AllowCopyText] > 0 || keyCode != kKeyCtrl) return;
    selectOneCharacterIn(focusWidget());
    clearClipboardGuarded();
}

void Test_Nach::Form_MouseDown(int button, int /*shift*/, int /*x*/, int /*y*/) {
    if (button != kButtonRight) return;
    mnu_help->setDefaultAction(nullptr);
    mnu_help->exec(QCursor::pos());
    clearClipboardGuarded();
}

void Test_Nach::Text_otg_MouseDown(int index, int button, int /*shift*/, int /*x*/, int /*y*/) {
    if (settings_[core::AllowCopyText] > 0 || button > kButtonRight) return;
    if (selectionLength(*Text_otg[index]) > 1) selectOneCharacterIn(focusWidget());
    if (button > kButtonLeft) clearClipboardGuarded();
}

}  // namespace window
