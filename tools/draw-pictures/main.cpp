// draw-pictures OUTDIR: draws every figure of the built-in test as OUTDIR/<name>.png and writes
// OUTDIR/list.txt with one line per figure: bank, slot, name, format, box width, box height
// (the box is "-" when it follows from the picture's size).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "figures.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-pictures OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QFile list(out + QStringLiteral("/list.txt"));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(list.fileName()));
        return 1;
    }
    QTextStream lines(&list);
    for (const draw::Figure& f : draw::figures()) {
        draw::Canvas canvas(f.width, f.height, f.slot != 0);
        f.draw(canvas);
        const QString png = out + QLatin1Char('/') + QLatin1String(f.name) + QStringLiteral(".png");
        if (!canvas.save(png)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
            return 1;
        }
        lines << f.bank << ' ' << f.slot << ' ' << f.name << ' ' << f.format << ' ';
        if (f.boxWidth > 0)
            lines << f.boxWidth << ' ' << f.boxHeight << '\n';
        else
            lines << "- -\n";
    }
    return 0;
}
