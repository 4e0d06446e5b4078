// The configuration file as start-up meets it: what makes it unusable, what it sets, and the
// adjustments made right after reading.
#include <QAction>
#include <QDir>
#include <QFile>

#include "engine/core/config.h"
#include "engine/core/config_writer.h"
#include "engine/core/cp1251.h"
#include "window_fixture.h"

namespace {

using wtest::WindowFixture;

// Adds one helper to the window fixture: each test writes TEST/TAMRESKA.CFG, calls load, and then
// checks the boxes the fake message service recorded.
class ConfigurationTest : public WindowFixture {
  protected:
    // The code of the only catalogue box shown, or "" when none was.
    QString onlyBox() const {
        // If no box or more than one was shown, this returns the count as text, such as "0 boxes"
        // or "2 boxes", so a test expecting "1" fails with the count in its message.
        if (fakes.messages.shown.size() != 1)
            return QString::number(fakes.messages.shown.size()) + " boxes";
        // The code is the box text up to its first CRLF; a text without CRLF is returned whole.
        return fakes.messages.shown[0].text.section(QStringLiteral("\r\n"), 0, 0);
    }
};

TEST_F(ConfigurationTest, UnusableFilesGiveMessage1) {
    const QByteArray valid = [] {
        return core::buildConfiguration(wtest::validConfigText()).bytes;
    }();
    // A configuration built by buildConfiguration is whole 48-byte records, so the 47-byte,
    // 49-byte and one-byte-longer cases below fail on length alone.
    ASSERT_EQ(valid.size() % 48, 0);
    struct UnusableCase {
        const char* name;
        QByteArray bytes;
    };
    const UnusableCase cases[] = {
        {"47 bytes", QByteArray(47, ' ')},
        {"49 bytes", QByteArray(49, ' ')},
        {"one byte more", valid + 'x'},
        // Record 54 with a length code far beyond 36 characters.
        {"broken text record",
         core::buildConfiguration(QStringLiteral("raw 54 = ") +
                                  QString::fromLatin1(QByteArray(36, char(0xF0)).toHex(' ')))
             .bytes},
        // A record number beyond the signed 16-bit range once rounded.
        {"number out of range",
         core::buildConfiguration(wtest::validConfigText(QStringLiteral("record 1 = 40000\n")))
             .bytes},
    };
    // Each case destroys the window and clears the recorded boxes, so onlyBox sees only this load.
    // It must show message 1 and must not create TAMRESKA.0AS.
    for (const UnusableCase& c : cases) {
        SCOPED_TRACE(c.name);
        destroyWindow();
        fakes.messages.shown.clear();
        writeTestFile(QStringLiteral("TAMRESKA.CFG"), c.bytes);
        EXPECT_FALSE(load());
        EXPECT_EQ(onlyBox(), QStringLiteral("1"));
        EXPECT_FALSE(testFileExists(QStringLiteral("TAMRESKA.0AS")));
    }
}

TEST_F(ConfigurationTest, AFolderInPlaceOfTheFileCountsAsMissing) {
    // mkpath creates TEST itself and a folder with the configuration file's name, which load must
    // treat like a missing file.
    ASSERT_TRUE(QDir(driveRoot()).mkpath(QStringLiteral("TEST/TAMRESKA.CFG")));
    EXPECT_FALSE(load());
    EXPECT_EQ(onlyBox(), QStringLiteral("1"));
}

TEST_F(ConfigurationTest, ALinkInPlaceOfTheFileCannotBeOpened) {
    // A valid configuration elsewhere, reached only through a link in TEST: not read.
    writeValidConfig();
    const QString elsewhere = driveRoot() + QStringLiteral("/ELSEWHERE.CFG");
    // The valid file is moved out of TEST and a link takes its place. The ASSERTs stop the test
    // wherever the file system refuses the rename or the link.
    ASSERT_TRUE(QFile::rename(testPath(QStringLiteral("TAMRESKA.CFG")), elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, testPath(QStringLiteral("TAMRESKA.CFG"))));
    EXPECT_FALSE(load());
    EXPECT_EQ(onlyBox(), QStringLiteral("1"));
    EXPECT_FALSE(testFileExists(QStringLiteral("TAMRESKA.0AS")));
}

TEST_F(ConfigurationTest, EmptyFilePassesWithEverythingOff) {
    writeTestFile(QStringLiteral("TAMRESKA.CFG"), {});
    ASSERT_TRUE(load()) << onlyBox().toStdString();
    const core::TestSettings& s = win().settings();
    // Every setting reads 0 except StartQuestion, which reads 1 even with no records. The time
    // limit is 1 second rather than 0, and no box at all is shown.
    for (int i = 0; i < core::kSettingCount; ++i) {
        EXPECT_EQ(s[i], i == core::StartQuestion ? 1 : 0) << "setting " << i;
    }
    EXPECT_FALSE(win().mnu_cwiat_fint->isEnabled());
    EXPECT_EQ(win().gradingScale().gradeCount, 0);
    EXPECT_EQ(win().timeLimitSeconds(), 1);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(ConfigurationTest, SettingsTextsAndGradesAreTaken) {
    // Worked values: StartQuestion -3 comes back as 1, AllowGoBack 2.5 as 2, and TestTimeLimitMin
    // 3 as 180 seconds. The blank grade 72 is dropped, so grades 71 and 73 fill entries 1 and 2
    // with their thresholds and trimmed labels.
    writeValidConfig(
        QStringLiteral("AllowAppearanceEditor = 1\n"
                       "StartQuestion = -3\n"
                       "QuestionTimeLimitMin = 2\n"
                       "TestTimeLimitMin = 3\n"
                       "AllowGoBack = 2.5\n"
                       "grade 71 = \"50    Среден (3.00)\"\n"
                       "grade 72 = \"   \"\n"
                       "grade 73 = \"65    Добър (4.00)\"\n"
                       "records = 100\n"));
    ASSERT_TRUE(load()) << onlyBox().toStdString();
    window::Test_Nach& w = win();
    EXPECT_TRUE(w.mnu_cwiat_fint->isEnabled());
    EXPECT_EQ(w.settings().get(core::StartQuestion), 1);
    EXPECT_EQ(w.settings().get(core::AllowGoBack), 2);
    EXPECT_EQ(w.timeLimitSeconds(), 180);
    EXPECT_EQ(w.configStrings().value(4), QStringLiteral("TAMRESKA"));
    EXPECT_EQ(w.configStrings().value(8), QStringLiteral("1.27"));
    ASSERT_EQ(w.gradingScale().gradeCount, 2);
    EXPECT_EQ(w.gradingScale().thresholds[1], 50);
    EXPECT_EQ(w.gradingScale().labels[1], QStringLiteral("Среден (3.00)"));
    EXPECT_EQ(w.gradingScale().thresholds[2], 65);
    EXPECT_EQ(w.gradingScale().labels[2], QStringLiteral("Добър (4.00)"));
}

TEST_F(ConfigurationTest, TestCodeIsComparedWithoutCase) {
    // Lower-case "tamreska" must still match the running test's code TAMRESKA.
    writeConfig(QStringLiteral("text 54 = tamreska\ntext 58 = 1.27\n"));
    EXPECT_TRUE(load()) << onlyBox().toStdString();
}

TEST_F(ConfigurationTest, MismatchNamesTheRunningTestsCode) {
    writeConfig(QStringLiteral("text 54 = OTHER\ntext 58 = 1.27\n"));
    EXPECT_FALSE(load());
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    // The box names TAMRESKA.CFG, the running test's file, not the OTHER written in record 54.
    EXPECT_TRUE(fakes.messages.shown[0].text.endsWith(
        QStringLiteral("\r\nTAMRESKA.CFG и едва след това стартирайте теста")));
}

TEST_F(ConfigurationTest, ResultFileOnlyOnAFixedDisk) {
    // Off a fixed disk the result file kind becomes 0: no result file name is built and no
    // run-interval check runs.
    setDriveType(platform::kNetwork);
    writeValidConfig(
        QStringLiteral("ResultFileKind = 4\nMinRunInterval = 9\nShowHelpMaterial = -1\n"));
    ASSERT_TRUE(load());
    // With a network drive the kind of 4 is read back as 0, and the result path stays empty.
    EXPECT_EQ(win().settings().get(core::ResultFileKind), 0);
    EXPECT_EQ(win().resultFilePath(), QString());
    ASSERT_EQ(fakes.messages.shown.size(), 1u);  // the drive warning only
    EXPECT_EQ(fakes.messages.shown[0].text, wtest::driveWarningText());
}

TEST_F(ConfigurationTest, FnDecryptGivesTheGradeLineBack) {
    writeValidConfig();
    ASSERT_TRUE(load());
    const QString line = QStringLiteral("50    Среден (3.00)");
    // The CP1251 bytes of the line are encrypted into a 36-byte field. Fn_Decrypt must give the
    // line back, and any trailing spaces are trimmed before the comparison.
    const QByteArray field = core::EncryptGradeLine(core::toCp1251(line));
    ASSERT_EQ(field.size(), 36);
    EXPECT_EQ(core::TrimTrailingSpaces(win().Fn_Decrypt(field)), line);
}

}  // namespace
