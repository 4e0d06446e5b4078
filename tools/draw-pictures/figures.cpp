/*
 * Draws every picture of the geometry test: a title page in plain pixel coordinates, question
 * figures and solved figures whose captions show the working. Most questions share a geometry
 * struct and a helper taking a solved flag, so the question picture and its solved picture use the
 * same points. Each helper chooses how many caption lines to leave room for. Each figure first
 * calls Canvas::fit with margins() for that many lines, then lays fills before the lines, arcs and
 * labels drawn over them. figures() ties each picture to its drawing function.
 */
#include "figures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace draw {
namespace {

using P = QPointF;
using colour::kAccent;

// Margins in pixels: room for the topic at the top, the paper's red line at the right and the
// caption band at the bottom (captionLines lines of text).
QMarginsF margins(int captionLines) {
    return QMarginsF(34, 44, 52, captionLines > 0 ? 26.0 + 26.0 * captionLines : 22.0);
}

// ---------------------------------------------------------------- the start page

void startPage(Canvas& c) {
    // The start page paints straight in pixel coordinates through the painter, without fit() or
    // map(), so y grows downward here.
    QPainter& p = c.painter();
    const double w = c.width();
    const double h = c.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(18, 42, 96));
    sky.setColorAt(1.0, QColor(70, 120, 170));
    p.fillRect(QRectF(0, 0, w, h), sky);
    // The glow fades from a translucent warm centre at (0.72 w, 0.62 h) to fully transparent at
    // radius 0.55 h.
    QRadialGradient glow(QPointF(w * 0.72, h * 0.62), h * 0.55);
    glow.setColorAt(0.0, QColor(255, 230, 160, 90));
    glow.setColorAt(1.0, QColor(255, 230, 160, 0));
    p.fillRect(QRectF(0, 0, w, h), glow);

    // A faint construction grid behind the figures.
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    for (int x = 10; x < w; x += 20) p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, h));
    for (int y = 10; y < h; y += 20) p.drawLine(QPointF(0, y + 0.5), QPointF(w, y + 0.5));

    // A triangle with its inscribed and circumscribed circles, and a square in a circle.
    const QPointF a(300, 410), b(560, 410), t(395, 215);
    const double la = std::hypot(b.x() - t.x(), b.y() - t.y());
    const double lb = std::hypot(a.x() - t.x(), a.y() - t.y());
    const double lt = std::hypot(a.x() - b.x(), a.y() - b.y());
    // Each vertex is weighted by the side opposite it (la = |BT| faces A), which gives the
    // incentre.
    const QPointF in = (a * la + b * lb + t * lt) / (la + lb + lt);
    const double s = (la + lb + lt) / 2.0;
    // Twice the area is the cross product of AB and AT. With AB horizontal it is 260 · 195, so the
    // area is 25350. Then r = area / s and the circumradius is la·lb·lt / (4·area).
    const double area =
        std::abs((b.x() - a.x()) * (t.y() - a.y()) - (t.x() - a.x()) * (b.y() - a.y())) / 2.0;
    const double r = area / s;
    const double big = la * lb * lt / (4.0 * area);
    // The circumcentre: A and B share y, so the perpendicular bisector of AB is vertical through
    // their midpoint. It meets the bisector of AT, whose direction is AT turned by 90°.
    const QPointF cc = intersect((a + b) / 2, QPointF(0, 1), (a + t) / 2,
                                 QPointF(-(t.y() - a.y()), t.x() - a.x()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 2));
    p.drawEllipse(cc, big, big);
    p.setBrush(QColor(255, 214, 120, 60));
    p.setPen(QPen(QColor(255, 226, 150), 3));
    p.drawPolygon(QPolygonF{a, b, t});
    p.setBrush(QColor(255, 255, 255, 40));
    p.setPen(QPen(QColor(200, 230, 255), 2.5));
    p.drawEllipse(in, r, r);
    p.setPen(QPen(QColor(200, 230, 255, 160), 1.5, Qt::DashLine));
    p.drawLine(t, in);
    p.drawLine(a, in);
    p.drawLine(b, in);

    const QPointF o(118, 345);
    const double rr = 78;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 230, 255), 2.5));
    p.drawEllipse(o, rr, rr);
    QPolygonF square;
    // The corners sit at 45°, 135°, 225° and 315° on the circle, with sin negated because pixel y
    // grows downward, so k = 0 is the upper-right corner. The diagonals join corners 0–2 and 1–3.
    for (int k = 0; k < 4; ++k)
        square << o + QPointF(rr * std::cos(M_PI / 4 + k * M_PI / 2),
                              -rr * std::sin(M_PI / 4 + k * M_PI / 2));
    p.setBrush(QColor(160, 220, 255, 50));
    p.setPen(QPen(QColor(255, 226, 150), 3));
    p.drawPolygon(square);
    p.setPen(QPen(QColor(255, 226, 150, 160), 1.5, Qt::DashLine));
    p.drawLine(square[0], square[2]);
    p.drawLine(square[1], square[3]);

    // Each title is drawn twice: first in translucent black shifted 2 pixels right and down as a
    // shadow, then in its colour. Both are centred in a band 1.4 font sizes tall starting at y.
    auto title = [&](const QString& text, int px, bool bold, double y, QColor colour) {
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(px);
        f.setBold(bold);
        p.setFont(f);
        p.setPen(QColor(0, 0, 0, 110));
        p.drawText(QRectF(2, y + 2, w, px * 1.4), Qt::AlignHCenter | Qt::AlignVCenter, text);
        p.setPen(colour);
        p.drawText(QRectF(0, y, w, px * 1.4), Qt::AlignHCenter | Qt::AlignVCenter, text);
    };
    title(QStringLiteral("ТЕСТ ПО ГЕОМЕТРИЯ"), 50, true, 26, QColor(255, 255, 255));
    title(QStringLiteral("Планиметрия"), 38, false, 92, QColor(255, 226, 150));
    title(QStringLiteral("за 9. – 12. клас"), 26, false, 142, QColor(225, 238, 255));

    QFont small(QStringLiteral("Liberation Serif"));
    small.setPixelSize(19);
    small.setItalic(true);
    p.setFont(small);
    p.setPen(QColor(235, 242, 255));
    p.drawText(QRectF(22, 196, 270, 80), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Триъгълници, четириъгълници,\nокръжност, подобие, лица"));
    p.drawText(QRectF(22, 426, 240, 26), Qt::AlignLeft, QStringLiteral("30 въпроса"));
    QFont letters(QStringLiteral("Liberation Serif"));
    letters.setPixelSize(24);
    letters.setItalic(true);
    letters.setBold(true);
    p.setFont(letters);
    p.setPen(QColor(255, 240, 200));
    // The letters sit at pixel offsets from the vertices: below-left of A, below-right of B, above
    // C.
    p.drawText(a + QPointF(-22, 14), QStringLiteral("A"));
    p.drawText(b + QPointF(6, 14), QStringLiteral("B"));
    p.drawText(t + QPointF(-8, -10), QStringLiteral("C"));
}

// ---------------------------------------------------------------- shared figures

