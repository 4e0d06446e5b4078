#include "picture_viewer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <utility>

#include "engine/core/numbers.h"

namespace window {

namespace {

constexpr int kBorderPixels = content::kBorderTwips / 2 / core::kTwipsPerPixel;  // 2 per side

// A bordered box like the bank's picture boxes.
void makeBordered(QFrame* frame) {
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(kBorderPixels);
    frame->setMidLineWidth(0);
}

// The part of the picture that exists: the image cut at its box's inner edge, in pixels.
QRect extentPixels(const QImage& image, const content::PictureArea& area) {
    if (image.isNull()) return {};
    const QRect box(0, 0, core::twipsToPixels(area.innerWidth()),
                    core::twipsToPixels(area.innerHeight()));
    return image.rect().intersected(box);
}

// A scroll bar of the viewer. It takes the focus from Tab and from a click, as a scroll bar does,
// so that a pupil without a mouse can move the picture too: Left and Up go one small step back,
// Right and Down one forward, Page Up and Page Down a large step, Home and End to the ends.
class ViewerScrollBar : public QScrollBar {
  public:
    ViewerScrollBar(Qt::Orientation orientation, QWidget* parent)
        : QScrollBar(orientation, parent) {
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        // A scroll bar inverts the slider's controls so that Down and Page Down go forward, and
        // Qt's slider applies that inversion to Left and Right as well: Left would go forward
        // and Right back. Here they go the way they point (mirrored on a horizontal bar laid out
        // right to left).
        const int key = event->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right) {
            QScrollBar::keyPressEvent(event);
            return;
        }
        const bool mirrored = orientation() == Qt::Horizontal && isRightToLeft();
        const bool forward = (key == Qt::Key_Right) != mirrored;
        triggerAction(forward ? SliderSingleStepAdd : SliderSingleStepSub);
        event->accept();
    }
};

}  // namespace

// --- PictureBox -----------------------------------------------------------------------------

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    makeBordered(this);
    setAutoFillBackground(true);
}

void PictureBox::setPicture(const QImage& image, const content::PictureArea& area) {
    image_ = image;
    area_ = area;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (image_.isNull()) return;
    QPainter painter(this);
    const QRect contents = contentsRect();
    painter.setClipRect(contents);
    const QRect extent = extentPixels(image_, area_);
    painter.drawImage(contents.topLeft(), image_, extent);
}

// --- EnlargedView ---------------------------------------------------------------------------

