// write-config OUT.CFG [SETTINGS.txt]: writes a configuration file of 48-byte records from a small
// settings text (standard input when no file is named). The lines are described in
// engine/core/config_writer.h. Exit status: 0 written, 1 a file could not be read or written,
// 2 a bad command line or a bad settings line.
#include <QFile>
#include <QString>
#include <cstdio>

#include "engine/core/config_writer.h"

namespace {

void say(const QString& text) {
    std::fprintf(stderr, "write-config: %s\n", qPrintable(text));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: write-config OUT.CFG [SETTINGS.txt]\n");
        return 2;
    }
    const QString outPath = QString::fromLocal8Bit(argv[1]);
    const QString inPath = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("-");

    QFile in;
    const bool opened = argc == 3 ? (in.setFileName(inPath), in.open(QIODevice::ReadOnly))
                                  : in.open(stdin, QIODevice::ReadOnly);
    if (!opened) {
        say(QStringLiteral("cannot read %1: %2").arg(inPath, in.errorString()));
        return 1;
    }
    const QString text = QString::fromUtf8(in.readAll()).remove(u'\r');

    const core::ConfigWriteResult result = core::buildConfiguration(text);
    if (!result.ok) {
        say(QStringLiteral("%1:%2").arg(inPath, result.error));
        return 2;
    }

    QFile out(outPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(result.bytes) != result.bytes.size() || !out.flush()) {
        say(QStringLiteral("cannot write %1: %2").arg(outPath, out.errorString()));
        return 1;
    }
    return 0;
}