struct Exterior {
    P a{0, 0}, c{6, 0}, d{9.2, 0}, b;
    // B is where the ray from A at 48° meets the ray from C at 115°. With D further along AC past
    // C, angle BCD is 115°, so ACB is 65° and ABC is 180 - 48 - 65 = 67°, matching the labels.
    Exterior() : b(intersect(a, polar(1, 48), c, polar(1, 115))) {}
};

void exteriorTriangle(Canvas& c, const Exterior& t, bool solved) {
    // The model spans x from -0.6 to 9.8 and y from 0.9 below the base to 0.7 above B; the solved
    // version leaves room for two caption lines.
    c.fit(QRectF(-0.6, -0.9, 10.4, t.b.y() + 1.6), margins(solved ? 2 : 0));
    // In the solved picture the pink fill of angle BCD is laid before the sides, so the sides and
    // the labelled arc drawn later stay on top.
    if (solved) c.angle(t.c, t.d, t.b, 30, {}, 1, kAccent, colour::kPink);
    c.polyline({t.a, t.b, t.c});
    c.segment(t.c, t.d);
    c.angle(t.a, t.c, t.b, 34, QStringLiteral("48°"), 1);
    // Two arcs mark angle B, and labelDist 58 puts "67°" clear of them.
    c.angle(t.b, t.a, t.c, 32, QStringLiteral("67°"), 2, colour::kInk, {}, 58);
    if (solved) {
        // The order (C, B, A) gives the interior angle from CB to CA, while (C, D, B) gives the
        // exterior one.
        c.angle(t.c, t.b, t.a, 26, QStringLiteral("65°"), 1, colour::kInk, {}, 46);
        c.angle(t.c, t.d, t.b, 30, QStringLiteral("115°"), 1, kAccent, {}, 58);
    } else {
        c.angle(t.c, t.d, t.b, 30, QStringLiteral("?"), 1, kAccent, colour::kPink, 50);
    }
    c.point(t.a, QStringLiteral("A"), 200);
    c.point(t.b, QStringLiteral("B"), 90);
    c.point(t.c, QStringLiteral("C"), 260, 18);
    c.point(t.d, QStringLiteral("D"), 270, 18);
}

void drawW01(Canvas& c) {
    c.heading(QStringLiteral("Външен ъгъл на триъгълник"));
    exteriorTriangle(c, Exterior(), false);
}

void drawO01(Canvas& c) {
    c.heading(QStringLiteral("Външен ъгъл на триъгълник"));
    exteriorTriangle(c, Exterior(), true);
    c.caption({QStringLiteral("∠ACB = 180° − 48° − 67° = 65°"),
               QStringLiteral("∠BCD = 180° − 65° = 48° + 67° = 115°")});
}

struct Altitude {
    // CA = (-4, -6) and CB = (9, -6) have dot product -36 + 36 = 0, a right angle at C; AH 4, HB 9
    // and CH 6 satisfy CH² = AH·HB.
    P a{0, 0}, h{4, 0}, b{13, 0}, c{4, 6};
};

void altitudeTriangle(Canvas& c, bool solved) {
    const Altitude t;
    c.fit(QRectF(-0.7, -1.5, 14.4, 8.4), margins(solved ? 2 : 0));
    if (solved) {
        c.fill({t.a, t.h, t.c}, colour::kBlue);
        c.fill({t.h, t.b, t.c}, colour::kGreen);
        // The same α at A and at angle HCB shows the equal angles behind the similarity of AHC and
        // CHB.
        c.angle(t.a, t.b, t.c, 36, QStringLiteral("α"), 1);
        c.angle(t.c, t.h, t.b, 40, QStringLiteral("α"), 1, colour::kInk, {}, 58);
    }
    c.polyline({t.a, t.b, t.c});
    // The asked segment CH in red in both pictures. The question's "?" stands right beside it,
    // on the side of the wide triangle HBC, so that it cannot be read as marking AC.
    c.segment(t.c, t.h, Stroke::Accent);
    c.rightAngle(t.c, t.a, t.b);
    c.rightAngle(t.h, t.b, t.c);
    c.segmentLabel(t.a, t.h, QStringLiteral("4 cm"), -1);
    c.segmentLabel(t.h, t.b, QStringLiteral("9 cm"), -1);
    if (solved) {
        // The answer goes 26 pixels to the left of the middle of CH, over triangle AHC.
        c.label(lerp(t.h, t.c, 0.5), QStringLiteral("6 cm"), 180, 26, Face::Measure, kAccent);
    } else {
        c.segmentLabel(t.h, t.c, QStringLiteral("?"), -1, 14, kAccent);
    }
    c.point(t.a, QStringLiteral("A"), 200);
    c.point(t.b, QStringLiteral("B"), 340);
    c.point(t.c, QStringLiteral("C"), 90);
    c.point(t.h, QStringLiteral("H"), 300, 18);
}

void drawW02(Canvas& c) {
    c.heading(QStringLiteral("Правоъгълен триъгълник"));
    altitudeTriangle(c, false);
}

void drawO02(Canvas& c) {
    c.heading(QStringLiteral("Правоъгълен триъгълник"));
    altitudeTriangle(c, true);
    c.caption({QStringLiteral("△AHC ∼ △CHB,  AH : CH = CH : HB"),
               QStringLiteral("CH² = AH · HB = 4 · 9 = 36,  CH = 6 cm")});
}

void drawO03(Canvas& c) {
    c.heading(QStringLiteral("Сбор от ъглите на многоъгълник"));
    c.fit(QRectF(-5.4, -5.4, 10.8, 10.8), margins(2));
    QList<P> v;
    // Nine vertices 40° apart run clockwise from 250° to 290°, which lie symmetrically about 270°,
    // so the edge v[8]v[0] is horizontal at the bottom.
    for (int k = 0; k < 9; ++k) v << polar(5, 270 - 20 - k * 40.0);
    const QColor fills[] = {colour::kYellow, colour::kBlue, colour::kGreen, colour::kPink,
                            colour::kViolet};
    for (int k = 1; k < 8; ++k) {
        // The fan from v[0] over each edge v[k]v[k+1], for k = 1..7, gives the 9 - 2 = 7 triangles
        // of the caption, coloured by cycling through the five fills.
        c.fill({v[0], v[k], v[k + 1]}, fills[(k - 1) % 5]);
    }
    // Diagonals go only to v[2]..v[7]; v[1] and v[8] are neighbours of v[0], joined by sides.
    for (int k = 2; k < 8; ++k) c.segment(v[0], v[k], Stroke::Thin);
    c.polyline(v);
    for (int k = 1; k < 8; ++k) {
        const P centre = (v[0] + v[k] + v[k + 1]) / 3.0;
        // A distance of 0 centres each number on its triangle's centroid.
        c.label(centre, QString::number(k), 0, 0, Face::Measure, kAccent);
    }
    for (int k = 0; k < 9; ++k) c.dot(v[k]);
    c.caption({QStringLiteral("n = 9:  9 − 2 = 7 триъгълника"),
               QStringLiteral("(9 − 2) · 180° = 7 · 180° = 1260°")});
}

