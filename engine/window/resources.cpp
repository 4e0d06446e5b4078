/*
 * Draws the window's pictures with QPainter at run time. The two arrow pixmaps share one helper
 * that paints a fixed seven-point arrow outline on white and flips it horizontally for the left
 * arrow. The window icon is painted on a 32-unit design grid that is scaled to whatever size is
 * asked for, and windowIcon wraps the 32-pixel image in a QIcon.
 */
#include "resources.h"

#include <QPainter>
#include <QPolygonF>

namespace window {

namespace {

QPixmap arrowPicture(bool pointsLeft, const QColor& fill) {
    constexpr int kWidth = 42;
    constexpr int kHeight = 23;
    QPixmap pixmap(kWidth, kHeight);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A right-pointing arrow: a shaft and a head; mirrored for the left one.
    QPolygonF arrow{{3.0, 7.0},   {25.0, 7.0},  {25.0, 2.0}, {39.0, 11.5},
                    {25.0, 21.0}, {25.0, 16.0}, {3.0, 16.0}};
    if (pointsLeft) {
        // Mirrors about the pixmap width, so x becomes 42 - x: the tip at x 39 moves to 3, and the
        // tail at 3 moves to 39.
        for (QPointF& p : arrow) p.setX(kWidth - p.x());
    }
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(fill);
    painter.drawPolygon(arrow);
    return pixmap;
}

}  // namespace

QPixmap leftArrowPicture() {
    return arrowPicture(true, QColor(204, 153, 255));
}

QPixmap rightArrowPicture() {
    return arrowPicture(false, QColor(153, 204, 0));
}

QImage windowIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The image starts fully transparent, so the area outside the rounded sheet stays see-through
    // in the icon.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // All drawing below uses 32 x 32 coordinates. For size 64 the scale is 2, so the sheet at
    // (3.5, 1.5, 25, 29) covers (7, 3, 50, 58) pixels.
    painter.scale(size / 32.0, size / 32.0);
    // A sheet of paper in the window's colour with a green tick on it.
    painter.setPen(QPen(QColor(224, 224, 224), 1.5));
    painter.setBrush(QColor(65, 0, 0));
    painter.drawRoundedRect(QRectF(3.5, 1.5, 25, 29), 3, 3);
    painter.setPen(QPen(QColor(153, 204, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF{{9.0, 16.0}, {14.0, 22.0}, {24.0, 8.0}});
    painter.end();
    return image;
}

QIcon windowIcon() {
    return QIcon(QPixmap::fromImage(windowIconImage(32)));
}

}  // namespace window
