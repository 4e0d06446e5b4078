// The configuration writer: the settings text, the bytes it writes, and the write-config tool.
#include "engine/core/config_writer.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <bit>
#include <cstring>
#include <optional>

#include "config_test_util.h"
#include "engine/core/config.h"
#include "engine/core/cp1251.h"
#include "engine/core/settings.h"

using namespace core;
using configtest::configFile;
using configtest::readSettings;

namespace {

// The number of a 1-based record: its first 8 bytes, read as a little-endian double.
double numberOf(const QByteArray& file, int record) {
    return std::bit_cast<double>(
        qFromLittleEndian<quint64>(file.constData() + (record - 1) * kConfigRecordSize));
}

// The text field of a 1-based record: kConfigTextWidth bytes, starting kConfigTextOffset bytes
// into the record.
QByteArray textOf(const QByteArray& file, int record) {
    return file.mid((record - 1) * kConfigRecordSize + kConfigTextOffset, kConfigTextWidth);
}

}  // namespace

TEST(ConfigWriter, RecordLayout) {
    // Comments, blank lines and blanks around names and values are ignored. AllowGoBack = 1 must
    // land in record 3.
    const QByteArray file = configFile(
        "# a comment line\n\n  AllowGoBack = 1   # trailing comment\nrecord 36 = -2.5\n"
        "text 54 = TAMRESKA\n");
    // The file ends at record 54, the highest record any line names, at 48 bytes per record.
    ASSERT_EQ(file.size(), 54 * 48);  // the highest record named
    EXPECT_EQ(numberOf(file, 3), 1.0);
    EXPECT_EQ(numberOf(file, 36), -2.5);
    EXPECT_EQ(numberOf(file, 1), 0.0);
    // Bytes 8 to 11 of every record, just after the 8-byte number, stay zero.
    for (int r = 1; r <= 54; ++r)
        EXPECT_EQ(file.mid((r - 1) * 48 + 8, 4), QByteArray(4, '\0')) << "record " << r;
    // Record 3 carries only a number, and its text field is written as blanks, not zeros.
    EXPECT_EQ(textOf(file, 3), QByteArray(36, ' '));  // a field nobody reads: blanks
    EXPECT_EQ(DecodeConfigText(textOf(file, 54)), QByteArray("TAMRESKA"));
    // Record 52 lies below the last record but no line names it, and it decodes as an empty text.
    EXPECT_EQ(DecodeConfigText(textOf(file, 52)), QByteArray());  // unnamed text record: empty
}

TEST(ConfigWriter, RecordCountCutsOrPads) {
    // records = N cuts the file to N records even when another line names a higher record, here
    // AllowGoBack in record 3. It pads when N is larger, and its place among the lines does not
    // matter.
    EXPECT_EQ(configFile("records = 1\nAllowGoBack = 1\n").size(), 48);
    EXPECT_EQ(configFile("AllowGoBack = 1\nrecords = 100\n").size(), 100 * 48);
    // Unnamed grade records hold an unused line, so a padded file reads cleanly.
    const ConfigReadResult r = readSettings("records = 90\n");
    EXPECT_FALSE(r.formatError) << r.formatErrorReason.toStdString();
    EXPECT_EQ(r.grading.gradeCount, 0);
}

// The program refuses a file without records, so settings that give none are refused too.
TEST(ConfigWriter, SettingsWithoutRecordsAreRefused) {
    const QString cases[] = {
        "",
        "\n\n   \n",
        "# nothing\n  # still nothing\n",
        "records = 0\nAllowGoBack = 1\n",
        "text 54 = TAMRESKA\nrecords = 0\n",
    };
    for (const QString& settings : cases) {
        const ConfigWriteResult w = buildConfiguration(settings);
        EXPECT_FALSE(w.ok) << settings.toStdString();
        EXPECT_TRUE(w.bytes.isEmpty());
        // These errors belong to no line, so errorLine stays 0.
        EXPECT_EQ(w.errorLine, 0);
        EXPECT_TRUE(w.error.contains(QStringLiteral("no record"))) << w.error.toStdString();
    }
}

TEST(ConfigWriter, EverySettingNameWritesItsRecord) {
    QString settings;
    int named = 0;
    // Each named index gets the value 100 + index, so a value landing in the wrong record would
    // show. The test expects 30 names among the kSettingCount indices.
    for (int index = 0; index < kSettingCount; ++index)
        if (const char* name = settingName(index)) {
            settings += QStringLiteral("%1 = %2\n").arg(QLatin1String(name)).arg(100 + index);
            ++named;
        }
    EXPECT_EQ(named, 30);
    const ConfigReadResult r = readSettings(settings);
    // Indices without a name must read 0.
    for (int index = 0; index < kSettingCount; ++index)
        EXPECT_EQ(r.settings[index], settingName(index) ? 100 + index : 0) << index;
}