void drawO04(Canvas& c) {
    c.heading(QStringLiteral("Равнобедрен триъгълник"));
    const double half = 3.0;
    // Base angles of 70° give an apex of 40°, so the apex stands 3·tan 70° ≈ 8.24 above a base of
    // 6.
    const double top = half * std::tan(70.0 * M_PI / 180.0);
    const P a(-half, 0), b(half, 0), t(0, top);
    c.fit(QRectF(-4.6, -0.8, 9.2, top + 1.5), margins(2));
    c.fill({a, b, t}, colour::kYellow);
    c.polyline({a, b, t});
    // One tick on each leg marks CA = CB.
    c.ticks(a, t, 1);
    c.ticks(b, t, 1);
    c.angle(t, a, b, 44, QStringLiteral("x = 40°"), 1, kAccent, colour::kPink, 74);
    c.angle(a, b, t, 34, QStringLiteral("x + 30°"), 1, colour::kInk, {}, 62);
    c.angle(b, t, a, 34, QStringLiteral("x + 30°"), 1, colour::kInk, {}, 62);
    c.point(a, QStringLiteral("A"), 200);
    c.point(b, QStringLiteral("B"), 340);
    c.point(t, QStringLiteral("C"), 90);
    c.caption({QStringLiteral("x + 2(x + 30°) = 180°,  3x = 120°"),
               QStringLiteral("x = 40°;  ∠A = ∠B = 70°")});
}

void drawO07(Canvas& c) {
    c.heading(QStringLiteral("Ромб"));
    // The diagonals 12 and 16 cross at O in halves of 6 and 8, so side AB = 10; the shaded
    // triangle ABO is the right triangle of the caption.
    const P a(0, -6), b(8, 0), cc(0, 6), d(-8, 0), o(0, 0);
    c.fit(QRectF(-9, -7, 18, 14), margins(2));
    c.fill({a, b, o}, colour::kBlue);
    c.polyline({a, b, cc, d});
    c.segment(a, cc, Stroke::Thin);
    c.segment(b, d, Stroke::Thin);
    c.segment(a, b, Stroke::Accent);
    c.rightAngle(o, b, a);
    c.segmentLabel(o, a, QStringLiteral("6 cm"), 1);
    c.segmentLabel(o, b, QStringLiteral("8 cm"), 1, 8);
    c.segmentLabel(a, b, QStringLiteral("10 cm"), -1, 12, kAccent);
    c.point(a, QStringLiteral("A"), 270, 18);
    c.point(b, QStringLiteral("B"), 0, 16);
    c.point(cc, QStringLiteral("C"), 90);
    c.point(d, QStringLiteral("D"), 180, 16);
    c.point(o, QStringLiteral("O"), 135, 17);
    c.caption({QStringLiteral("AO = 12 : 2 = 6 cm,  BO = 16 : 2 = 8 cm"),
               QStringLiteral("AB² = 6² + 8² = 100,  AB = 10 cm")});
}

void drawO08(Canvas& c) {
    c.heading(QStringLiteral("Вписан и централен ъгъл"));
    // A at 205° and B at 335° give a central angle AOB of 130°; C at 105° lies on the other arc,
    // so the inscribed angle ACB is 65°.
    const P o(0, 0), a = polar(5, 205), b = polar(5, 335), t = polar(5, 105);
    c.fit(QRectF(-5.6, -5.6, 11.2, 11.2), margins(1));
    c.circle(o, 5);
    // The red arc runs from 205° through 130° to 335°, the arc AB that angle ACB stands on.
    c.arc(o, 5, 205, 130, Stroke::Accent);
    c.segment(o, a, Stroke::Thin);
    c.segment(o, b, Stroke::Thin);
    c.segment(t, a);
    c.segment(t, b);
    c.angle(o, a, b, 26, QStringLiteral("130°"), 1, colour::kInk, colour::kBlue, 46);
    c.angle(t, a, b, 40, QStringLiteral("65°"), 1, kAccent, colour::kPink, 60);
    c.point(o, QStringLiteral("O"), 90, 18);
    c.point(a, QStringLiteral("A"), 205);
    c.point(b, QStringLiteral("B"), 335);
    c.point(t, QStringLiteral("C"), 105);
    c.caption({QStringLiteral("∠ACB = ∠AOB : 2 = 130° : 2 = 65°")});
}

void drawO09(Canvas& c) {
    c.heading(QStringLiteral("Допирателна към окръжност"));
    // T = (25/13, 60/13) lies on the circle, since (625 + 3600)/169 = 25. Also T·(M - T) = 25 -
    // 4225/169 = 0, so MT is tangent, with MT = 12.
    const P o(0, 0), m(13, 0), t(25.0 / 13.0, 60.0 / 13.0);
    c.fit(QRectF(-5.6, -5.6, 20.2, 11.2), margins(1));
    c.circle(o, 5);
    c.segment(t, m, Stroke::Accent);
    // The tangent goes on past T by 22% of MT, so it reads as a line and not just the segment MT.
    c.segment(t, t + (t - m) * 0.22, Stroke::Main);
    c.segment(o, t);
    c.segment(o, m, Stroke::Thin);
    c.rightAngle(t, o, m);
    c.segmentLabel(o, t, QStringLiteral("5 cm"), 1);
    c.segmentLabel(o, m, QStringLiteral("13 cm"), -1);
    c.segmentLabel(t, m, QStringLiteral("12 cm"), 1, 14, kAccent);
    c.point(o, QStringLiteral("O"), 200);
    c.point(m, QStringLiteral("M"), 0);
    c.point(t, QStringLiteral("T"), 110, 18);
    c.caption({QStringLiteral("OT ⊥ MT:  MT² = 13² − 5² = 144,  MT = 12 cm")});
}

void drawO10(Canvas& c) {
    c.heading(QStringLiteral("Лице на триъгълник"));
    // AC = √(25 + 144) = 13 and CB = √(81 + 144) = 15; the foot H at (5, 0) splits AB into 5 and
    // 9, and CH = 12.
    const P a(0, 0), b(14, 0), t(5, 12), h(5, 0);
    c.fit(QRectF(-0.8, -1.6, 16.0, 14.6), margins(2));
    c.fill({a, b, t}, colour::kYellow);
    c.polyline({a, b, t});
    c.segment(t, h, Stroke::AccentDashed);
    c.rightAngle(h, b, t);
    c.segmentLabel(a, h, QStringLiteral("5"), -1);
    c.segmentLabel(h, b, QStringLiteral("9"), -1);
    c.segmentLabel(a, t, QStringLiteral("13 cm"), 1);
    c.segmentLabel(t, b, QStringLiteral("15 cm"), 1);
    // The height's label sits 34 pixels right of a point 45% of the way up HC.
    c.label(lerp(h, t, 0.45), QStringLiteral("12 cm"), 0, 34, Face::Measure, kAccent);
    c.point(a, QStringLiteral("A"), 200);
    c.point(b, QStringLiteral("B"), 340);
    c.point(t, QStringLiteral("C"), 90);
    c.point(h, QStringLiteral("H"), 270, 18);
    c.caption({QStringLiteral("p = 21,  S = √(21 · 8 · 7 · 6) = 84 cm²"),
               QStringLiteral("S = AB · CH : 2 = 14 · 12 : 2 = 84 cm²")});
}

