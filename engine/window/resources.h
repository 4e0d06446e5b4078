// The window's pictures, drawn in code: the window icon and the arrows of the previous and next
// buttons.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace window {

// The 32 x 32 window icon.
QIcon windowIcon();
// The arrow pictures of cmdTest(3) (left, lilac) and cmdTest(4) (right, green): 42 x 23 pixels,
// a filled arrow with a black outline on white.
QPixmap leftArrowPicture();
QPixmap rightArrowPicture();

}  // namespace window
