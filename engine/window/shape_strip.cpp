/*
 * Paints ShapeStrip. Each setter stores one property and schedules a repaint, and paintEvent draws
 * the chosen shape from the current kind, fill, border style and border colour. The widget passes
 * mouse events through to whatever lies beneath it and fills no system background, so only the
 * shape itself is painted.
 */
#include "shape_strip.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace window {

ShapeStrip::ShapeStrip(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ShapeStrip::setKind(Kind kind) {
    kind_ = kind;
    update();
}

void ShapeStrip::setFillColour(const QColor& colour) {
    fill_ = colour;
    update();
}

void ShapeStrip::setBorder(Border border) {
    border_ = border;
    update();
}

void ShapeStrip::setBorderColour(const QColor& colour) {
    borderColour_ = colour;
    update();
}

void ShapeStrip::paintEvent(QPaintEvent*) {
    if (width() <= 0 || height() <= 0) return;
    QPainter painter(this);
    // Antialiasing is used only for the curved kinds, so a rectangle keeps sharp edges on whole
    // pixels.
    painter.setRenderHint(QPainter::Antialiasing, kind_ != Kind::Rectangle);
    switch (border_) {
        case Border::None:
            painter.setPen(Qt::NoPen);
            break;
        case Border::Solid:
            painter.setPen(QPen(borderColour_, 1, Qt::SolidLine));
            break;
        case Border::Stippled:
            painter.setPen(QPen(borderColour_, 1, Qt::DotLine));
            break;
    }
    painter.setBrush(fill_);
    // A border is drawn inside the control's box, as the fill is.
    const int inset = border_ == Border::None ? 0 : 1;
    // A 1-pixel pen draws its right and bottom edges one pixel past the rectangle, so the box is
    // shrunk by 1. For example, a 200 x 20 strip with a border is drawn over a 199 x 19 box, and
    // its outline still ends inside the widget.
    QRect box = rect().adjusted(0, 0, -inset, -inset);
    switch (kind_) {
        case Kind::Rectangle:
            painter.drawRect(box);
            break;
        case Kind::Oval:
            painter.drawEllipse(box);
            break;
        case Kind::Circle: {
            const int side = std::min(box.width(), box.height());
            QRect circle(0, 0, side, side);
            circle.moveCenter(box.center());
            painter.drawEllipse(circle);
            break;
        }
    }
}

}  // namespace window