void drawO11(Canvas& c) {
    c.heading(QStringLiteral("Подобни триъгълници"));
    const P a(0, 0), b(15, 0), t(5, 9);
    // M and N lie 0.4 of the way from C to A and to B, so MN is parallel to AB with length 0.4 ·
    // 15 = 6, and CM : MA = 4 : 6 as labelled.
    const P m = lerp(t, a, 0.4), n = lerp(t, b, 0.4);
    c.fit(QRectF(-1.0, -1.4, 17.0, 11.2), margins(2));
    c.fill({m, n, t}, colour::kYellow);
    c.polyline({a, b, t});
    c.segment(m, n, Stroke::Accent);
    // Single arcs at A and M, and double arcs at B and N, mark the pairs of equal angles the
    // similarity rests on.
    c.angle(a, b, t, 28, {}, 1);
    c.angle(m, n, t, 28, {}, 1);
    c.angle(b, t, a, 24, {}, 2);
    c.angle(n, t, m, 24, {}, 2);
    c.segmentLabel(t, m, QStringLiteral("4 cm"), -1);
    c.segmentLabel(m, a, QStringLiteral("6 cm"), -1);
    c.segmentLabel(a, b, QStringLiteral("15 cm"), -1);
    c.segmentLabel(m, n, QStringLiteral("6 cm"), -1, 12, kAccent);
    c.point(a, QStringLiteral("A"), 200);
    c.point(b, QStringLiteral("B"), 340);
    c.point(t, QStringLiteral("C"), 90);
    c.point(m, QStringLiteral("M"), 165, 18);
    c.point(n, QStringLiteral("N"), 15, 18);
    c.caption({QStringLiteral("△MNC ∼ △ABC,  k = CM : CA = 4 : 10 = 2 : 5"),
               QStringLiteral("MN = 15 · 2 : 5 = 6 cm")});
}

void drawO12(Canvas& c) {
    c.heading(QStringLiteral("Лица на подобни триъгълници"));
    // Each triangle is k times the shape (0,0), (1,0), (0.3,0.8) moved to its corner, so the two
    // are similar with ratio 3 : 5.
    auto tri = [](P at, double k) { return QList<P>{at, at + P(k, 0), at + P(0.3 * k, 0.8 * k)}; };
    const QList<P> small = tri(P(0, 0), 3), large = tri(P(5, 0), 5);
    c.fit(QRectF(-0.6, -1.2, 11.4, 6.0), margins(2));
    c.fill(small, colour::kBlue);
    c.fill(large, colour::kPink);
    c.polyline(small);
    c.polyline(large);
    // The same one- and two-arc marks at the first and second vertices of both triangles show
    // their equal angles.
    for (const auto* t : {&small, &large}) {
        c.angle((*t)[0], (*t)[1], (*t)[2], 22, {}, 1);
        c.angle((*t)[1], (*t)[2], (*t)[0], 20, {}, 2);
    }
    c.segmentLabel(small[0], small[1], QStringLiteral("3"), -1);
    c.segmentLabel(large[0], large[1], QStringLiteral("5"), -1);
    c.label((small[0] + small[1] + small[2]) / 3.0, QStringLiteral("18 cm²"), 0, 0);
    c.label((large[0] + large[1] + large[2]) / 3.0, QStringLiteral("S = 50 cm²"), 0, 0,
            Face::Measure, kAccent);
    c.caption(
        {QStringLiteral("S : 18 = 5² : 3² = 25 : 9"), QStringLiteral("S = 18 · 25 : 9 = 50 cm²")});
}

struct Parallelogram {
    // D = 6 at 30° = (3√3, 3) and C = B + D. H = (3√3, 0) is the foot of D on AB, so DH = 3 =
    // AD·sin 30°.
    P a{0, 0}, b{10, 0}, d = polar(6, 30), c = b + d, h{d.x(), 0};
};

void parallelogram(Canvas& c, bool solved) {
    const Parallelogram g;
    c.fit(QRectF(-0.8, -1.3, 17.4, 5.0), margins(solved ? 1 : 0));
    c.fill({g.a, g.b, g.c, g.d}, solved ? colour::kYellow : colour::kBlue);
    c.polyline({g.a, g.b, g.c, g.d});
    c.angle(g.a, g.b, g.d, 46, QStringLiteral("30°"), 1, colour::kInk, {}, 66);
    // In the solved picture the base label moves to 76% along AB, away from H at about 52%.
    if (solved)
        c.label(lerp(g.a, g.b, 0.76), QStringLiteral("10 cm"), 270, 16);
    else
        c.segmentLabel(g.a, g.b, QStringLiteral("10 cm"), -1);
    c.segmentLabel(g.a, g.d, QStringLiteral("6 cm"), 1);
    if (solved) {
        c.segment(g.d, g.h, Stroke::AccentDashed);
        c.rightAngle(g.h, g.b, g.d);
        c.label(lerp(g.h, g.d, 0.5), QStringLiteral("3 cm"), 0, 28, Face::Measure, kAccent);
        c.point(g.h, QStringLiteral("H"), 280, 18);
    }
    c.point(g.a, QStringLiteral("A"), 200);
    c.point(g.b, QStringLiteral("B"), 320);
    c.point(g.c, QStringLiteral("C"), 30);
    c.point(g.d, QStringLiteral("D"), 110);
}

void drawW13(Canvas& c) {
    c.heading(QStringLiteral("Успоредник"));
    parallelogram(c, false);
}

void drawO13(Canvas& c) {
    c.heading(QStringLiteral("Лице на успоредник"));
    parallelogram(c, true);
    c.caption({QStringLiteral("DH = AD : 2 = 3 cm,  S = AB · DH = 10 · 3 = 30 cm²")});
}

struct Chords {
    // The circle has centre (-1, √11) and radius 6 and passes through A (25 + 11 = 36) and through
    // B. P at the origin splits AB into 6 and 4, so AP·PB = 24 = 3·8 fixes CP at 3 and PD at 8.
    P p{0, 0}, a{-6, 0}, b{4, 0}, o{-1, std::sqrt(11.0)}, cc, d;
    Chords() {
        // The second chord through P: (O - P) . v = 2.5, the middle of CD lying 2.5 from P.
        const double y = o.y();
        // With O - P = (-1, y), (O - P)·v = -cos θ + y sin θ = √(1 + y²)·sin(θ - φ) for φ =
        // atan2(1, y). Hence θ = φ + asin(2.5/√(1 + y²)), with √12 ≈ 3.46 and an asin argument of
        // about 0.72. The 2.5 is half of PD - CP = 8 - 3.
        const double phi = std::atan2(1.0, y);
        const double theta = phi + std::asin(2.5 / std::sqrt(1.0 + y * y));
        const P v(std::cos(theta), std::sin(theta));
        cc = p - v * 3.0;
        d = p + v * 8.0;
    }
};