TEST(ConfigWriter, TextsReadBackExactly) {
    // The 35- and 36-character texts carry the character their length requires, '-' first or '.'
    // second. The last case checks that blanks around a quoted text are kept.
    const QString cases[] = {
        QString(),
        QStringLiteral("A"),
        QStringLiteral("TAMRESKA"),
        QStringLiteral("Тест по история на България"),
        QStringLiteral("  leading and trailing  "),
        QStringLiteral("hash # inside, \"quotes\" and \\"),
        QStringLiteral("ЁЯЖ №12345678901234567890123456789"),    // 34 characters
        QStringLiteral("-abcdefghijklmnopqrstuvwxyzабвгдежз"),   // 35: '-' first
        QStringLiteral("Я.абвгдежзийклмнопрстуфхцчшщъьюяАБВГ"),  // 36: '.' second
        QStringLiteral(" .").leftJustified(36, u' '),            // 36, blanks around
    };
    for (const QString& text : cases) {
        QString quoted = text;
        // Backslashes are doubled before quotes are escaped. The other order would also double the
        // backslash just put in front of each quote.
        quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        // text 53 reads back as strings[3], so the strings index is the record number less 50.
        const ConfigReadResult r = readSettings(QStringLiteral("text 53 = \"%1\"\n").arg(quoted));
        EXPECT_FALSE(r.formatError);
        EXPECT_EQ(r.strings[3], text) << text.size() << " characters";
    }
    // An unquoted text runs to the end of the line, trailing blanks and comment removed.
    EXPECT_EQ(readSettings("text 51 =   two words   # note\n").strings[1],
              QStringLiteral("two words"));
}

TEST(ConfigWriter, GradeLinesReadBack) {
    // Labels and thresholds are numbered from 1 in record order of the used lines, so grade 83
    // comes third. A '#' inside quotes belongs to the label.
    const ConfigReadResult r = readSettings(
        "grade 71 = \"50    Среден (3.00)\"\n"
        "grade 72 = \"62    Добър (4.00) # no comment\"\n"
        "grade 83 = \"99    12345678901234567890123456789\"\n");  // 35 characters
    ASSERT_FALSE(r.formatError);
    EXPECT_EQ(r.grading.gradeCount, 3);
    EXPECT_EQ(r.grading.labels[1], QStringLiteral("Среден (3.00)"));
    EXPECT_EQ(r.grading.labels[2], QStringLiteral("Добър (4.00) # no comment"));
    // A 35-character line: the label is everything after the first six characters.
    EXPECT_EQ(r.grading.labels[3], QStringLiteral("12345678901234567890123456789"));
    EXPECT_EQ(r.grading.thresholds[3], 99);
}

TEST(ConfigWriter, RawWritesTheFieldVerbatim) {
    // raw takes hex bytes. Three bytes start the field and blanks fill the rest, while 36 bytes
    // fill record 12's field outright.
    const QByteArray file =
        configFile("raw 71 = 41 42 43\nraw 12 = " + QString(QByteArray(36, '\x01').toHex()) + "\n");
    EXPECT_EQ(textOf(file, 71), QByteArray("ABC").leftJustified(36, ' '));
    EXPECT_EQ(textOf(file, 12), QByteArray(36, '\x01'));
}

TEST(ConfigWriter, BadLinesAreRefusedWithTheirLineNumber) {
    // Refused here: unknown or miscased names, a missing or non-numeric value, record, text, grade
    // and raw numbers outside their ranges, and texts or lines one character too long. So are a
    // 36-character text without '.' second, an unclosed quote or text after one, odd or non-hex
    // digits, 37 raw bytes, and a negative or non-numeric record count.
    const QString cases[] = {
        "Foo = 1",
        "allowgoback = 1",
        "AllowGoBack",
        "AllowGoBack = x",
        "AllowGoBack =",
        "record 0 = 1",
        "record 71 = 1",
        "record x = 1",
        "text 50 = a",
        "text 60 = a",
        "text 54 = 1234567890123456789012345678901234567",  // 37 characters
        "text 54 = 123456789012345678901234567890123456",   // 36 without '.' second
        "grade 70 = \"50    x\"",
        "grade 84 = \"50    x\"",
        "grade 71 = \"12345678901234567890123456789012345x\"",  // 36 characters
        "grade 71 = \"unterminated",
        "grade 71 = \"x\" y",
        "raw 0 = 20",
        "raw 71 = 2",
        "raw 71 = zz",
        QStringLiteral("raw 71 = %1").arg(QString(QByteArray(37, ' ').toHex())),
        "records = -1",
        "records = many",
    };
    for (const QString& line : cases) {
        const ConfigWriteResult w = buildConfiguration("# first\n" + line + "\nAllowGoBack = 1\n");
        EXPECT_FALSE(w.ok) << line.toStdString();
        EXPECT_EQ(w.errorLine, 2) << line.toStdString();
        EXPECT_TRUE(w.error.startsWith(QStringLiteral("line 2: "))) << w.error.toStdString();
        EXPECT_TRUE(w.bytes.isEmpty());
    }
}

