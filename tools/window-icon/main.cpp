// window-icon OUTPUT_FOLDER SIZE... : writes the window's icon as
// OUTPUT_FOLDER/<SIZE>x<SIZE>/apps/velaris.png for each size, the layout of an icon theme.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "engine/window/resources.h"

// Sizes are checked and written one at a time, so files from earlier sizes stay on disk when a
// later size is refused or fails.
int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window-icon OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        // toInt fails on text that is not a whole number; such text, or a size outside 1..1024,
        // gives exit status 2.
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "window-icon: not a size: %s\n", argv[i]);
            return 2;
        }
        // For output "icons" and size 48 this gives "icons/48x48/apps".
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(output).arg(size);
        const QString file = folder + QStringLiteral("/velaris.png");
        // mkpath also succeeds when the folder already exists.
        if (!QDir().mkpath(folder) || !window::windowIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "window-icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