void chords(Canvas& c, bool solved) {
    const Chords g;
    const double r = 6.0;
    // The fitted square is the circle's bounding box widened by 0.6 on every side.
    c.fit(QRectF(g.o.x() - r - 0.6, g.o.y() - r - 0.6, 2 * r + 1.2, 2 * r + 1.2),
          margins(solved ? 2 : 0));
    if (solved) {
        c.fill({g.a, g.p, g.cc}, colour::kBlue);
        c.fill({g.d, g.p, g.b}, colour::kGreen);
    }
    c.circle(g.o, r);
    c.segment(g.a, g.b);
    c.segment(g.cc, g.d);
    if (solved) {
        c.segment(g.a, g.cc, Stroke::Thin);
        c.segment(g.d, g.b, Stroke::Thin);
        // Angles PAC and BDP both stand on arc BC, so they are marked equal for the similarity of
        // APC and DPB.
        c.angle(g.a, g.p, g.cc, 30, {}, 1);
        c.angle(g.d, g.b, g.p, 30, {}, 1);
        c.segment(g.p, g.d, Stroke::Accent);
    }
    c.segmentLabel(g.a, g.p, QStringLiteral("6 cm"), 1, 10);
    c.segmentLabel(g.p, g.b, QStringLiteral("4 cm"), 1, 10);
    c.segmentLabel(g.cc, g.p, QStringLiteral("3 cm"), -1, 8);
    c.segmentLabel(g.p, g.d, solved ? QStringLiteral("8 cm") : QStringLiteral("?"), -1, 10,
                   kAccent);
    c.point(g.a, QStringLiteral("A"), 180, 17);
    c.point(g.b, QStringLiteral("B"), 0, 17);
    c.point(g.cc, QStringLiteral("C"), 240, 18);
    c.point(g.d, QStringLiteral("D"), 60, 18);
    c.point(g.p, QStringLiteral("P"), 300, 20);
}

void drawW14(Canvas& c) {
    c.heading(QStringLiteral("Пресичащи се хорди"));
    chords(c, false);
}

void drawO14(Canvas& c) {
    c.heading(QStringLiteral("Пресичащи се хорди"));
    chords(c, true);
    c.caption({QStringLiteral("△APC ∼ △DPB:  AP · PB = CP · PD"),
               QStringLiteral("6 · 4 = 3 · PD,  PD = 8 cm")});
}

void drawO15(Canvas& c) {
    c.heading(QStringLiteral("Правилен шестоъгълник"));
    const P o(0, 0);
    c.fit(QRectF(-4.5, -4.5, 9.0, 9.0), margins(1));
    QList<P> v;
    // Vertices every 60° on radius 4 make each side equal to the radius, so the six triangles from
    // O are equilateral with side 4.
    for (int k = 0; k < 6; ++k) v << polar(4, k * 60.0);
    for (int k = 0; k < 6; ++k)
        c.fill({o, v[k], v[(k + 1) % 6]}, k % 2 == 0 ? colour::kYellow : colour::kBlue);
    c.circle(o, 4, Stroke::Light);
    for (int k = 0; k < 6; ++k) c.segment(o, v[k], Stroke::Thin);
    c.polyline(v);
    c.segmentLabel(o, v[0], QStringLiteral("4 cm"), -1, 8);
    c.segmentLabel(v[0], v[1], QStringLiteral("4 cm"), -1, 10);
    c.dot(o);
    c.caption({QStringLiteral("S = 6 · 4²√3 : 4 = 6 · 4√3 = 24√3 cm²")});
}

void drawO16(Canvas& c) {
    c.heading(QStringLiteral("Косинусова теорема"));
    // C is at the origin, B at 8, and A at 5 along 60°, so AB² = 25 + 64 - 40 = 49 and AB = 7.
    const P t(0, 0), b(8, 0), a = polar(5, 60);
    c.fit(QRectF(-0.8, -1.2, 9.6, 6.2), margins(2));
    c.fill({a, b, t}, colour::kYellow);
    c.polyline({a, b, t});
    c.segment(a, b, Stroke::Accent);
    c.angle(t, b, a, 34, QStringLiteral("60°"), 1);
    c.segmentLabel(t, a, QStringLiteral("5 cm"), 1);
    c.segmentLabel(t, b, QStringLiteral("8 cm"), -1);
    c.segmentLabel(a, b, QStringLiteral("7 cm"), 1, 14, kAccent);
    c.point(t, QStringLiteral("C"), 200);
    c.point(b, QStringLiteral("B"), 340);
    c.point(a, QStringLiteral("A"), 90);
    c.caption({QStringLiteral("AB² = 5² + 8² − 2 · 5 · 8 · cos 60° = 89 − 40 = 49"),
               QStringLiteral("AB = 7 cm")});
}

struct Trapezoid {
    // O = (6, 4.5) is 0.75 of the way along both AC, from (0,0) to (8,6), and BD, from (12,0) to
    // (4,6), so it is where the diagonals cross. AC = 10 then splits into AO 7.5 and OC 2.5, the 3
    // : 1 of AB 12 to CD 4.
    P a{0, 0}, b{12, 0}, c{8, 6}, d{4, 6}, o{6, 4.5};
};

void trapezoid(Canvas& c, bool solved) {
    const Trapezoid g;
    c.fit(QRectF(-0.8, -1.4, 13.6, 8.4), margins(solved ? 2 : 1));
    if (solved) {
        c.fill({g.a, g.b, g.o}, colour::kBlue);
        c.fill({g.c, g.d, g.o}, colour::kYellow);
    }
    c.polyline({g.a, g.b, g.c, g.d});
    c.segment(g.a, g.c, Stroke::Thin);
    c.segment(g.b, g.d, Stroke::Thin);
    c.segment(g.a, g.o, Stroke::Accent);
    if (solved) {
        // Equal arcs at A and C mark the alternate angles between the parallel sides and diagonal
        // AC.
        c.angle(g.a, g.b, g.o, 34, {}, 1);
        c.angle(g.c, g.d, g.o, 34, {}, 1);
        c.segmentLabel(g.o, g.c, QStringLiteral("2,5"), 1, 8);
    }
    c.segmentLabel(g.a, g.b, QStringLiteral("12 cm"), -1);
    c.segmentLabel(g.d, g.c, QStringLiteral("4 cm"), 1);
    c.segmentLabel(g.a, g.o, solved ? QStringLiteral("7,5 cm") : QStringLiteral("?"), -1, 10,
                   kAccent);
    c.point(g.a, QStringLiteral("A"), 200);
    c.point(g.b, QStringLiteral("B"), 340);
    c.point(g.c, QStringLiteral("C"), 40);
    c.point(g.d, QStringLiteral("D"), 140);
    c.point(g.o, QStringLiteral("O"), 270, 20);
}

void drawW17(Canvas& c) {
    c.heading(QStringLiteral("Трапец"));
    trapezoid(c, false);
    c.caption({QStringLiteral("AB ∥ CD,  AC = 10 cm")});
}

void drawO17(Canvas& c) {
    c.heading(QStringLiteral("Трапец"));
    trapezoid(c, true);
    c.caption({QStringLiteral("△ABO ∼ △CDO:  AO : OC = AB : CD = 3 : 1"),
               QStringLiteral("AO = 10 · 3 : 4 = 7,5 cm")});
}

