// The anchor of the burst figure: 30000 random points drawn by one QPainter::drawPoints call
// with the burst's pen (15 px, round) on an image of the given size.
//   burst_anchor WIDTH HEIGHT   prints "RESULT <median ms>"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

// Only the drawPoints call is timed; the points, the image and the painter are made before the
// timer starts.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Both sizes come from the arguments only when two are given; with one or none the image is
    // 1280 x 1000.
    const int width = argc > 2 ? std::atoi(argv[1]) : 1280;
    const int height = argc > 2 ? std::atoi(argv[2]) : 1000;
    constexpr int kPoints = 30000;
    constexpr int kRuns = 7;
    // A fixed seed gives the same 210000 coordinates on every invocation; each run takes the next
    // 60000 from the one generator, so runs differ from each other.
    std::mt19937 generator(20261214);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<double> milliseconds;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<QPointF> points;
        points.reserve(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            const double x = uniform(generator) * width;
            const double y = uniform(generator) * height;
            points.emplace_back(x, y);
        }
        // Each run paints on a new transparent image, so no run draws over the dots of the run
        // before.
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 15, Qt::SolidLine, Qt::RoundCap));
        QElapsedTimer timer;
        timer.start();
        painter.drawPoints(points.data(), kPoints);
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    // With 7 sorted runs, index 7 / 2 = 3 is the fourth time, the median.
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("drawPoints anchor (%d points, pen 15 px round, image %dx%d px): median %.1f ms\n",
                kPoints, width, height, milliseconds[milliseconds.size() / 2]);
    // The same median again, in a fixed line with two decimals.
    std::printf("RESULT %.2f\n", milliseconds[milliseconds.size() / 2]);
    return 0;
}
