// The accessibility interface (screen readers, anything on the desktop that speaks AT-SPI) may
// do with a control only what a click or a key could do: every control of the program is read
// as before, but an action, a text change or a value change that comes through the interface is
// refused where the control is hidden by the program, disabled or read-only, or where its window
// is blocked by an open modal box. A menu item that is hidden or disabled, or whose menu is, is
// refused as well; an item of a menu that is merely closed stays usable, as its keys are.
#pragma once

class QAction;
class QWidget;

namespace window {

// Puts the guarded interfaces in front of Qt's own for every widget and menu item created from
// then on. Once per process; later calls do nothing.
void installAccessibleGuard();

// Whether the interface may act on the control: shown by the program (it and every parent up to
// its window), enabled, and not behind a modal box other than its own window.
bool accessibleActionAllowed(const QWidget* control);
// Whether the interface may change the control's text: as above, and the control is editable.
bool accessibleTextChangeAllowed(const QWidget* control);
// Whether the interface may trigger the menu item: the item shown and enabled, the menus that
// lead to it as well, and its window not behind a modal box.
bool accessibleMenuItemAllowed(const QAction* item);

}  // namespace window
