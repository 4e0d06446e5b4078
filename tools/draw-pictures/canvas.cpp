/*
 * Draws geometry figures into an RGB image through one QPainter that stays active from
 * construction until save() ends it. fit() sets a uniform scale and an offset, so map() turns
 * model points (y up) into pixel points (y down). Every shape method passes its points through
 * map(), while sizes given in pixels stay unscaled: angle radii, right-angle marks, dots and label
 * distances. Text is drawn as a path, a white stroke under a coloured fill. Drawing is meant to
 * follow fit(), since before it the scale is 1 and the offset zero.
 */
#include "canvas.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace draw {

QPointF polar(double radius, double degrees) {
    const double r = qDegreesToRadians(degrees);
    // Angles are degrees counter-clockwise from the +x axis with y up, as in the model: polar(5,
    // 90) gives about (0, 5), and polar(5, 180) about (-5, 0).
    return {radius * std::cos(r), radius * std::sin(r)};
}

QPointF lerp(QPointF a, QPointF b, double t) {
    return a + (b - a) * t;
}

double length(QPointF v) {
    return std::hypot(v.x(), v.y());
}

QPointF unit(QPointF v) {
    // v must be non-zero, since its length is the divisor; unit((3, 4)) = (0.6, 0.8).
    return v / length(v);
}

QPointF intersect(QPointF p, QPointF dp, QPointF q, QPointF dq) {
    // Solves p + t·dp = q + s·dq for t by Cramer's rule, so the directions must not be parallel
    // (det 0). Example: p (0,0), dp (1,0), q (2,-1), dq (0,1) gives det 1, w (2,-1), t 2 and the
    // point (2,0).
    const double det = dp.x() * dq.y() - dp.y() * dq.x();
    const QPointF w = q - p;
    const double t = (w.x() * dq.y() - w.y() * dq.x()) / det;
    return p + dp * t;
}

QPointF foot(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    // t is the projection of p - a on ab as a fraction of ab, and a and b must differ. p (1,2), a
    // (0,0), b (4,0) gives d (4,0), t 4/16 = 0.25 and the foot (1,0). t is not clamped, so the
    // foot may lie outside the segment.
    const double t = QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d);
    return a + d * t;
}

namespace {

double angleOf(QPointF v) {
    // The result is in (-180, 180] degrees from atan2; for model vectors (y up) it turns
    // counter-clockwise, matching polar().
    return qRadiansToDegrees(std::atan2(v.y(), v.x()));
}

// Keeps an angle difference in (-180, 180].
double normalised(double degrees) {
    while (degrees > 180.0) degrees -= 360.0;
    while (degrees <= -180.0) degrees += 360.0;
    return degrees;
}

}  // namespace

Canvas::Canvas(int w, int h, bool grid) : image_(w, h, QImage::Format_RGB32) {
    // RGB32 has no alpha, so this white fill makes the whole paper opaque before any drawing.
    image_.fill(QColor(255, 255, 255));
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    if (grid) {
        // Squared exercise-book paper: a cell of 5 mm, a little heavier every second line.
        const int cell = 18;
        // Lines start half a cell in and repeat every 18 pixels; the 0.5 offset centres each
        // 1-pixel line on one pixel column or row, so it is not smeared over two.
        for (int x = cell / 2; x < w; x += cell) {
            painter_.setPen(QPen(QColor(214, 228, 244), 1));
            painter_.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, h));
        }
        for (int y = cell / 2; y < h; y += cell) {
            painter_.setPen(QPen(QColor(214, 228, 244), 1));
            painter_.drawLine(QPointF(0, y + 0.5), QPointF(w, y + 0.5));
        }
        painter_.setPen(QPen(QColor(236, 160, 160), 1.5));
        // The red margin line sits 27.5 pixels in from the right edge, inside the 52-pixel right
        // margin that figures leave.
        painter_.drawLine(QPointF(w - 27.5, 0), QPointF(w - 27.5, h));
    }
}

Canvas::~Canvas() {
    if (painter_.isActive()) painter_.end();
}

