// A drawing surface for textbook figures: model coordinates (y up) mapped onto a picture with
// one uniform scale, and the usual marks of a school geometry drawing.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace draw {

enum class Stroke { Main, Thin, Aux, Accent, AccentDashed, Light };
enum class Face { Point, Measure, Caption, Heading };

namespace colour {
inline const QColor kInk{25, 38, 110};
inline const QColor kAccent{190, 30, 35};
inline const QColor kAux{95, 95, 95};
inline const QColor kYellow{255, 236, 160};
inline const QColor kBlue{196, 222, 250};
inline const QColor kGreen{200, 236, 196};
inline const QColor kPink{250, 208, 208};
inline const QColor kViolet{226, 212, 246};
}  // namespace colour

QPointF polar(double radius, double degrees);
QPointF lerp(QPointF a, QPointF b, double t);
double length(QPointF v);
QPointF unit(QPointF v);
// The point where the line through p along dp meets the line through q along dq.
QPointF intersect(QPointF p, QPointF dp, QPointF q, QPointF dq);
// The foot of the perpendicular from p onto the line ab.
QPointF foot(QPointF p, QPointF a, QPointF b);

class Canvas {
  public:
    // A picture of w x h pixels on squared paper (grid = false: plain white).
    Canvas(int w, int h, bool grid = true);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Fits the model rectangle into the picture less the margins (pixels), centred.
    void fit(const QRectF& model, const QMarginsF& margins);
    QPointF map(QPointF m) const;
    double scale() const { return scale_; }
    QPainter& painter() { return painter_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    void segment(QPointF a, QPointF b, Stroke s = Stroke::Main);
    void polyline(const QList<QPointF>& pts, Stroke s = Stroke::Main, bool closed = true);
    void fill(const QList<QPointF>& pts, QColor colour);
    void circle(QPointF centre, double radius, Stroke s = Stroke::Main);
    // A circular arc from angle a0 through a sweep (degrees, counter-clockwise).
    void arc(QPointF centre, double radius, double a0, double sweep, Stroke s = Stroke::Main);
    // A filled circular sector from angle a0 through a sweep (degrees, counter-clockwise).
    void sector(QPointF centre, double radius, double a0, double sweep, QColor colour);
    void dot(QPointF a, QColor colour = colour::kInk);
    // A dot and its name, placed dist pixels away in the direction dir (degrees, y up).
    void point(QPointF a, const QString& name, double dir, double dist = 15);
    void label(QPointF a, const QString& text, double dir, double dist, Face face = Face::Measure,
               QColor colour = colour::kInk);
    void text(QPointF pixel, const QString& text, Face face, QColor colour,
              Qt::Alignment align = Qt::AlignCenter);
    // A measure beside the segment ab, dist pixels to its left (side = 1) or right (side = -1).
    void segmentLabel(QPointF a, QPointF b, const QString& text, int side = 1, double dist = 14,
                      QColor colour = colour::kInk);
    // The angle at v between the rays to p1 and p2 (the one below 180 degrees).
    void angle(QPointF v, QPointF p1, QPointF p2, double radiusPx, const QString& text = {},
               int arcs = 1, QColor colour = colour::kInk, QColor fill = {}, double labelDist = 0);
    void rightAngle(QPointF v, QPointF p1, QPointF p2, double sizePx = 13);
    // n short strokes across the middle of ab: marks equal segments.
    void ticks(QPointF a, QPointF b, int n);
    // A small note at the top left ("Към въпрос 7").
    void heading(const QString& text);
    // Lines of text in a framed band at the bottom of the picture.
    void caption(const QStringList& lines);

    bool save(const QString& path);

  private:
    QFont font(Face face) const;
    QPen pen(Stroke s) const;

    QImage image_;
    QPainter painter_;
    double scale_ = 1.0;
    QPointF offset_;
};

}  // namespace draw
