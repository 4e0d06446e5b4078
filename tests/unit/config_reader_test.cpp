// Reading the whole configuration file: settings, texts, the test-code and version checks, the
// grading scale, the limits of the format and the adjustments made after reading.
#include <gtest/gtest.h>

#include <QString>

#include "config_test_util.h"
#include "engine/core/config.h"

using namespace core;
using configtest::configFile;
using configtest::readSettings;

namespace {

// Records 54 and 58 as the checks accept them for configtest::kTestCode, so a file built on these
// lines has mismatchCode 0.
const char* const kValid = "text 54 = TAMRESKA\ntext 58 = 1.27\n";

}  // namespace

// An empty file holds zero records, which is a whole number of them: no error, no checks, and
// every setting and text left empty, while strings still has its 21 slots.
TEST(ConfigReader, EmptyFileSetsNothingAndChecksNothing) {
    const ConfigReadResult r = readConfiguration(QByteArray(), configtest::kTestCode);
    EXPECT_FALSE(r.formatError);
    EXPECT_EQ(r.recordCount, 0);
    EXPECT_EQ(r.mismatchCode, 0);
    EXPECT_EQ(r.grading.gradeCount, 0);
    ASSERT_EQ(r.strings.size(), 21);
    for (const QString& s : r.strings) EXPECT_TRUE(s.isEmpty());
    for (int i = 0; i < kSettingCount; ++i) EXPECT_EQ(r.settings[i], 0) << i;

    TestSettings adjusted = r.settings;
    // The adjustments still act on an all-zero file: StartQuestion 0 is raised to 1, and
    // ResultFileKind stays 0 on a fixed disk.
    applyAdjustments(adjusted, kFixedDiskDriveType);
    EXPECT_EQ(adjusted[StartQuestion], 1);
    EXPECT_EQ(adjusted[ResultFileKind], 0);
    EXPECT_EQ(adjusted[AllowAppearanceEditor], 0);
}

// A record is 48 bytes, so 0, 48, 96 and 4800 bytes (100 records) pass while 47, 49 and a negative
// length fail. A 49-byte file is refused as a whole.
TEST(ConfigReader, LengthMustBeAWholeNumberOfRecords) {
    const std::pair<qint64, bool> cases[] = {{0, true},  {47, false},  {48, true}, {49, false},
                                             {96, true}, {4800, true}, {-1, false}};
    for (auto [length, valid] : cases) EXPECT_EQ(configLengthValid(length), valid) << length;

    const ConfigReadResult broken = readConfiguration(QByteArray(49, ' '), configtest::kTestCode);
    EXPECT_TRUE(broken.formatError);
}

// Settings are zero-based: record N sets settings[N - 1], so record 1 lands in RandomQuestionOrder
// and record 52, a text record, in element 51. Records may come in any order; the highest one
// named here, 70, gives the count.
TEST(ConfigReader, SettingsComeFromTheRecordBeforeTheirIndex) {
    const ConfigReadResult r = readSettings(
        "AllowGoBack = 1\nStartQuestion = 4\nHintPenaltyPercent = 30\nrecord 1 = -1\n"
        "record 70 = 7\nrecord 52 = 9\n");
    EXPECT_FALSE(r.formatError) << r.formatErrorReason.toStdString();
    EXPECT_EQ(r.recordCount, 70);
    EXPECT_EQ(r.settings[RandomQuestionOrder], -1);
    EXPECT_EQ(r.settings[AllowGoBack], 1);
    EXPECT_EQ(r.settings[StartQuestion], 4);
    EXPECT_EQ(r.settings[HintPenaltyPercent], 30);
    EXPECT_EQ(r.settings[51], 9);  // a text record's Number sets its element too
    EXPECT_EQ(r.settings[69], 7);
    EXPECT_EQ(r.settings[70], 0);  // no record
}