void Canvas::fit(const QRectF& model, const QMarginsF& margins) {
    const double aw = image_.width() - margins.left() - margins.right();
    const double ah = image_.height() - margins.top() - margins.bottom();
    // The smaller ratio lets the whole model fit while x and y share one scale. For example, a
    // 480×340 picture with margins 34, 44, 52 and 22 leaves 394×274. A 10 × 5 model then gets
    // min(39.4, 54.8) = 39.4 pixels per unit, with spare room above and below.
    scale_ = std::min(aw / model.width(), ah / model.height());
    const double cx = margins.left() + aw / 2.0;
    const double cy = margins.top() + ah / 2.0;
    const QPointF mc = model.center();
    // Pixel y grows downward, so map() subtracts m.y·scale; adding mc.y·scale here puts the model
    // centre exactly at (cx, cy).
    offset_ = QPointF(cx - mc.x() * scale_, cy + mc.y() * scale_);
}

QPointF Canvas::map(QPointF m) const {
    return {offset_.x() + m.x() * scale_, offset_.y() - m.y() * scale_};
}

QFont Canvas::font(Face face) const {
    QFont f(QStringLiteral("Liberation Serif"));
    switch (face) {
        case Face::Point:
            f.setPixelSize(23);
            f.setItalic(true);
            f.setBold(true);
            break;
        case Face::Measure:
            f.setPixelSize(19);
            break;
        case Face::Caption:
            f.setPixelSize(19);
            break;
        case Face::Heading:
            f.setPixelSize(16);
            f.setItalic(true);
            break;
    }
    return f;
}

QPen Canvas::pen(Stroke s) const {
    // Main uses this base pen unchanged; each other stroke changes colour, width or dash, and the
    // dashed ones switch to flat caps so the dashes keep their drawn length.
    QPen p(colour::kInk, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (s) {
        case Stroke::Main:
            break;
        case Stroke::Thin:
            p.setWidthF(1.6);
            break;
        case Stroke::Light:
            p.setColor(QColor(120, 140, 190));
            p.setWidthF(1.4);
            break;
        case Stroke::Aux:
            p.setColor(colour::kAux);
            p.setWidthF(1.8);
            p.setStyle(Qt::DashLine);
            p.setCapStyle(Qt::FlatCap);
            break;
        case Stroke::Accent:
            p.setColor(colour::kAccent);
            p.setWidthF(3.2);
            break;
        case Stroke::AccentDashed:
            p.setColor(colour::kAccent);
            p.setWidthF(2.2);
            p.setStyle(Qt::DashLine);
            p.setCapStyle(Qt::FlatCap);
            break;
    }
    return p;
}

void Canvas::segment(QPointF a, QPointF b, Stroke s) {
    painter_.setPen(pen(s));
    painter_.drawLine(map(a), map(b));
}

void Canvas::polyline(const QList<QPointF>& pts, Stroke s, bool closed) {
    QPolygonF poly;
    for (const QPointF& p : pts) poly << map(p);
    painter_.setPen(pen(s));
    painter_.setBrush(Qt::NoBrush);
    if (closed)
        painter_.drawPolygon(poly);
    else
        painter_.drawPolyline(poly);
}

void Canvas::fill(const QList<QPointF>& pts, QColor colour) {
    QPolygonF poly;
    for (const QPointF& p : pts) poly << map(p);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour);
    painter_.drawPolygon(poly);
    painter_.setBrush(Qt::NoBrush);
}

void Canvas::circle(QPointF centre, double radius, Stroke s) {
    painter_.setPen(pen(s));
    painter_.setBrush(Qt::NoBrush);
    // The radius is in model units and is scaled like the centre, unlike the pixel radii of
    // angle() and dot().
    painter_.drawEllipse(map(centre), radius * scale_, radius * scale_);
}

void Canvas::arc(QPointF centre, double radius, double a0, double sweep, Stroke s) {
    const QPointF c = map(centre);
    const double r = radius * scale_;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    QPainterPath path;
    // Qt counts arc angles counter-clockwise on screen, which is counter-clockwise in the y-up
    // model too, so a0 and sweep carry over unchanged. arcMoveTo puts the path's start on the arc,
    // so no line runs in from the path origin.
    path.arcMoveTo(box, a0);
    path.arcTo(box, a0, sweep);
    painter_.setPen(pen(s));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

void Canvas::sector(QPointF centre, double radius, double a0, double sweep, QColor colour) {
    const QPointF c = map(centre);
    const double r = radius * scale_;
    // Starting the path at the centre makes arcTo draw the first radius and closeSubpath the
    // second, giving a pie shape.
    QPainterPath path(c);
    path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), a0, sweep);
    path.closeSubpath();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour);
    painter_.drawPath(path);
    painter_.setBrush(Qt::NoBrush);
}