// --- the tool itself
// ------------------------------------------------------------------------------

namespace {

// One run of the built write-config in the given folder. Standard input is a pipe that gets
// `input` and is closed, or, with no input, stays open and empty: a run that reads it then never
// returns and counts as unfinished.
struct ToolRun {
    // Stays false when the tool did not start or ran past the time limit. The output fields are
    // then left empty.
    bool finished = false;
    // Stays -1 unless the tool exited normally.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun runWriteConfig(const QString& folder, const QStringList& args,
                       const std::optional<QByteArray>& input) {
    ToolRun run;
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(WRITE_CONFIG_PATH), args);
    if (!process.waitForStarted()) return run;
    if (input) {
        process.write(*input);
        process.closeWriteChannel();
    }
    run.finished = process.waitForFinished(30000);
    // A run that times out is killed and waited for, so no process outlives the test.
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    // An unreadable or absent file yields the text missing, which differs from an empty file's
    // bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
}

}  // namespace

TEST(WriteConfigTool, WritesFromAFileOrStandardInputAndRefusesBadLines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The first line ends in CR LF, but the expected bytes come from the same text without CR. The
    // tool must therefore treat both line endings alike.
    const QByteArray settings =
        "AllowGoBack = 1\r\ntext 54 = TAMRESKA\ntext 58 = 1.27\ngrade 71 = \"50    Среден "
        "(3.00)\"\n";
    const QString in = dir.filePath(QStringLiteral("s.txt"));
    {
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(settings);
    }
    const QByteArray expected = configFile(QString::fromUtf8(settings).remove(u'\r'));

    const QString out1 = dir.filePath(QStringLiteral("A.CFG"));
    EXPECT_EQ(QProcess::execute(QStringLiteral(WRITE_CONFIG_PATH), {out1, in}), 0);
    EXPECT_EQ(bytesOf(out1), expected);

    QProcess fromStdin;
    const QString out2 = dir.filePath(QStringLiteral("B.CFG"));
    // With only the output named, the settings come from standard input, which is closed after
    // writing.
    fromStdin.start(QStringLiteral(WRITE_CONFIG_PATH), {out2});
    fromStdin.write(settings);
    fromStdin.closeWriteChannel();
    ASSERT_TRUE(fromStdin.waitForFinished(30000));
    EXPECT_EQ(fromStdin.exitCode(), 0);
    EXPECT_EQ(bytesOf(out2), expected);

    QProcess bad;
    bad.start(QStringLiteral(WRITE_CONFIG_PATH), {dir.filePath(QStringLiteral("C.CFG"))});
    bad.write("AllowGoBack = 1\nNoSuchSetting = 2\n");
    bad.closeWriteChannel();
    ASSERT_TRUE(bad.waitForFinished(30000));
    // A bad line gives exit code 2, names its line on standard error and leaves no output file
    // behind.
    EXPECT_EQ(bad.exitCode(), 2);
    EXPECT_TRUE(bad.readAllStandardError().contains("line 2"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("C.CFG"))));

    // No arguments at all also give exit code 2.
    EXPECT_EQ(QProcess::execute(QStringLiteral(WRITE_CONFIG_PATH), QStringList{}), 2);
}