struct Bisector {
    // C is 6 from A, since 2.75² + (36 - 2.75²) = 36, and 9 from B, since 7.25² + 28.4375 = 81. L
    // at 4 splits AB = 10 in the ratio 6 : 9.
    P a{0, 0}, b{10, 0}, c{2.75, std::sqrt(36.0 - 2.75 * 2.75)}, l{4, 0};
};

void bisector(Canvas& c, bool solved) {
    const Bisector g;
    c.fit(QRectF(-0.8, -1.4, 11.6, 7.6), margins(solved ? 2 : 1));
    if (solved) {
        c.fill({g.a, g.l, g.c}, colour::kBlue);
        c.fill({g.l, g.b, g.c}, colour::kGreen);
    }
    c.polyline({g.a, g.b, g.c});
    c.segment(g.c, g.l, Stroke::Thin);
    // The two single arcs at C, of radius 38 and 44, mark angles ACL and LCB as equal.
    c.angle(g.c, g.a, g.l, 38, {}, 1);
    c.angle(g.c, g.l, g.b, 44, {}, 1);
    c.segment(g.a, g.l, Stroke::Accent);
    c.segmentLabel(g.a, g.c, QStringLiteral("6 cm"), -1);
    c.segmentLabel(g.c, g.b, QStringLiteral("9 cm"), -1);
    c.segmentLabel(g.a, g.l, solved ? QStringLiteral("4 cm") : QStringLiteral("?"), -1, 14,
                   kAccent);
    if (solved) c.segmentLabel(g.l, g.b, QStringLiteral("6 cm"), -1);
    c.point(g.a, QStringLiteral("A"), 200);
    c.point(g.b, QStringLiteral("B"), 340);
    c.point(g.c, QStringLiteral("C"), 90);
    c.point(g.l, QStringLiteral("L"), 300, 20);
}

void drawW18(Canvas& c) {
    c.heading(QStringLiteral("Ъглополовяща в триъгълник"));
    bisector(c, false);
    c.caption({QStringLiteral("AB = 10 cm")});
}

void drawO18(Canvas& c) {
    c.heading(QStringLiteral("Ъглополовяща в триъгълник"));
    bisector(c, true);
    c.caption({QStringLiteral("AL : LB = AC : BC = 6 : 9 = 2 : 3"),
               QStringLiteral("AL = 10 · 2 : 5 = 4 cm,  LB = 6 cm")});
}

void drawO19(Canvas& c) {
    c.heading(QStringLiteral("Вписана окръжност"));
    // Legs 6 and 8 meet at C. The incircle centre (2, 2) with r = 2 touches CB at k1 and CA at k2.
    // k3 = (3.2, 3.6) is the foot from (2, 2) on AB, 0.4 of the way from A.
    const P t(0, 0), b(8, 0), a(0, 6), i(2, 2);
    const P k1(2, 0), k2(0, 2), k3(3.2, 3.6);
    c.fit(QRectF(-1.4, -1.4, 10.6, 8.4), margins(1));
    c.fill({a, b, t}, colour::kYellow);
    c.circle(i, 2, Stroke::Thin);
    c.polyline({a, b, t});
    c.rightAngle(t, b, a);
    c.segment(i, k1, Stroke::Aux);
    c.segment(i, k2, Stroke::Aux);
    c.segment(i, k3, Stroke::AccentDashed);
    c.label(lerp(i, k3, 0.5), QStringLiteral("r"), 120, 14, Face::Measure, kAccent);
    c.segmentLabel(t, b, QStringLiteral("8 cm"), -1);
    c.segmentLabel(t, a, QStringLiteral("6 cm"), 1);
    c.segmentLabel(a, b, QStringLiteral("10 cm"), 1);
    c.dot(i);
    c.point(t, QStringLiteral("C"), 225);
    c.point(b, QStringLiteral("B"), 340);
    c.point(a, QStringLiteral("A"), 90);
    c.caption({QStringLiteral("r = (a + b − c) : 2 = (6 + 8 − 10) : 2 = 2 cm")});
}

void drawO20(Canvas& c) {
    c.heading(QStringLiteral("Синусова теорема"));
    // B at 240° and C at 300° on radius 6 give a central angle of 60°, so BC = 6 and OBC is
    // equilateral; A at 110° lies on the far arc, so angle BAC is 30°.
    const P o(0, 0), b = polar(6, 240), t = polar(6, 300), a = polar(6, 110);
    c.fit(QRectF(-6.6, -6.6, 13.2, 13.2), margins(1));
    c.fill({o, b, t}, colour::kPink);
    c.circle(o, 6);
    c.polyline({a, b, t});
    c.segment(o, b, Stroke::Accent);
    c.segment(o, t, Stroke::Thin);
    c.angle(a, b, t, 48, QStringLiteral("30°"), 1);
    c.angle(o, b, t, 24, QStringLiteral("60°"), 1, colour::kInk, {}, 42);
    c.segmentLabel(b, t, QStringLiteral("6 cm"), -1, 34);
    c.segmentLabel(o, b, QStringLiteral("R"), 1, 10, kAccent);
    c.point(o, QStringLiteral("O"), 90, 18);
    c.point(a, QStringLiteral("A"), 110);
    c.point(b, QStringLiteral("B"), 240);
    c.point(t, QStringLiteral("C"), 300);
    c.caption({QStringLiteral("BC : sin 30° = 2R,  2R = 12,  R = 6 cm")});
}

void drawO21(Canvas& c) {
    c.heading(QStringLiteral("Медиани и медицентър"));
    const P a(0, 0), b(10, 0), t(3.5, 7);
    // M, N and K are the midpoints of BC, CA and AB, and G is the centroid; median AM is drawn in
    // two parts, AG in red and GM plain.
    const P m = lerp(b, t, 0.5), n = lerp(a, t, 0.5), k = lerp(a, b, 0.5);
    const P g = (a + b + t) / 3.0;
    c.fit(QRectF(-0.8, -1.0, 11.6, 8.8), margins(1));
    c.polyline({a, b, t});
    c.segment(t, k, Stroke::Aux);
    c.segment(b, n, Stroke::Thin);
    c.segment(g, m);
    c.segment(a, g, Stroke::Accent);
    // Single ticks mark BM = MC, and double ticks mark AN = NC.
    c.ticks(b, m, 1);
    c.ticks(m, t, 1);
    c.ticks(a, n, 2);
    c.ticks(n, t, 2);
    c.segmentLabel(a, g, QStringLiteral("8 cm"), -1, 10, kAccent);
    c.segmentLabel(g, m, QStringLiteral("4 cm"), -1, 10);
    c.point(a, QStringLiteral("A"), 200);
    c.point(b, QStringLiteral("B"), 340);
    c.point(t, QStringLiteral("C"), 90);
    c.point(m, QStringLiteral("M"), 30);
    c.point(n, QStringLiteral("N"), 150);
    c.point(g, QStringLiteral("G"), 100, 20);
    c.caption({QStringLiteral("AG : GM = 2 : 1,  AG = 12 · 2 : 3 = 8 cm")});
}

