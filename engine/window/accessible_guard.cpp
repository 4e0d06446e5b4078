// The guarded accessibility interfaces. Qt builds its own interface for every widget (buttons,
// text boxes, combo boxes, menus, ...) and for every item of a menu; Qt's classes for them are
// private, so the guard does not replace them but stands in front of each: a factory asked first
// for every widget and menu item lets Qt build its own interface, keeps it, and hands out a
// guarded one that reads everything through Qt's (name, role, state, text, key, children,
// geometry, selection, caret) and passes an action, a text change or a value change on only when
// the guard allows it. Menu items are no widgets: Qt makes its own item only when a menu or a
// menu bar is asked for it, after the factories had nothing; so the guard asks the item's menu
// for it while the factory stands aside.
#include "engine/window/accessible_guard.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleInterface>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QWidget>

namespace window {

namespace {

// Behind a modal box: one is open and the control is not inside it. A popup menu is inside the
// window it pops up from.
bool blockedByModal(const QWidget* control) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return false;
    for (const QWidget* w = control; w != nullptr; w = w->parentWidget()) {
        if (w == modal) return false;
    }
    return true;
}

// Hidden by the program: the control or a parent below its window was hidden. The window itself
// is not asked (a window shown minimised, or not yet shown, still holds usable controls).
bool hiddenInWindow(const QWidget* control) {
    for (const QWidget* w = control; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        if (w->isHidden()) return true;
    }
    return false;
}

bool readOnly(const QWidget* control) {
    if (const auto* line = qobject_cast<const QLineEdit*>(control)) return line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(control)) return text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return plain->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
        return spin->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) return !combo->isEditable();
    return false;
}

// The menu or menu bar that shows the item (the first of them when several do).
QWidget* menuOwner(const QAction* item) {
    for (QObject* o : item->associatedObjects()) {
        if (qobject_cast<QMenu*>(o) != nullptr || qobject_cast<QMenuBar*>(o) != nullptr) {
            return static_cast<QWidget*>(o);
        }
    }
    return nullptr;
}

