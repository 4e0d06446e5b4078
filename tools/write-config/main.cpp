// write-config: writes a configuration file of 48-byte records from a small settings text.
//
//     write-config OUT.CFG [SETTINGS.txt]   settings from SETTINGS.txt, or from standard input
//                                           when SETTINGS.txt is missing or "-"
//     write-config -h | --help              the usage on standard output; nothing else is done
//
// The settings lines are described in engine/core/config_writer.h and in the README's
// configuration section. Any other argument that starts with "-" is refused, except a lone "-"
// as SETTINGS. "--" ends the options: every later argument is a name, so
// `write-config -- -x.cfg s.txt` writes "-x.cfg" (a lone "-" as SETTINGS still means standard
// input; name a file "-" as "./-"). Settings that give no record are refused like a bad line.
// OUT.CFG is opened only once the settings are good, so on every error an existing one stays as
// it was.
//
// Exit status: 0 written, or the usage asked for; 1 a file could not be read or written; 2 a bad
// command line (the usage goes to standard error), a bad settings line or no record at all.
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "engine/core/config_writer.h"

namespace {

constexpr char kUsage[] =
    "usage: write-config OUT.CFG [SETTINGS.txt]\n"
    "       write-config -h | --help\n"
    "Writes the configuration file OUT.CFG from the settings in SETTINGS.txt, or from standard\n"
    "input when SETTINGS.txt is missing or \"-\"; \"--\" ends the options. The settings lines are\n"
    "described in the README (\"The configuration file\") and in engine/core/config_writer.h.\n"
    "Exit status: 0 written, 1 a file could not be read or written, 2 a bad command line or bad\n"
    "settings.\n";

void say(const QString& text) {
    std::fprintf(stderr, "write-config: %s\n", qPrintable(text));
}

int refuse(const QString& text) {
    if (!text.isEmpty()) say(text);
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList names;  // OUT.CFG, then SETTINGS.txt
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (optionsEnded || !arg.startsWith(u'-') || (arg == u"-" && names.size() == 1)) {
            names.append(arg);
        } else if (arg == u"--") {
            optionsEnded = true;
        } else if (arg == u"-h" || arg == u"--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            return refuse(arg == u"-"
                              ? QStringLiteral("\"-\" (standard input) can only be SETTINGS")
                              : QStringLiteral("unknown option %1").arg(arg));
        }
    }
    if (names.isEmpty() || names.size() > 2) return refuse(QString());

    const QString outPath = names[0];
    const QString inPath = names.value(1, QStringLiteral("-"));
    QFile in;
    const bool opened = inPath != u"-" ? (in.setFileName(inPath), in.open(QIODevice::ReadOnly))
                                       : in.open(stdin, QIODevice::ReadOnly);
    if (!opened) {
        say(QStringLiteral("cannot read %1: %2").arg(inPath, in.errorString()));
        return 1;
    }
    const QString text = QString::fromUtf8(in.readAll()).remove(u'\r');

    const core::ConfigWriteResult result = core::buildConfiguration(text);
    if (!result.ok) {
        say((result.errorLine > 0 ? QStringLiteral("%1:%2") : QStringLiteral("%1: %2"))
                .arg(inPath, result.error));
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