struct Diameter {
    // AB = 13 is the diameter, and C lies 5 from A at angle acos(5/13). Its projection on AB is
    // then 25/13 = AC²/AB, which puts C on the circle with a right angle at C and CB = 12.
    P a{-6.5, 0}, b{6.5, 0}, o{0, 0}, c = a + polar(5, std::acos(5.0 / 13.0) * 180.0 / M_PI);
};

void diameter(Canvas& c, bool solved) {
    const Diameter g;
    c.fit(QRectF(-7.2, -7.2, 14.4, 14.4), margins(solved ? 2 : 0));
    if (solved) c.fill({g.a, g.b, g.c}, colour::kYellow);
    c.circle(g.o, 6.5);
    c.polyline({g.a, g.b, g.c});
    if (solved) {
        c.rightAngle(g.c, g.a, g.b);
        c.segment(g.o, g.b, Stroke::Accent);
        c.segmentLabel(g.o, g.b, QStringLiteral("6,5 cm"), -1, 12, kAccent);
    }
    c.segmentLabel(g.a, g.c, QStringLiteral("5 cm"), 1);
    c.segmentLabel(g.c, g.b, QStringLiteral("12 cm"), 1);
    c.point(g.o, QStringLiteral("O"), 270, 18);
    c.point(g.a, QStringLiteral("A"), 180, 17);
    c.point(g.b, QStringLiteral("B"), 0, 17);
    c.point(g.c, QStringLiteral("C"), 110);
}

void drawW22(Canvas& c) {
    c.heading(QStringLiteral("Окръжност и диаметър"));
    diameter(c, false);
}

void drawO22(Canvas& c) {
    c.heading(QStringLiteral("Окръжност и диаметър"));
    diameter(c, true);
    c.caption({QStringLiteral("∠ACB = 90°,  AB = √(5² + 12²) = 13 cm"),
               QStringLiteral("r = AB : 2 = 6,5 cm")});
}

void drawO23(Canvas& c) {
    c.heading(QStringLiteral("Ъгъл между хорда и допирателна"));
    // The tangent t is the line y = -5 through A at 270°. B at 10° gives a central angle AOB of
    // 100°, so angle OAB is 40° and the tangent–chord angle 50°.
    const P o(0, 0), a = polar(5, 270), b = polar(5, 10);
    const P left(-7, -5), right(8, -5);
    c.fit(QRectF(-7.4, -6.4, 15.8, 12.0), margins(2));
    c.circle(o, 5);
    c.segment(left, right);
    c.segment(o, a, Stroke::Thin);
    c.segment(o, b, Stroke::Thin);
    c.segment(a, b);
    // The right angle at A lies between the tangent's left part and radius OA.
    c.rightAngle(a, left, o);
    c.angle(o, a, b, 24, QStringLiteral("100°"), 1, colour::kInk, colour::kBlue, 44);
    c.angle(a, o, b, 52, QStringLiteral("40°"), 1, colour::kInk, {}, 72);
    // The 50° is measured at A, from the tangent's right part to chord AB.
    c.angle(a, right, b, 36, QStringLiteral("50°"), 1, kAccent, colour::kPink, 58);
    c.point(o, QStringLiteral("O"), 135, 18);
    c.point(a, QStringLiteral("A"), 250, 20);
    c.point(b, QStringLiteral("B"), 10);
    c.label(right, QStringLiteral("t"), 60, 14, Face::Point);
    c.caption({QStringLiteral("∠OAB = (180° − 100°) : 2 = 40°"),
               QStringLiteral("OA ⊥ t:  90° − 40° = 50° = 100° : 2")});
}

void drawO24(Canvas& c) {
    c.heading(QStringLiteral("Правоъгълник"));
    // Sides 12 and 5 give a diagonal of 13, a sum of 17 and an area of 60, the data of the
    // caption.
    const P a(0, 0), b(12, 0), t(12, 5), d(0, 5);
    c.fit(QRectF(-0.8, -1.2, 13.6, 7.0), margins(2));
    c.fill({a, b, t, d}, colour::kBlue);
    c.polyline({a, b, t, d});
    c.segment(a, t, Stroke::Accent);
    c.rightAngle(b, a, t);
    c.segmentLabel(a, b, QStringLiteral("a"), -1);
    c.segmentLabel(b, t, QStringLiteral("b"), -1);
    c.segmentLabel(a, t, QStringLiteral("13 cm"), 1, 10, kAccent);
    c.point(a, QStringLiteral("A"), 200);
    c.point(b, QStringLiteral("B"), 340);
    c.point(t, QStringLiteral("C"), 20);
    c.point(d, QStringLiteral("D"), 160);
    c.caption({QStringLiteral("a + b = 17,  a² + b² = 169"),
               QStringLiteral("2ab = 17² − 169 = 120,  S = ab = 60 cm²")});
}

void drawO25(Canvas& c) {
    c.heading(QStringLiteral("Кръгов сектор"));
    const P o(0, 0);
    c.fit(QRectF(-6.6, -6.6, 13.2, 13.2), margins(1));
    // The sector from 30° through 120° to 150° is filled first, then the dashed full circle and
    // the red arc are drawn over it.
    c.sector(o, 6, 30, 120, colour::kYellow);
    c.circle(o, 6, Stroke::Aux);
    c.arc(o, 6, 30, 120, Stroke::Accent);
    c.segment(o, polar(6, 30));
    c.segment(o, polar(6, 150));
    c.angle(o, polar(6, 30), polar(6, 150), 30, QStringLiteral("120°"), 1, colour::kInk, {}, 50);
    c.segmentLabel(o, polar(6, 30), QStringLiteral("6 cm"), -1, 8);
    c.point(o, QStringLiteral("O"), 270, 18);
    c.caption({QStringLiteral("S = π · 6² · 120° : 360° = 12π cm²")});
}

void drawO26(Canvas& c) {
    c.heading(QStringLiteral("Вписан четириъгълник"));
    // The vertices sit at A 200°, B 302°, C 52° and D 132°. Angle ABC is half of arc ADC (148°),
    // giving 74°, and angle BAD half of 190°, giving 95°. Angle ADC is half of arc ABC (212°),
    // giving 106°.
    const P o(0, 0), a = polar(5, 200), b = polar(5, 302), t = polar(5, 52), d = polar(5, 132);
    c.fit(QRectF(-5.6, -5.6, 11.2, 11.2), margins(2));
    c.circle(o, 5, Stroke::Thin);
    c.fill({a, b, t, d}, colour::kYellow);
    c.polyline({a, b, t, d});
    c.angle(b, t, a, 30, QStringLiteral("74°"), 1);
    c.angle(a, b, d, 30, QStringLiteral("95°"), 2);
    c.angle(d, a, t, 30, QStringLiteral("106°"), 1, kAccent, colour::kPink, 52);
    c.point(a, QStringLiteral("A"), 200);
    c.point(b, QStringLiteral("B"), 302);
    c.point(t, QStringLiteral("C"), 52);
    c.point(d, QStringLiteral("D"), 132);
    c.caption({QStringLiteral("∠ABC + ∠ADC = 180°"), QStringLiteral("∠ADC = 180° − 74° = 106°")});
}

