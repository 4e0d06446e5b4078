#include "engine/window/burst.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/clock_rules.h"
#include "platform/services.h"

namespace window {

namespace {

// Points drawn so far are shown at least this often, so that they appear as they are drawn.
constexpr qint64 kShowEveryMs = 16;
// The clock is read once per so many points (a fraction of a millisecond of drawing): on some
// machines reading it costs more than drawing a point.
constexpr int kPointsPerClockLook = 64;

class DrawingSurface : public QWidget {
  public:
    explicit DrawingSurface(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("drawingSurface"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setProperty("penWidth", 1);
        setProperty("pointsDrawn", 0);
    }

    void setPenWidth(int width) { setProperty("penWidth", width); }

    void begin() {
        image_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        image_.fill(Qt::transparent);
        points_ = 0;
    }

    QImage& image() { return image_; }
    void countPoint() { ++points_; }

    // The points drawn so far appear at once.
    void showNow() {
        if (isVisible()) repaint();
    }

    void clear() {
        setProperty("pointsDrawn", points_);
        image_ = QImage();
        if (isVisible()) repaint();
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (image_.isNull()) return;
        QPainter painter(this);
        painter.drawImage(event->rect(), image_, event->rect());
    }

  private:
    QImage image_;
    int points_ = 0;
};

// One round point of the burst's pen in each palette colour, drawn once on a small
// premultiplied image. A point at (x, y) is its dot placed with the point's centre on the pixel
// corner nearest to (x, y). The dot is blitted as the runs of pixels it covers, row by row: an
// opaque run is copied as it is, a pixel the pen covers only in part is blended over the surface.
struct Dot {
    struct Run {
        int row, left, length;
        bool opaque;
        const QRgb* pixels;  // the run's first pixel in the image
    };
    QImage image;
    QPoint offset;  // of the image's top left corner from the point's centre
    std::vector<Run> runs;
};

const std::array<Dot, 16>& burstDots() {
    static const std::array<Dot, 16> dots = [] {
        constexpr int kSize = core::kBurstPenWidth + 3;
        constexpr int kCentre = kSize / 2;
        std::array<Dot, 16> made;
        for (int colour = 0; colour < 16; ++colour) {
            Dot& dot = made[static_cast<std::size_t>(colour)];
            dot.image = QImage(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
            dot.image.fill(Qt::transparent);
            QPainter painter(&dot.image);
            painter.setPen(QPen(QColor(core::classicPaletteColour(colour)), core::kBurstPenWidth,
                                Qt::SolidLine, Qt::RoundCap));
            painter.drawPoint(QPointF(kCentre, kCentre));
            painter.end();
            dot.offset = QPoint(-kCentre, -kCentre);
            for (int y = 0; y < kSize; ++y) {
                const auto* pixels = reinterpret_cast<const QRgb*>(dot.image.constScanLine(y));
                for (int x = 0; x < kSize;) {
                    const int alpha = qAlpha(pixels[x]);
                    if (alpha == 0) {
                        ++x;
                        continue;
                    }
                    int end = x + 1;
                    while (alpha == 255 && end < kSize && qAlpha(pixels[end]) == 255) ++end;
                    dot.runs.push_back(Dot::Run{y, x, end - x, alpha == 255, pixels + x});
                    x = end;
                }
            }
        }
        return made;
    }();
    return dots;
}

// The dot with its image's top left corner at `at`, cut at the surface's edges.
inline void blitDot(uchar* bits, qsizetype stride, int width, int height, const Dot& dot,
                    QPoint at) {
    for (const Dot::Run& run : dot.runs) {
        const int y = at.y() + run.row;
        if (y < 0 || y >= height) continue;
        const int left = at.x() + run.left;
        const int from = std::max(left, 0);
        const int to = std::min(left + run.length, width);
        if (from >= to) continue;
        auto* out = reinterpret_cast<QRgb*>(bits + y * stride) + from;
        const QRgb* in = run.pixels + (from - left);
        if (run.opaque) {
            for (int i = 0; i < to - from; ++i) out[i] = in[i];
            continue;
        }
        const QRgb source = *in;  // a run of one pixel
        const int keep = 255 - qAlpha(source);
        *out = qRgba(
            qRed(source) + qRed(*out) * keep / 255, qGreen(source) + qGreen(*out) * keep / 255,
            qBlue(source) + qBlue(*out) * keep / 255, qAlpha(source) + qAlpha(*out) * keep / 255);
    }
}

}  // namespace

void drawPenaltyBurst(QWidget* client, QWidget*& surfaceWidget, platform::RandomSource& random) {
    if (surfaceWidget == nullptr) surfaceWidget = new DrawingSurface(client);
    auto* surface = static_cast<DrawingSurface*>(surfaceWidget);
    surface->setGeometry(client->rect());
    surface->lower();
    surface->show();
    surface->setPenWidth(core::kBurstPenWidth);
    surface->begin();
    const std::array<Dot, 16>& dots = burstDots();
    const double width = client->width();
    const double height = client->height();
    QImage& image = surface->image();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int imageWidth = image.width();
    const int imageHeight = image.height();
    QElapsedTimer sinceShown;
    sinceShown.start();
    for (int i = 1; i <= core::kBurstPoints; ++i) {
        const double x = random.next() * width;
        const double y = random.next() * height;
        const int colour = core::burstColourNumber(random.next());
        const Dot& dot = dots[static_cast<std::size_t>(colour)];
        blitDot(bits, stride, imageWidth, imageHeight, dot,
                QPoint(qRound(x), qRound(y)) + dot.offset);
        surface->countPoint();
        if (i % kPointsPerClockLook == 0 && sinceShown.elapsed() >= kShowEveryMs) {
            surface->showNow();
            bits = image.bits();
            sinceShown.restart();
        }
    }
    surface->showNow();  // the whole burst
    surface->clear();
}

}  // namespace window
