// The picture viewer Picture_T: a bordered box that shows a picture one to one, with the scroll
// bars HScroll_T (along the top) and VScroll_T (along the left) that move the visible part, and
// the EnlargedView window Test_GraO that shows a whole picture box at once.
//
// Everything is measured in twips (15 per pixel). The viewer keeps its size in twips so that a
// design size that is not a whole number of pixels (3400 x 3350) measures exactly; a resize to
// another pixel size takes that size in twips.
#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "content/bank.h"

class QScrollBar;

namespace window {

// The display box Test_GraO.Grafika(0) of the EnlargedView: a bordered box that shows its
// picture from its top-left corner, cut at its inner edge.
class PictureBox : public QFrame {
    Q_OBJECT

  public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const QImage& image, const content::PictureArea& area);
    const QImage& picture() const { return image_; }
    const content::PictureArea& area() const { return area_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
    content::PictureArea area_;
};

// The EnlargedView window Test_GraO: a modeless tool window with a fixed size.
class EnlargedView : public QWidget {
    Q_OBJECT

  public:
    // The frame of a fixed tool window as this program approximates it, in pixels: the outer
    // size the design gives minus these is the client area.
    static constexpr int kFrameSidePixels = 3;
    static constexpr int kFrameTopPixels = 17;  // caption bar and its top border

    explicit EnlargedView(QWidget* owner);

    // Fills the display box with the picture and its box size, sizes the window (outer size in
    // twips) and shows it modeless; centred on its owner the first time it is shown.
    void showPicture(const QImage& image, const content::PictureArea& area, QSize outerTwips);

    PictureBox* displayBox() const { return grafika0_; }
    // The outer size last asked for, in twips (S + 150 x S + 350).
    QSize outerTwips() const { return outerTwips_; }

  private:
    PictureBox* grafika0_ = nullptr;  // Test_GraO.Grafika(0)
    QSize outerTwips_;
    bool shownOnce_ = false;
};

class PictureViewer : public QFrame {
    Q_OBJECT

  public:
    // Design values, in twips.
    static constexpr int kDesignWidth = 3400;
    static constexpr int kDesignHeight = 3350;
    static constexpr int kScrollThickness = 150;
    static constexpr int kScrollLength = 3250;
    static constexpr int kHScrollLeft = 150;
    static constexpr int kHScrollTop = 1;
    static constexpr int kVScrollLeft = 1;
    static constexpr int kVScrollTop = 100;

    explicit PictureViewer(QWidget* parent = nullptr);

    QScrollBar* hScroll() const { return hScroll_; }          // HScroll_T
    QScrollBar* vScroll() const { return vScroll_; }          // VScroll_T
    EnlargedView* enlargedView() const { return enlarged_; }  // Test_GraO

    // Places the viewer by its design place in twips (left, top, width, height).
    void setGeometryTwips(const QRect& twips);

    // Sizes in twips, read at the moment of use.
    int widthTwips() const;
    int heightTwips() const;
    int innerWidthTwips() const { return widthTwips() - content::kBorderTwips; }
    int innerHeightTwips() const { return heightTwips() - content::kBorderTwips; }
    int hScrollHeightTwips() const;
    int vScrollWidthTwips() const;

    // The viewer's own picture, shown from its top-left corner on every repaint.
    void setOwnPicture(const QImage& image, const content::PictureArea& area);
    const QImage& ownPicture() const { return ownImage_; }

    // Paints the view: the source rectangle (picture coordinates) of the picture copied one to
    // one at the destination (viewer coordinates), all in twips. The view stays until the next
    // call or clearView, and is restored on every repaint.
    void paintView(const QImage& image, const content::PictureArea& area, const QRect& sourceTwips,
                   const QPoint& destinationTwips);
    void clearView();
    bool hasView() const { return viewActive_; }
    QRect viewSourceTwips() const { return viewSource_; }
    QPoint viewDestinationTwips() const { return viewDestination_; }

    // The canvas: an image of the viewer's own, of its inner area's size, that tiles are copied
    // into one by one; shown as the view from the inner area's top-left corner over the
    // background, which shows where no tile is yet. It keeps its tiles while other views come
    // and go, until clearCanvas.
    // Copies the part sourcePixels of the image, cut at the image's edge, as a plain copy of its
    // pixels to destinationPixels of the canvas (inner-area pixels) and makes the canvas the
    // view. A canvas of another size than the inner area as it is now is first carried over to
    // that size, its tiles in place. Only the tile is repainted when the canvas was the view
    // already at that size; an empty part only makes the canvas the view.
    void copyToCanvas(const QImage& image, const QRect& sourcePixels,
                      const QPoint& destinationPixels);
    // Forgets the canvas; a view that shows it goes on showing the same picture.
    void clearCanvas();
    bool showsCanvas() const { return viewActive_ && canvasView_; }

    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const;

    // Renders the viewer as it appears (for tests and screenshots).
    QImage grabImage();

  signals:
    void clicked();  // left button pressed and released on the viewer

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    static int twipsOf(int pixels, int knownTwips);
    void drawClipped(QPainter& painter, const QImage& image, const content::PictureArea& area,
                     const QRect& sourcePixels, const QPoint& destinationPixels);

    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    EnlargedView* enlarged_ = nullptr;
    QSize sizeTwips_{kDesignWidth, kDesignHeight};

    QImage ownImage_;
    content::PictureArea ownArea_;

    bool viewActive_ = false;
    QImage viewImage_;
    content::PictureArea viewArea_;
    QRect viewSource_;
    QPoint viewDestination_;
    QImage canvas_;            // held here alone, so that a tile is copied into it in place
    bool canvasView_ = false;  // the view shows canvas_ instead of viewImage_

    bool pressed_ = false;
};

}  // namespace window