void rightTriangle(Canvas& c) {
    // Legs 8 and 6 meet at C, and α marks the angle at A between AB and AC.
    const P t(0, 0), a(8, 0), b(0, 6);
    c.fit(QRectF(-1.6, -1.4, 10.6, 8.2), margins(0));
    c.fill({a, b, t}, colour::kGreen);
    c.polyline({a, b, t});
    c.rightAngle(t, a, b);
    c.angle(a, b, t, 44, QStringLiteral("α"), 1, kAccent);
    c.segmentLabel(t, a, QStringLiteral("8 cm"), -1);
    c.segmentLabel(t, b, QStringLiteral("6 cm"), 1);
    c.point(t, QStringLiteral("C"), 225);
    c.point(a, QStringLiteral("A"), 340);
    c.point(b, QStringLiteral("B"), 90);
}

void drawW28(Canvas& c) {
    c.heading(QStringLiteral("Правоъгълен триъгълник"));
    rightTriangle(c);
}

void drawW29(Canvas& c) {
    c.heading(QStringLiteral("Квадрат"));
    // M = (8, 4) is the midpoint of BC, marked by single ticks on BM and MC; the shaded part is
    // AMCD.
    const P a(0, 0), b(8, 0), t(8, 8), d(0, 8), m(8, 4);
    c.fit(QRectF(-1.2, -1.4, 10.6, 10.4), margins(0));
    c.fill({a, m, t, d}, colour::kYellow);
    c.polyline({a, b, t, d});
    c.segment(a, m);
    c.ticks(b, m, 1);
    c.ticks(m, t, 1);
    c.segmentLabel(a, b, QStringLiteral("8 cm"), -1);
    c.point(a, QStringLiteral("A"), 225);
    c.point(b, QStringLiteral("B"), 315);
    c.point(t, QStringLiteral("C"), 45);
    c.point(d, QStringLiteral("D"), 135);
    c.point(m, QStringLiteral("M"), 0, 18);
}

void drawO30(Canvas& c) {
    c.heading(QStringLiteral("Равностранен триъгълник"));
    // A height of 6 needs a side of 4√3, half of it 2√3. The centroid G at 2 = 6/3 is also the
    // incircle centre, with r = GH = 2.
    const double half = 2.0 * std::sqrt(3.0);
    const P a(-half, 0), b(half, 0), t(0, 6), h(0, 0), g(0, 2);
    c.fit(QRectF(-4.6, -1.2, 9.2, 8.0), margins(2));
    c.fill({a, b, t}, colour::kBlue);
    c.circle(g, 2, Stroke::Thin);
    c.polyline({a, b, t});
    // The dashed altitudes from A and B meet CH at G.
    c.segment(a, foot(a, b, t), Stroke::Aux);
    c.segment(b, foot(b, a, t), Stroke::Aux);
    c.segment(t, g);
    c.segment(g, h, Stroke::Accent);
    c.rightAngle(h, b, t);
    c.label(lerp(g, h, 0.5), QStringLiteral("r = 2 cm"), 0, 46, Face::Measure, kAccent);
    c.dot(g);
    c.point(a, QStringLiteral("A"), 200);
    c.point(b, QStringLiteral("B"), 340);
    c.point(t, QStringLiteral("C"), 90);
    c.point(h, QStringLiteral("H"), 270, 18);
    c.label(g, QStringLiteral("G"), 150, 20, Face::Point);
    c.caption({QStringLiteral("CH = h = 6 cm,  CG : GH = 2 : 1"),
               QStringLiteral("r = GH = h : 3 = 2 cm")});
}

}  // namespace

const QList<Figure>& figures() {
    // The list is built once on the first call and returned by reference. Each entry gives a
    // letter, a number, a file stem, an image format name, four more numbers and the drawing
    // function. W marks the start page (number 0) and the question figures, and O the solved
    // figures.
    static const QList<Figure> list = {
        {'W', 0, "w00", "jpg", 600, 460, 8500, 6900, startPage},
        {'W', 1, "w01", "jpg", 480, 340, 0, 0, drawW01},
        {'W', 2, "w02", "gif", 480, 340, 0, 0, drawW02},
        {'W', 13, "w13", "jpg", 520, 290, 0, 0, drawW13},
        {'W', 14, "w14", "jpg", 440, 420, 0, 0, drawW14},
        {'W', 17, "w17", "gif", 470, 360, 0, 0, drawW17},
        {'W', 18, "w18", "jpg", 470, 380, 0, 0, drawW18},
        {'W', 22, "w22", "jpg", 430, 400, 0, 0, drawW22},
        {'W', 28, "w28", "gif", 460, 360, 0, 0, drawW28},
        {'W', 29, "w29", "jpg", 380, 380, 0, 0, drawW29},
        {'O', 1, "o01", "jpg", 500, 390, 0, 0, drawO01},
        {'O', 2, "o02", "gif", 500, 400, 0, 0, drawO02},
        {'O', 3, "o03", "jpg", 440, 440, 0, 0, drawO03},
        {'O', 4, "o04", "jpg", 548, 414, 8250, 5895, drawO04},
        {'O', 7, "o07", "gif", 480, 420, 0, 0, drawO07},
        {'O', 8, "o08", "jpg", 440, 440, 0, 0, drawO08},
        {'O', 9, "o09", "gif", 560, 330, 0, 0, drawO09},
        {'O', 10, "o10", "jpg", 460, 440, 0, 0, drawO10},
        {'O', 11, "o11", "gif", 500, 400, 0, 0, drawO11},
        {'O', 12, "o12", "jpg", 520, 340, 0, 0, drawO12},
        {'O', 13, "o13", "jpg", 540, 300, 0, 0, drawO13},
        {'O', 14, "o14", "gif", 460, 460, 0, 0, drawO14},
        {'O', 15, "o15", "jpg", 420, 420, 0, 0, drawO15},
        {'O', 16, "o16", "jpg", 541, 406, 8100, 5715, drawO16},
        {'O', 17, "o17", "gif", 500, 400, 0, 0, drawO17},
        {'O', 18, "o18", "jpg", 480, 400, 0, 0, drawO18},
        {'O', 19, "o19", "gif", 440, 380, 0, 0, drawO19},
        {'O', 20, "o20", "jpg", 430, 440, 0, 0, drawO20},
        {'O', 21, "o21", "gif", 460, 400, 0, 0, drawO21},
        {'O', 22, "o22", "jpg", 440, 460, 0, 0, drawO22},
        {'O', 23, "o23", "gif", 500, 440, 0, 0, drawO23},
        {'O', 24, "o24", "jpg", 500, 330, 0, 0, drawO24},
        {'O', 25, "o25", "gif", 400, 420, 0, 0, drawO25},
        {'O', 26, "o26", "jpg", 430, 450, 0, 0, drawO26},
        {'O', 30, "o30", "gif", 400, 400, 0, 0, drawO30},
    };
    return list;
}

}  // namespace draw