void Canvas::dot(QPointF a, QColor colour) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour);
    // The dot radius is a fixed 3.6 pixels whatever fit() chose.
    painter_.drawEllipse(map(a), 3.6, 3.6);
    painter_.setBrush(Qt::NoBrush);
}

void Canvas::point(QPointF a, const QString& name, double dir, double dist) {
    dot(a);
    label(a, name, dir, dist, Face::Point);
}

void Canvas::label(QPointF a, const QString& t, double dir, double dist, Face face, QColor colour) {
    // polar() gives a y-up offset, so its y is negated for pixels: dir 90 puts the text dist
    // pixels above the point, and dir 270 below it.
    const QPointF d = polar(dist, dir);
    text(map(a) + QPointF(d.x(), -d.y()), t, face, colour);
}

void Canvas::text(QPointF pixel, const QString& t, Face face, QColor colour, Qt::Alignment align) {
    const QFont f = font(face);
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(t);
    // Centred horizontally by default; AlignLeft or AlignRight puts the left or right edge at
    // pixel.x instead. Qt::AlignCenter has neither bit, so it keeps the centre.
    double x = pixel.x() - w / 2.0;
    if (align & Qt::AlignLeft) x = pixel.x();
    if (align & Qt::AlignRight) x = pixel.x() - w;
    // Putting the baseline (ascent - descent)/2 below pixel.y centres the band from ascent to
    // descent on that point.
    const double y = pixel.y() + (fm.ascent() - fm.descent()) / 2.0;
    QPainterPath path;
    path.addText(QPointF(x, y), f, t);
    // A white halo keeps the text readable over the paper's grid and the lines.
    painter_.setPen(QPen(QColor(255, 255, 255), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
    // The fill goes over the 4-pixel white stroke, so about 2 pixels of halo show around each
    // glyph.
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour);
    painter_.drawPath(path);
    painter_.setBrush(Qt::NoBrush);
}

void Canvas::segmentLabel(QPointF a, QPointF b, const QString& t, int side, double dist,
                          QColor colour) {
    const QPointF d = unit(b - a);
    // The normal is d turned by +90° for side 1, that is, to the left of a→b in the y-up model;
    // side -1 flips it.
    const QPointF normal(-d.y() * side, d.x() * side);
    const QPointF m = map(lerp(a, b, 0.5));
    const QFontMetricsF fm(font(Face::Measure));
    // Push wide texts further out when the segment runs across them.
    const double half = std::abs(normal.x()) * fm.horizontalAdvance(t) / 2.0 +
                        std::abs(normal.y()) * fm.height() / 2.0;
    // The normal's y is negated for pixels, and the 6-pixel pullback brings the text slightly
    // nearer than dist plus half.
    const QPointF p = m + QPointF(normal.x(), -normal.y()) * (dist + half - 6.0);
    text(p, t, Face::Measure, colour);
}

void Canvas::angle(QPointF v, QPointF p1, QPointF p2, double radiusPx, const QString& t, int arcs,
                   QColor colour, QColor fillColour, double labelDist) {
    const double a1 = angleOf(p1 - v);
    // Normalising picks the turn of at most 180° from ray p1 to ray p2, negative when clockwise,
    // so swapping p1 and p2 marks the same angle. Rays at -10° and 10° give a sweep of 20°.
    const double sweep = normalised(angleOf(p2 - v) - a1);
    const QPointF c = map(v);
    // A default QColor is invalid, so the fill is drawn only when a fill colour is passed, and
    // before the arcs so they lie on top.
    if (fillColour.isValid()) {
        QPainterPath path(c);
        path.arcTo(QRectF(c.x() - radiusPx, c.y() - radiusPx, 2 * radiusPx, 2 * radiusPx), a1,
                   sweep);
        path.closeSubpath();
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(fillColour);
        painter_.drawPath(path);
        painter_.setBrush(Qt::NoBrush);
    }
    painter_.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < arcs; ++i) {
        // Each further arc lies 5 pixels outside the last; two arcs mark a second set of equal
        // angles.
        const double r = radiusPx + 5.0 * i;
        QPainterPath path;
        path.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), a1);
        path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), a1, sweep);
        painter_.drawPath(path);
    }
    if (!t.isEmpty()) {
        const double mid = a1 + sweep / 2.0;
        // Without labelDist the label sits on the bisector, 16 pixels past the outermost arc:
        // radius 34 with one arc gives 50 pixels, and with two arcs 55.
        const double dist = labelDist > 0 ? labelDist : radiusPx + 5.0 * (arcs - 1) + 16.0;
        const QPointF d = polar(dist, mid);
        text(c + QPointF(d.x(), -d.y()), t, Face::Measure, colour);
    }
}

