// The pictures of the built-in test: which bank and slot each belongs to, its file, size and
// format, and the function that draws it.
#pragma once

#include <QList>

#include "canvas.h"

namespace draw {

struct Figure {
    char bank;           // 'W' question picture (slot 0: start page), 'O' explanation picture
    int slot;            // question slot 0..30
    const char* name;    // file name without extension
    const char* format;  // "jpg" or "gif"
    int width;           // pixels
    int height;
    int boxWidth;  // designed box in twips; 0: the picture's size plus the 2-pixel border
    int boxHeight;
    void (*draw)(Canvas&);
};

const QList<Figure>& figures();

}  // namespace draw
