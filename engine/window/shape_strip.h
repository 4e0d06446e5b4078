// A filled shape control (Shape_Lenta): a rectangle, an oval or a circle filled with one colour,
// with a border that is solid, stippled or none. It takes no mouse input and draws nothing
// outside its shape, so what lies beneath shows around an oval or a circle.
#pragma once

#include <QColor>
#include <QWidget>

namespace window {

class ShapeStrip : public QWidget {
    Q_OBJECT

  public:
    enum class Kind { Rectangle, Oval, Circle };
    enum class Border { None, Solid, Stippled };

    explicit ShapeStrip(QWidget* parent = nullptr);

    void setKind(Kind kind);
    Kind kind() const { return kind_; }
    void setFillColour(const QColor& colour);
    QColor fillColour() const { return fill_; }
    void setBorder(Border border);
    Border border() const { return border_; }
    void setBorderColour(const QColor& colour);
    QColor borderColour() const { return borderColour_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Kind kind_ = Kind::Rectangle;
    Border border_ = Border::Solid;
    QColor fill_ = Qt::white;
    QColor borderColour_ = Qt::black;
};

}  // namespace window