// Qt's interface of a widget or a menu item, read through as it is; what changes the control
// goes through the guard first.
class GuardedControl : public QAccessibleInterface,
                       public QAccessibleActionInterface,
                       public QAccessibleEditableTextInterface,
                       public QAccessibleValueInterface {
  public:
    GuardedControl(QObject* control, QAccessibleInterface* qts) : control_(control), qts_(qts) {}
    // Qt's interface stays in Qt's cache beside the guarded one; the cache deletes both.

    bool isValid() const override { return control_ != nullptr && qts_->isValid(); }
    QObject* object() const override { return qts_->object(); }
    QWindow* window() const override { return qts_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        return qts_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return qts_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return qts_->childAt(x, y); }
    QAccessibleInterface* parent() const override { return qts_->parent(); }
    QAccessibleInterface* child(int index) const override { return qts_->child(index); }
    int childCount() const override { return qts_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return qts_->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override { return qts_->text(t); }
    void setText(QAccessible::Text t, const QString& text) override {
        if (textChangeAllowed()) qts_->setText(t, text);
    }
    QRect rect() const override { return qts_->rect(); }
    QAccessible::Role role() const override { return qts_->role(); }
    QAccessible::State state() const override { return qts_->state(); }
    QColor foregroundColor() const override { return qts_->foregroundColor(); }
    QColor backgroundColor() const override { return qts_->backgroundColor(); }
    void virtual_hook(int id, void* data) override { qts_->virtual_hook(id, data); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        switch (t) {
            case QAccessible::ActionInterface:
                return qts_->actionInterface() != nullptr
                           ? static_cast<QAccessibleActionInterface*>(this)
                           : nullptr;
            case QAccessible::EditableTextInterface:
                return qts_->editableTextInterface() != nullptr
                           ? static_cast<QAccessibleEditableTextInterface*>(this)
                           : nullptr;
            case QAccessible::ValueInterface:
                return qts_->valueInterface() != nullptr
                           ? static_cast<QAccessibleValueInterface*>(this)
                           : nullptr;
            default:
                return qts_->interface_cast(t);
        }
    }

    // --- actions ---
    QStringList actionNames() const override { return qts_->actionInterface()->actionNames(); }
    QString localizedActionName(const QString& name) const override {
        return qts_->actionInterface()->localizedActionName(name);
    }
    QString localizedActionDescription(const QString& name) const override {
        return qts_->actionInterface()->localizedActionDescription(name);
    }
    void doAction(const QString& actionName) override {
        if (actionAllowed()) qts_->actionInterface()->doAction(actionName);
    }
    QStringList keyBindingsForAction(const QString& actionName) const override {
        return qts_->actionInterface()->keyBindingsForAction(actionName);
    }

    // --- text changes ---
    void deleteText(int startOffset, int endOffset) override {
        if (textChangeAllowed()) qts_->editableTextInterface()->deleteText(startOffset, endOffset);
    }
    void insertText(int offset, const QString& text) override {
        if (textChangeAllowed()) qts_->editableTextInterface()->insertText(offset, text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (textChangeAllowed()) {
            qts_->editableTextInterface()->replaceText(startOffset, endOffset, text);
        }
    }

    // --- value ---
    QVariant currentValue() const override { return qts_->valueInterface()->currentValue(); }
    void setCurrentValue(const QVariant& value) override {
        if (actionAllowed()) qts_->valueInterface()->setCurrentValue(value);
    }
    QVariant maximumValue() const override { return qts_->valueInterface()->maximumValue(); }
    QVariant minimumValue() const override { return qts_->valueInterface()->minimumValue(); }
    QVariant minimumStepSize() const override { return qts_->valueInterface()->minimumStepSize(); }

  private:
    // A menu item has no text of its own to change: it is refused or passed on (to nothing in
    // Qt's item) as its action would be.
    bool actionAllowed() const {
        if (control_ == nullptr) return false;
        if (const auto* item = qobject_cast<const QAction*>(control_.data()))
            return accessibleMenuItemAllowed(item);
        return accessibleActionAllowed(static_cast<const QWidget*>(control_.data()));
    }
    bool textChangeAllowed() const {
        if (control_ == nullptr || !control_->isWidgetType()) return actionAllowed();
        return accessibleTextChangeAllowed(static_cast<const QWidget*>(control_.data()));
    }

    QPointer<QObject> control_;
    QAccessibleInterface* qts_;
};

// True while the factory asks Qt for its own interface of a control.
bool askingQt = false;

// Qt's own interface of a menu item: the one Qt's interface of the item's menu makes when it is
// asked for the item and no factory has one (put in Qt's cache as well).
QAccessibleInterface* qtsMenuItem(QAction* item) {
    QWidget* owner = menuOwner(item);
    if (owner == nullptr) return nullptr;
    const int index = static_cast<int>(owner->actions().indexOf(item));
    // The menu's interface (guarded itself, so built before the factory stands aside).
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(owner);
    if (index < 0 || menu == nullptr) return nullptr;
    const QScopedValueRollback<bool> asking(askingQt, true);
    QAccessibleInterface* qts = menu->child(index);
    return qts != nullptr && qts->object() == item ? qts : nullptr;
}

QAccessibleInterface* guardedFactory(const QString&, QObject* object) {
    if (askingQt || object == nullptr) return nullptr;
    QAccessibleInterface* qts = nullptr;
    if (auto* item = qobject_cast<QAction*>(object)) {
        qts = qtsMenuItem(item);
    } else if (object->isWidgetType()) {
        // Qt's own interface, built by the factories behind this one and put in Qt's cache.
        const QScopedValueRollback<bool> asking(askingQt, true);
        qts = QAccessible::queryAccessibleInterface(object);
    }
    // The guarded one returned here comes before Qt's in the cache for the control.
    return qts != nullptr ? new GuardedControl(object, qts) : nullptr;
}

}  // namespace

void installAccessibleGuard() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(guardedFactory);
}

bool accessibleActionAllowed(const QWidget* control) {
    return control->isEnabled() && !hiddenInWindow(control) && !blockedByModal(control);
}

bool accessibleTextChangeAllowed(const QWidget* control) {
    return accessibleActionAllowed(control) && !readOnly(control);
}

bool accessibleMenuItemAllowed(const QAction* item) {
    if (!item->isEnabled() || !item->isVisible()) return false;
    QWidget* owner = menuOwner(item);
    if (owner == nullptr) return false;
    if (auto* menu = qobject_cast<QMenu*>(owner)) {
        // A closed menu is hidden, yet its items stay usable when the way to it is open.
        if (!menu->isEnabled() || blockedByModal(menu)) return false;
        QAction* opener = menu->menuAction();
        return menuOwner(opener) == nullptr || accessibleMenuItemAllowed(opener);
    }
    return accessibleActionAllowed(owner);
}

}  // namespace window
