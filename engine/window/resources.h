// The window's pictures, drawn in code: the window icon and the arrows of the previous and next
// buttons.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace window {

// The 32 x 32 window icon.
QIcon windowIcon();
// The window icon's picture drawn at size x size pixels (the Debian package installs it for the
// applications menu).
QImage windowIconImage(int size);
// The arrow pictures of cmdTest(3) (left, lilac) and cmdTest(4) (right, green): 42 x 23 pixels,
// a filled arrow with a black outline on white.
QPixmap leftArrowPicture();
QPixmap rightArrowPicture();

}  // namespace window
