// The guarded accessibility interfaces. Qt builds its own interface for every widget (buttons,
// text boxes, combo boxes, menus, ...); Qt's classes for them are private, so the guard does not
// replace them but stands in front of each: a factory asked first for every widget lets Qt build
// its own interface, keeps it, and hands out a guarded one that reads everything through Qt's
// (name, role, state, text, children, geometry, selection, caret) and passes an action, a text
// change or a value change on only when the guard allows it. Menu items are no widgets: Qt asks
// the factories for each QAction of a menu or menu bar before it makes its own item, and the
// guard answers with an item of its own.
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
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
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

// An item of a menu: what Qt's own menu item offers, its action refused by the guard.
class GuardedMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    GuardedMenuItem(QAction* item, QWidget* owner) : item_(item), owner_(owner) {}

    bool isValid() const override { return item_ != nullptr && owner_ != nullptr; }
    QObject* object() const override { return item_; }
    QWindow* window() const override {
        return owner_ != nullptr ? owner_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* menu = child(0);
        return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_);
    }
    QAccessibleInterface* child(int index) const override {
        if (index != 0 || item_ == nullptr || item_->menu() == nullptr) return nullptr;
        return QAccessible::queryAccessibleInterface(item_->menu());
    }
    int childCount() const override { return item_ != nullptr && item_->menu() != nullptr ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && item_ != nullptr && child->object() == item_->menu() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override {
        if (item_ == nullptr) return {};
        switch (t) {
            case QAccessible::Name: {
                QString name = item_->text();
                name.replace(QStringLiteral("&&"), QStringLiteral("\x1f"));
                name.remove(QLatin1Char('&'));
                name.replace(QLatin1Char('\x1f'), QLatin1Char('&'));
                return name;
            }
            case QAccessible::Accelerator:
                return item_->shortcut().toString(QKeySequence::NativeText);
            case QAccessible::Description:
                return item_->statusTip();
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (item_ == nullptr || owner_ == nullptr) return {};
        QRect place;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) place = bar->actionGeometry(item_);
        if (auto* menu = qobject_cast<QMenu*>(owner_.data())) place = menu->actionGeometry(item_);
        return place.translated(owner_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return item_ != nullptr && item_->isSeparator() ? QAccessible::Separator
                                                        : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (item_ == nullptr || owner_ == nullptr) {
            s.invalid = true;
            return s;
        }
        if (!owner_->isVisible() || !item_->isVisible()) s.invisible = true;
        if (item_->isSeparator() || !item_->isEnabled()) s.disabled = true;
        s.checkable = item_->isCheckable();
        s.checked = item_->isChecked();
        s.hasPopup = item_->menu() != nullptr;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_.data()))
            s.focused = bar->activeAction() == item_;
        if (auto* menu = qobject_cast<QMenu*>(owner_.data()))
            s.focused = menu->activeAction() == item_;
        s.hotTracked = owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override {
        if (item_ == nullptr || item_->isSeparator()) return {};
        return {item_->menu() != nullptr ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& actionName) override {
        if (item_ == nullptr || !accessibleMenuItemAllowed(item_)) return;
        if (actionName == pressAction() && item_->menu() == nullptr) {
            item_->trigger();
        } else if (actionName == showMenuAction() && item_->menu() != nullptr) {
            if (item_->menu()->isVisible()) {
                item_->menu()->hide();
            } else if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) {
                bar->setActiveAction(item_);
            } else if (auto* menu = qobject_cast<QMenu*>(owner_.data())) {
                menu->setActiveAction(item_);
            }
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<QAction> item_;
    QPointer<QWidget> owner_;
};

// Qt's interface of a widget, read through as it is; what changes the widget goes through the
// guard first.
class GuardedWidget : public QAccessibleInterface,
                      public QAccessibleActionInterface,
                      public QAccessibleEditableTextInterface,
                      public QAccessibleValueInterface {
  public:
    GuardedWidget(QWidget* control, QAccessibleInterface* qts) : control_(control), qts_(qts) {}
    // Qt's interface stays in Qt's cache, which deletes it when the program ends.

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
    bool actionAllowed() const { return control_ != nullptr && accessibleActionAllowed(control_); }
    bool textChangeAllowed() const {
        return control_ != nullptr && accessibleTextChangeAllowed(control_);
    }

    QPointer<QWidget> control_;
    QAccessibleInterface* qts_;
};

// True while the factory asks Qt for its own interface of a widget.
bool askingQt = false;

QAccessibleInterface* guardedFactory(const QString&, QObject* object) {
    if (askingQt || object == nullptr) return nullptr;
    if (auto* item = qobject_cast<QAction*>(object)) {
        QWidget* owner = menuOwner(item);
        return owner != nullptr ? new GuardedMenuItem(item, owner) : nullptr;
    }
    if (!object->isWidgetType()) return nullptr;
    // Qt's own interface, built by the factories behind this one and put in Qt's cache; the
    // guarded one returned here takes its place there for the widget.
    askingQt = true;
    QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(object);
    askingQt = false;
    if (qts == nullptr) return nullptr;
    return new GuardedWidget(static_cast<QWidget*>(object), qts);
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
