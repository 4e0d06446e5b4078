// The minimum interval between runs, and the confirmed exit.
#include <QFile>
#include <QLineEdit>

#include "road_fixture.h"

namespace wtest {
namespace {

using platform::Answer;

// Each test starts from the fixture's window and fake services; writeResultFile dates the result
// file against the fake clock, so the interval check sees an age of exactly `secondsAgo`.
class Exit : public RoadFixture {
  protected:
    // A result file (TAMRESKA00.CSV) last changed `secondsAgo` before the fake clock's time.
    void writeResultFile(qint64 secondsAgo) {
        // The file is written first and dated afterwards, because the write itself stamps it with
        // the real time and not the fake clock's.
        writeTestFile(QStringLiteral("TAMRESKA00.CSV"), "x\r\n");
        QFile file(testPath(QStringLiteral("TAMRESKA00.CSV")));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(fakes.clock.time.addSecs(-secondsAgo),
                                     QFileDevice::FileModificationTime));
    }
};

// By these cases, code 1 refuses a result file younger than 2400 s (30 minutes is refused, exactly
// 2400 s passes), code 2 still refuses at 89 minutes, and code 9 passes a file an hour old.
TEST_F(Exit, TheMinimumIntervalBetweenRuns) {
    struct Case {
        const char* name;
        const char* settings;
        qint64 secondsAgo;  // < 0: no result file
        bool refused;
    };
    const Case cases[] = {
        {"30 minutes, code 1", "MinRunInterval = 1\n", 30 * 60, true},
        {"exactly 2400 s", "MinRunInterval = 1\n", 2400, false},
        {"41 minutes", "MinRunInterval = 1\n", 41 * 60, false},
        {"89 minutes, code 2", "MinRunInterval = 2\n", 89 * 60, true},
        {"code 9, a file an hour old", "MinRunInterval = 9\n", 3600, false},
        {"no result file", "MinRunInterval = 1\n", -1, false},
        {"no check without a result file kind", "MinRunInterval = 1\nResultFileKind = 0\n", 60,
         false},
        {"ShowHelpMaterial 0 deletes it first", "MinRunInterval = 1\nShowHelpMaterial = 0\n", 60,
         false},
    };
    // Each case begins with no window, no recorded boxes and neither the result file nor the run
    // marker, so nothing from one case reaches the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        destroyWindow();
        fakes.messages.shown.clear();
        QFile::remove(testPath(QStringLiteral("TAMRESKA00.CSV")));
        QFile::remove(testPath(QStringLiteral("TAMRESKA.0AS")));
        if (c.secondsAgo >= 0) writeResultFile(c.secondsAgo);
        // The case's lines come after the base lines, so "ResultFileKind = 0" in a case can switch
        // the check off only if a later line replaces an earlier one.
        const QString settings = QStringLiteral("ResultFileKind = 1\nShowHelpMaterial = 1\n") +
                                 QString::fromUtf8(c.settings);
        // start returns false when the start is refused.
        EXPECT_EQ(!start(settings), c.refused);
        // A refusal shows message 20 and nothing else, ends with a nonzero status and never
        // creates the run marker.
        if (c.refused) {
            EXPECT_EQ(messageCodes(), std::vector<int>{20});
            EXPECT_NE(endStatus(), 0);
            EXPECT_FALSE(testFileExists(QStringLiteral("TAMRESKA.0AS")));  // marker untouched
        } else {
            EXPECT_TRUE(fakes.messages.shown.empty());
        }
    }
    // A file from the future stops even code 9.
    destroyWindow();
    fakes.messages.shown.clear();
    // A negative age dates the file 60 s after the fake clock's time.
    writeResultFile(-60);
    EXPECT_FALSE(
        start(QStringLiteral("ResultFileKind = 1\nShowHelpMaterial = 1\n"
                             "MinRunInterval = 9\n")));
    EXPECT_EQ(messageCodes(), std::vector<int>{20});
}

TEST_F(Exit, AFileHalfASecondInTheFutureStopsTheStart) {
    // The whole seconds from the file's time to now round toward minus infinity: half a second
    // ahead is -1, below the limit 0 of code 9; half a second behind is 0.
    const struct {
        qint64 msecsAgo;
        bool refused;
    } cases[] = {{-500, true}, {500, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.msecsAgo);
        destroyWindow();
        fakes.messages.shown.clear();
        // writeResultFile creates the file; the block below dates it again to the millisecond and
        // closes it before start reads it.
        writeResultFile(0);
        {
            QFile file(testPath(QStringLiteral("TAMRESKA00.CSV")));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(fakes.clock.time.addMSecs(-c.msecsAgo),
                                         QFileDevice::FileModificationTime));
        }
        EXPECT_EQ(!start(QStringLiteral("ResultFileKind = 1\nShowHelpMaterial = 1\n"
                                        "MinRunInterval = 9\n")),
                  c.refused);
        EXPECT_EQ(messageCodes(), c.refused ? std::vector<int>{20} : std::vector<int>{});
    }
}

// The marker of a run already going on is present, yet the only box is message 20, so the interval
// check comes first.
TEST_F(Exit, TheIntervalIsCheckedBeforeTheRunMarker) {
    writeResultFile(60);
    writeTestFile(QStringLiteral("TAMRESKA.0AS"), QByteArray());  // a run going on
    EXPECT_FALSE(
        start(QStringLiteral("ResultFileKind = 1\nShowHelpMaterial = 1\n"
                             "MinRunInterval = 1\n")));
    EXPECT_EQ(messageCodes(), std::vector<int>{20});
}

TEST_F(Exit, NoToTheExitQuestionChangesNothing) {
    ASSERT_TRUE(start(QStringLiteral("ResultFileKind = 1\n")));
    type(QStringLiteral("Име"), QStringLiteral(" 1"), QStringLiteral(" 9а"));
    ASSERT_TRUE(registerPupil());
    // Answering No to message 2, whose default is its second button, keeps the pupil on question 1
    // and the empty marker in place.
    fakes.messages.script = {Answer::No};
    ASSERT_TRUE(exitMenu());
    EXPECT_EQ(messageCodes(), std::vector<int>{2});
    EXPECT_TRUE(fakes.messages.shown[0].defaultIsSecond);
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(testFileSize(QStringLiteral("TAMRESKA.0AS")), 0);  // still held open
}

TEST_F(Exit, AnExitBeforeRegistrationWritesNothingAndRemovesTheMarker) {
    ASSERT_TRUE(start(QStringLiteral("ResultFileKind = 1\nShowHelpMaterial = 1\n")));
    ASSERT_TRUE(testFileExists(QStringLiteral("TAMRESKA.0AS")));
    // A confirmed exit before registration ends with status 0, deletes the marker and writes no
    // result file.
    fakes.messages.script = {Answer::Yes};
    EXPECT_FALSE(exitMenu());
    EXPECT_EQ(endStatus(), 0);
    EXPECT_FALSE(testFileExists(QStringLiteral("TAMRESKA.0AS")));
    EXPECT_FALSE(testFileExists(QStringLiteral("TAMRESKA00.CSV")));
}

TEST_F(Exit, ACloseRequestAsksFirst) {
    ASSERT_TRUE(start(QString()));
    fakes.messages.script = {Answer::No};
    // Closing the window asks the same question, and No makes close() return false without ending
    // the program.
    EXPECT_FALSE(win().close());  // not confirmed: the window stays
    EXPECT_EQ(messageCodes(), std::vector<int>{2});
    EXPECT_FALSE(ended());
}

}  // namespace
}  // namespace wtest