void Canvas::rightAngle(QPointF v, QPointF p1, QPointF p2, double sizePx) {
    const QPointF c = map(v);
    // Directions are taken after mapping, in pixels, so the mark stays square and sizePx long at
    // any scale; the small dot sits at the square's centre.
    const QPointF d1 = unit(map(p1) - c) * sizePx;
    const QPointF d2 = unit(map(p2) - c) * sizePx;
    painter_.setPen(QPen(colour::kInk, 1.6));
    painter_.setBrush(Qt::NoBrush);
    QPolygonF mark;
    mark << c + d1 << c + d1 + d2 << c + d2;
    painter_.drawPolyline(mark);
    painter_.drawEllipse(c + (d1 + d2) * 0.5, 1.6, 1.6);
}

void Canvas::ticks(QPointF a, QPointF b, int n) {
    const QPointF pa = map(a);
    const QPointF pb = map(b);
    const QPointF d = unit(pb - pa);
    const QPointF nrm(-d.y(), d.x());
    const QPointF m = (pa + pb) * 0.5;
    painter_.setPen(QPen(colour::kInk, 1.8));
    for (int i = 0; i < n; ++i) {
        // Strokes are 5 pixels apart around the midpoint: n = 1 gives offset 0, n = 2 gives -2.5
        // and +2.5, and n = 3 gives -5, 0 and +5.
        const QPointF c = m + d * (5.0 * (i - (n - 1) / 2.0));
        painter_.drawLine(c - nrm * 7.0, c + nrm * 7.0);
    }
}

void Canvas::heading(const QString& t) {
    // Drawn at a fixed pixel spot, untouched by fit(); figures keep it clear with their 44-pixel
    // top margin.
    text(QPointF(10, 14), t, Face::Heading, QColor(110, 110, 110), Qt::AlignLeft);
}

void Canvas::caption(const QStringList& lines) {
    const QFont f = font(Face::Caption);
    const QFontMetricsF fm(f);
    double wmax = 0;
    for (const QString& l : lines) wmax = std::max(wmax, fm.horizontalAdvance(l));
    const double lh = fm.height() + 2.0;
    // Each line takes the font height plus 2 pixels and the box adds 10, all set 8 pixels above
    // the bottom edge. The width is capped at the picture width less 12, so a longer line spills
    // past the frame.
    const double bh = lh * lines.size() + 10.0;
    const double bw = std::min<double>(wmax + 24.0, image_.width() - 12.0);
    const QRectF box((image_.width() - bw) / 2.0, image_.height() - bh - 8.0, bw, bh);
    painter_.setPen(QPen(QColor(150, 120, 60), 1.2));
    painter_.setBrush(QColor(255, 250, 232));
    painter_.drawRoundedRect(box, 6, 6);
    painter_.setBrush(Qt::NoBrush);
    for (int i = 0; i < lines.size(); ++i) {
        // Line i is centred in its row, 5 pixels below the box top plus (i + 0.5) row heights.
        const QPointF c(box.center().x(), box.top() + 5.0 + lh * (i + 0.5));
        text(c, lines[i], Face::Caption, QColor(40, 30, 20));
    }
}

bool Canvas::save(const QString& path) {
    // Ending the painter finishes all drawing on the image before it is written; the destructor
    // then skips end() because the painter is inactive, and later drawing calls no longer reach
    // the image.
    painter_.end();
    return image_.save(path, "PNG");
}

}  // namespace draw