EnlargedView::EnlargedView(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Test_GraO"));
    setWindowTitle(QStringLiteral("Максимален размер награфиката"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(134, 0, 0));
    setPalette(pal);
    grafika0_ = new PictureBox(this);
    grafika0_->setObjectName(QStringLiteral("Grafika_0"));
    grafika0_->move(core::twipsToPixels(50), core::twipsToPixels(50));
    hide();
}

void EnlargedView::showPicture(const QImage& image, const content::PictureArea& area,
                               QSize outerTwips) {
    grafika0_->resize(core::twipsToPixels(area.outerWidth), core::twipsToPixels(area.outerHeight));
    grafika0_->setPicture(image, area);
    outerTwips_ = outerTwips;
    const QSize client(
        core::twipsToPixels(outerTwips.width()) - 2 * kFrameSidePixels,
        core::twipsToPixels(outerTwips.height()) - kFrameTopPixels - kFrameSidePixels);
    setFixedSize(client.expandedTo(QSize(1, 1)));
    if (!shownOnce_) {
        shownOnce_ = true;
        QRect ownerRect;
        if (QWidget* owner = parentWidget()) {
            QWidget* top = owner->window();
            ownerRect = QRect(top->mapToGlobal(QPoint(0, 0)), top->size());
        } else if (QScreen* screen = this->screen()) {
            ownerRect = screen->availableGeometry();
        }
        if (ownerRect.isValid()) move(ownerRect.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}

// --- PictureViewer --------------------------------------------------------------------------

PictureViewer::PictureViewer(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Picture_T"));
    makeBordered(this);
    setAutoFillBackground(true);
    setBackgroundColour(QColor(65, 0, 0));
    setCursor(Qt::ArrowCursor);
    setToolTip(
        QStringLiteral(" За да разгледате съдържанието на графиката посредством курсора "
                       "преместете  плъзгачите или щракнете с левия бутон "));
    resize(core::twipsToPixels(kDesignWidth), core::twipsToPixels(kDesignHeight));

    hScroll_ = new ViewerScrollBar(Qt::Horizontal, this);
    hScroll_->setObjectName(QStringLiteral("HScroll_T"));
    hScroll_->setGeometry(kBorderPixels + core::twipsToPixels(kHScrollLeft),
                          kBorderPixels + core::twipsToPixels(kHScrollTop),
                          core::twipsToPixels(kScrollLength),
                          core::twipsToPixels(kScrollThickness));
    vScroll_ = new ViewerScrollBar(Qt::Vertical, this);
    vScroll_->setObjectName(QStringLiteral("VScroll_T"));
    vScroll_->setGeometry(kBorderPixels + core::twipsToPixels(kVScrollLeft),
                          kBorderPixels + core::twipsToPixels(kVScrollTop),
                          core::twipsToPixels(kScrollThickness),
                          core::twipsToPixels(kScrollLength));
    for (QScrollBar* bar : {hScroll_, vScroll_}) {
        bar->setRange(0, 10);  // the design range until a picture sets its own
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setValue(0);
        // The value follows the thumb only when it is let go; while it is dragged the
        // position is reported by sliderMoved and read through sliderPosition().
        bar->setTracking(false);
    }

    enlarged_ = new EnlargedView(this);
}

int PictureViewer::twipsOf(int pixels, int knownTwips) {
    return core::twipsToPixels(knownTwips) == pixels ? knownTwips : core::pixelsToTwips(pixels);
}

void PictureViewer::setGeometryTwips(const QRect& twips) {
    sizeTwips_ = twips.size();
    setGeometry(core::twipsToPixels(twips.left()), core::twipsToPixels(twips.top()),
                core::twipsToPixels(twips.width()), core::twipsToPixels(twips.height()));
}

int PictureViewer::widthTwips() const {
    return twipsOf(width(), sizeTwips_.width());
}
int PictureViewer::heightTwips() const {
    return twipsOf(height(), sizeTwips_.height());
}
int PictureViewer::hScrollHeightTwips() const {
    return twipsOf(hScroll_->height(), kScrollThickness);
}
int PictureViewer::vScrollWidthTwips() const {
    return twipsOf(vScroll_->width(), kScrollThickness);
}

void PictureViewer::setOwnPicture(const QImage& image, const content::PictureArea& area) {
    ownImage_ = image;
    ownArea_ = area;
    update();
}

void PictureViewer::paintView(const QImage& image, const content::PictureArea& area,
                              const QRect& sourceTwips, const QPoint& destinationTwips) {
    viewActive_ = true;
    canvasView_ = false;
    viewImage_ = image;
    viewArea_ = area;
    viewSource_ = sourceTwips;
    viewDestination_ = destinationTwips;
    update();
}

void PictureViewer::clearView() {
    viewActive_ = false;
    canvasView_ = false;
    viewImage_ = QImage();
    update();
}

void PictureViewer::copyToCanvas(const QImage& image, const QRect& sourcePixels,
                                 const QPoint& destinationPixels) {
    const QSize size(core::twipsToPixels(innerWidthTwips()),
                     core::twipsToPixels(innerHeightTwips()));
    const bool wasShown = showsCanvas() && canvas_.size() == size;
    if (canvas_.size() != size) {
        QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        if (!canvas_.isNull()) {
            QPainter keep(&canvas);
            keep.drawImage(0, 0, canvas_);
        }
        canvas_ = std::move(canvas);
    }
    const QRect part = sourcePixels.intersected(image.rect());
    if (!part.isEmpty()) {
        QPainter painter(&canvas_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(destinationPixels + (part.topLeft() - sourcePixels.topLeft()), image,
                          part);
    }
    if (wasShown) {
        if (part.isEmpty()) return;
        const QRect contents = contentsRect();
        const QRect tile(
            contents.topLeft() + destinationPixels + (part.topLeft() - sourcePixels.topLeft()),
            part.size());
        update(tile.intersected(contents));
        return;
    }
    // The canvas becomes the view, as a view of the whole canvas from its top-left corner.
    viewActive_ = true;
    canvasView_ = true;
    viewImage_ = QImage();
    viewArea_ = content::PictureArea{};
    viewArea_.outerWidth = core::pixelsToTwips(size.width()) + content::kBorderTwips;
    viewArea_.outerHeight = core::pixelsToTwips(size.height()) + content::kBorderTwips;
    viewSource_ =
        QRect(0, 0, core::pixelsToTwips(size.width()), core::pixelsToTwips(size.height()));
    viewDestination_ = QPoint(0, 0);
    update();
}

void PictureViewer::clearCanvas() {
    if (canvasView_) viewImage_ = std::move(canvas_);
    canvasView_ = false;
    canvas_ = QImage();
}

void PictureViewer::setBackgroundColour(const QColor& colour) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    update();
}

QColor PictureViewer::backgroundColour() const {
    return palette().color(QPalette::Window);
}

QImage PictureViewer::grabImage() {
    return grab().toImage();
}

void PictureViewer::drawClipped(QPainter& painter, const QImage& image,
                                const content::PictureArea& area, const QRect& sourcePixels,
                                const QPoint& destinationPixels) {
    // Where the source reaches past the picture's own extent the background shows.
    const QRect part = sourcePixels.intersected(extentPixels(image, area));
    if (part.isEmpty()) return;
    painter.drawImage(destinationPixels + (part.topLeft() - sourcePixels.topLeft()), image, part);
}

void PictureViewer::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);  // background and border
    QPainter painter(this);
    const QRect contents = contentsRect();
    painter.setClipRect(contents);
    painter.translate(contents.topLeft());
    if (!ownImage_.isNull()) {
        drawClipped(painter, ownImage_, ownArea_, extentPixels(ownImage_, ownArea_), QPoint(0, 0));
    }
    if (viewActive_) {
        // The view keeps its scroll position and covers the viewer's inner area as it is now: a
        // viewer resized since the view was painted shows more (or less) of the same picture
        // instead of a stale strip beside its own picture.
        const QRect source(core::twipsToPixels(viewSource_.left()),
                           core::twipsToPixels(viewSource_.top()), contents.width(),
                           contents.height());
        const QPoint destination(core::twipsToPixels(viewDestination_.x()),
                                 core::twipsToPixels(viewDestination_.y()));
        painter.fillRect(QRect(destination, source.size()), backgroundColour());
        drawClipped(painter, canvasView_ ? canvas_ : viewImage_, viewArea_, source, destination);
    }
}

void PictureViewer::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QFrame::mousePressEvent(event);
}

void PictureViewer::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QFrame::mouseReleaseEvent(event);
    if (click) emit clicked();
}

}  // namespace window