// "records = 37" ends the file after record 37. ResultFileKind lies inside it and keeps 3; the
// other named settings lie beyond it and stay 0.
TEST(ConfigReader, AFileOf37RecordsLeavesTheLaterSettingsZero) {
    const ConfigReadResult r = readSettings(
        "ResultFileKind = 3\nMinRunInterval = 2\nOptionLabelStyle = 7\nHintPenaltyPercent = 30\n"
        "records = 37\n");
    EXPECT_EQ(r.recordCount, 37);
    EXPECT_EQ(r.settings[ResultFileKind], 3);
    EXPECT_EQ(r.settings[MinRunInterval], 0);
    EXPECT_EQ(r.settings[OptionLabelStyle], 0);
    EXPECT_EQ(r.settings[HintPenaltyPercent], 0);
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and 0.5 gives 0.
// -32768.5 rounds to the even -32768, so it still fits in 16 bits, and exponent notation is read.
TEST(ConfigReader, NumbersRoundHalfToEvenWithinSixteenBits) {
    const std::pair<const char*, int> cases[] = {
        {"2.5", 2},         {"3.5", 4},           {"-2.5", -2}, {"1.4999", 1}, {"-3", -3},
        {"32767.4", 32767}, {"-32768.5", -32768}, {"0.5", 0},   {"1e2", 100}};
    for (auto [value, expected] : cases) {
        const ConfigReadResult r = readSettings(QStringLiteral("record 36 = %1\n").arg(value));
        EXPECT_FALSE(r.formatError) << value;
        EXPECT_EQ(r.settings[35], expected) << value;
    }
}

// mismatchCode is the number of the record that failed, 54 for the test code and 58 for the
// version, and the version is reported when both fail. The code is compared without regard to
// case, Cyrillic included, but blanks count. The version must match exactly. Files of fewer than
// 54 records skip both checks, and files of 54 to 57 records check only the code.
TEST(ConfigReader, TestCodeAndVersionChecks) {
    struct Case {
        const char* code54;  // nullptr: record not named
        const char* version58;
        int records;  // 0: the default
        QString testCode;
        int expected;
    };
    const QString tam = configtest::kTestCode;
    const Case cases[] = {
        {"TAMRESKA", "1.27", 0, tam, 0},
        {"tamreska", "1.27", 0, tam, 0},                 // case does not matter
        {"ТЕСТ", "1.27", 0, QStringLiteral("тест"), 0},  // Cyrillic case too
        {"\"TAMRESKA \"", "1.27", 0, tam, 54},           // a trailing blank matters
        {"OTHER", "1.27", 0, tam, 54},
        {"", "1.27", 0, tam, 54},
        {"TAMRESKA", "1.27x", 0, tam, 58},
        {"TAMRESKA", "\" 1.27\"", 0, tam, 58},
        {"TAMRESKA", "1.27.0", 0, tam, 58},
        {"OTHER", "1.26", 0, tam, 58},   // both wrong: the version wins
        {"OTHER", "1.26", 53, tam, 0},   // fewer than 54 records: no checks
        {"OTHER", "1.26", 57, tam, 54},  // no version record
        {"TAMRESKA", "1.26", 57, tam, 0},
        {nullptr, nullptr, 60, tam, 58},  // empty texts stand in both records
    };
    for (const Case& c : cases) {
        QString settings;
        if (c.code54) settings += QStringLiteral("text 54 = %1\n").arg(QString::fromUtf8(c.code54));
        if (c.version58) settings += QStringLiteral("text 58 = %1\n").arg(c.version58);
        if (c.records) settings += QStringLiteral("records = %1\n").arg(c.records);
        const ConfigReadResult r = readSettings(settings, c.testCode);
        EXPECT_FALSE(r.formatError);
        EXPECT_EQ(r.mismatchCode, c.expected) << settings.toStdString();
    }
}

// Text record N fills strings[N - 50]: 51 gives 1, 54 gives 4, 58 gives 8 and 59 gives 9. Quotes
// keep the outer blanks, and the text is stored in the case it was written, unlike the comparison.
TEST(ConfigReader, TextsFillConfigStringsOneToNine) {
    const ConfigReadResult r = readSettings(
        "text 51 = Тест по история\ntext 54 = tamreska\ntext 58 = 1.27\n"
        "text 59 = \"  blanks kept  \"\n");
    ASSERT_EQ(r.strings.size(), 21);
    EXPECT_EQ(r.strings[1], QStringLiteral("Тест по история"));
    EXPECT_EQ(r.strings[4], QStringLiteral("tamreska"));  // kept as written
    EXPECT_EQ(r.strings[8], QStringLiteral("1.27"));
    EXPECT_EQ(r.strings[9], QStringLiteral("  blanks kept  "));
    EXPECT_TRUE(r.strings[2].isEmpty());
    EXPECT_TRUE(r.strings[0].isEmpty());
    EXPECT_TRUE(r.strings[10].isEmpty());
}

// Records 71 and 73 are skipped, so the accepted lines become levels 1 to 4 in record order (72,
// 74, 75, 76). Record 74 is trimmed to 9 characters, which leaves the label "abc". A blank before
// a threshold reads the same as none: 75 and 76 both give 5.
TEST(ConfigReader, GradeLinesBecomeLevelsInRecordOrder) {
    const ConfigReadResult r =
        readSettings(QString::fromUtf8(kValid) +
                     "grade 71 = \"   skipped line\"\n"
                     "grade 72 = \"50    Среден (3.00)\"\n"
                     "grade 73 = \"60    ab\"\n"      // 8 characters: skipped
                     "grade 74 = \"60    abc   \"\n"  // 9 once trimmed: label of 3
                     "grade 75 = \" 5    Label\"\n"
                     "grade 76 = \"5     Label\"\n");
    ASSERT_FALSE(r.formatError) << r.formatErrorReason.toStdString();
    EXPECT_EQ(r.grading.gradeCount, 4);
    EXPECT_EQ(r.grading.thresholds[1], 50);
    EXPECT_EQ(r.grading.labels[1], QStringLiteral("Среден (3.00)"));
    EXPECT_EQ(r.grading.thresholds[2], 60);
    EXPECT_EQ(r.grading.labels[2], QStringLiteral("abc"));
    EXPECT_EQ(r.grading.thresholds[3], 5);
    EXPECT_EQ(r.grading.thresholds[4], 5);
    EXPECT_EQ(r.grading.labels[4], QStringLiteral("Label"));
    EXPECT_TRUE(r.grading.labels[0].isEmpty());  // level 0 is the run's, not the file's
    EXPECT_TRUE(r.grading.labels[5].isEmpty());
}

// Records 71 to 83 give the thresholds r - 60, which run from 11 to 23, so the thirteenth level is
// record 83's. Record 84 holds an all-blank raw record, which is a format error when it comes at
// 71, so reading the grades stops after 83.
TEST(ConfigReader, ThirteenGradeLinesAndRecordsAfter83Ignored) {
    QString settings = QString::fromUtf8(kValid);
    for (int r = 71; r <= 83; ++r)
        settings += QStringLiteral("grade %1 = \"%2    Level %1\"\n").arg(r).arg(r - 60);
    // Records 84..100 would break the grade rules if they were read as grade records.
    settings += QStringLiteral("raw 84 = %1\nraw 100 = 2d 35\nrecords = 100\n")
                    .arg(QString(QByteArray(36, ' ').toHex()));
    const ConfigReadResult r = readSettings(settings);
    ASSERT_FALSE(r.formatError) << r.formatErrorReason.toStdString();
    EXPECT_EQ(r.recordCount, 100);
    EXPECT_EQ(r.grading.gradeCount, 13);
    EXPECT_EQ(r.grading.thresholds[13], 23);
    EXPECT_EQ(r.grading.labels[13], QStringLiteral("Level 83"));
}

// Each line on its own makes the file unusable and gives a reason. 32767.5 rounds to the even
// 32768 and overflows, and -32769, 1e5, the infinities and NaN are also outside the range. The
// length byte at offset 34 is biased by LengthBias, so these text records hold a length of 37 or
// of -1. An all-blank grade record and a negative threshold also fail.
TEST(ConfigReader, FormatLimitsMakeTheFileUnusable) {
    const QString blank36 = QString(QByteArray(36, ' ').toHex());
    QByteArray longLength(36, ' ');
    longLength[34] = static_cast<char>(LengthBias + 37);
    QByteArray negativeLength(36, ' ');
    negativeLength[34] = static_cast<char>(LengthBias - 1);
    const QString cases[] = {
        "record 5 = 32767.5",
        "record 5 = -32769",
        "record 70 = 1e5",
        "record 1 = inf",
        "record 1 = -inf",
        "record 1 = nan",
        QStringLiteral("raw 52 = %1").arg(QString(longLength.toHex())),
        QStringLiteral("raw 59 = %1").arg(QString(negativeLength.toHex())),
        QStringLiteral("raw 71 = %1").arg(blank36),  // an all-blank grade record
        "grade 83 = \"-5    Negative\"",
    };
    for (const QString& line : cases) {
        const ConfigReadResult r = readSettings(line + u'\n');
        EXPECT_TRUE(r.formatError) << line.toStdString();
        EXPECT_FALSE(r.formatErrorReason.isEmpty());
    }
    // The same kinds of records inside the limits.
    EXPECT_FALSE(
        readSettings("record 5 = 32767.4\nrecord 6 = -32768\ngrade 71 = \"\"\n").formatError);
}

// A StartQuestion below 1 becomes 1 (-3 and 0 give 1; 1 and 7 stay as they are). ResultFileKind is
// kept, -1 included, only on drive type 2; drive types 0, 3, 4 and 5 set it to 0.
TEST(ConfigReader, AdjustmentsAfterReading) {
    struct Case {
        int startQuestion, resultFileKind, driveType;
        int expectedStart, expectedKind;
    };
    const Case cases[] = {
        {-3, 4, 2, 1, 4},  // raised to 1 on a fixed disk, the result file stays
        {0, 1, 2, 1, 1},  {1, 1, 2, 1, 1}, {7, -1, 2, 7, -1},
        {5, 4, 4, 5, 0},  // a network drive: no result file
        {5, 4, 5, 5, 0},  {5, 4, 3, 5, 0}, {5, 4, 0, 5, 0},
    };
    for (const Case& c : cases) {
        const ConfigReadResult r =
            readSettings(QStringLiteral("StartQuestion = %1\nResultFileKind = %2\n")
                             .arg(c.startQuestion)
                             .arg(c.resultFileKind));
        TestSettings s = r.settings;
        applyAdjustments(s, static_cast<std::uint8_t>(c.driveType));
        EXPECT_EQ(s[StartQuestion], c.expectedStart);
        EXPECT_EQ(s[ResultFileKind], c.expectedKind);
    }
}