TEST(WriteConfigTool, CommandLine) {
    const QByteArray settings = "AllowGoBack = 1\ntext 54 = TAMRESKA\ntext 58 = 1.27\n";
    const QByteArray expected = configFile(QString::fromUtf8(settings));
    const QByteArray previous = configFile("records = 2\nAllowGoBack = 2\n");
    const QByteArray usage = "usage: write-config OUT.CFG [SETTINGS.txt]";
    // An empty optional keeps standard input open, so any case that reads it shows up as
    // unfinished instead of being fed.
    const std::optional<QByteArray> open;  // standard input stays open and unread

    struct ToolCase {
        const char* name;
        QStringList args;
        std::optional<QByteArray> input;
        int exitCode;
        QByteArray stdoutHas;  // empty: nothing on standard output
        QByteArray stderrHas;  // empty: nothing on standard error
        QString made;          // the file written with the settings' bytes; empty: none
    };
    // Help prints usage to standard output with exit 0, and usage errors print it to standard
    // error with exit 2. After '--', arguments that look like options are names. '-' reads
    // standard input as SETTINGS but is refused as OUT, and read or write failures exit 1.
    const ToolCase cases[] = {
        {"--help", {"--help"}, open, 0, usage, {}, {}},
        {"-h", {"-h"}, open, 0, usage, {}, {}},
        {"--help after a name", {"OUT.CFG", "--help"}, open, 0, usage, {}, {}},
        {"unknown option alone", {"--frobnicate"}, open, 2, {}, usage, {}},
        {"unknown option as OUT", {"--frobnicate", "s.txt"}, open, 2, {}, usage, {}},
        {"unknown option as SETTINGS", {"OUT.CFG", "--frobnicate"}, open, 2, {}, usage, {}},
        {"-x as OUT", {"-x", "s.txt"}, open, 2, {}, usage, {}},
        {"-x as SETTINGS", {"OUT.CFG", "-x"}, open, 2, {}, usage, {}},
        {"- as OUT", {"-", "s.txt"}, open, 2, {}, usage, {}},
        {"three names", {"OUT.CFG", "s.txt", "more"}, open, 2, {}, usage, {}},
        {"-- ends the options", {"--", "-x", "s.txt"}, open, 0, {}, {}, "-x"},
        {"--help after --", {"--", "--help", "s.txt"}, open, 0, {}, {}, "--help"},
        {"- reads standard input", {"OUT.CFG", "-"}, settings, 0, {}, {}, "OUT.CFG"},
        {"- after --", {"--", "OUT.CFG", "-"}, settings, 0, {}, {}, "OUT.CFG"},
        {"empty settings file", {"OLD.CFG", "empty.txt"}, open, 2, {}, "no record", {}},
        {"comments only", {"OLD.CFG"}, QByteArray("# a comment\n\n  \n"), 2, {}, "no record", {}},
        {"zero records",
         {"OLD.CFG", "-"},
         QByteArray("records = 0\nAllowGoBack = 1\n"),
         2,
         {},
         "no record",
         {}},
        {"missing settings file", {"OLD.CFG", "missing.txt"}, open, 1, {}, "cannot read", {}},
        {"folder missing for OUT", {"no/OUT.CFG", "s.txt"}, open, 1, {}, "cannot write", {}},
    };

    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder holding a good settings file, an empty file and an earlier
        // configuration.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const auto write = [&](const char* name, const QByteArray& bytes) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(bytes), bytes.size());
        };
        write("s.txt", settings);
        write("empty.txt", {});
        write("OLD.CFG", previous);
        // Lists every entry, hidden ones included, so any file the tool leaves behind shows up.
        const auto files = [&] {
            return QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        };
        // The listing expected after the run is the one before it plus the file the case should
        // make.
        QStringList filesAfter = files();
        if (!c.made.isEmpty()) filesAfter.append(c.made);
        filesAfter.sort();

        const ToolRun run = runWriteConfig(dir.path(), c.args, c.input);
        // An unfinished run leaves nothing to check, so the case fails and the loop moves on.
        if (!run.finished) {
            ADD_FAILURE() << "it waited for standard input";
            continue;
        }
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Each stream must be empty exactly when the case expects nothing on it. A search for an
        // empty array always succeeds, so this line carries those cases.
        EXPECT_EQ(run.out.isEmpty(), c.stdoutHas.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(c.stdoutHas)) << run.out.toStdString();
        EXPECT_EQ(run.err.isEmpty(), c.stderrHas.isEmpty()) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.stderrHas)) << run.err.toStdString();
        EXPECT_EQ(files(), filesAfter);
        // OLD.CFG must keep its bytes in every case, including those that fail while naming it as
        // output.
        EXPECT_EQ(bytesOf(dir.filePath(QStringLiteral("OLD.CFG"))), previous);
        if (!c.made.isEmpty()) {
            // Compared with ==, so a mismatch prints the file name and not both byte arrays.
            EXPECT_TRUE(bytesOf(dir.filePath(c.made)) == expected)
                << "the bytes of " << c.made.toStdString();
        }
    }
}

// The practice settings give the bytes write-config has always written for them.
TEST(WriteConfigTool, PracticeSettingsKeepTheirBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString practice = QStringLiteral(PRACTICE_SETTINGS_PATH);
    // SHA-256 of the bytes the practice settings must produce.
    const QByteArray golden =
        QByteArray::fromHex("7ae06750e2403745414bdd6051e677a7c0bdb5dbc1237983dc511a100c374da4");
    const QString out = dir.filePath(QStringLiteral("P.CFG"));
    // An empty input is given, so standard input is closed and not left open.
    const ToolRun run = runWriteConfig(dir.path(), {out, practice}, QByteArray());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray written = bytesOf(out);
    // 83 records, the last one being the last grade record.
    EXPECT_EQ(written.size(), 83 * 48);
    EXPECT_EQ(QCryptographicHash::hash(written, QCryptographicHash::Sha256), golden);
}
