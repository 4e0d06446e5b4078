#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/files.h"
#include "platform/marker_file.h"
#include "platform_test_util.h"

namespace {

using platform_test::contents;
using platform_test::Holder;
using platform_test::writeFile;
using Opening = platform::MarkerFile::Opening;

class RunMarker : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString marker() const { return dir_.filePath("TAMRESKA.0AS"); }

    QTemporaryDir dir_;
};

TEST_F(RunMarker, EmptyWhileOpenOneLineOnceClosed) {
    platform::MarkerFile file;
    ASSERT_EQ(file.open(marker()), Opening::Opened);
    EXPECT_TRUE(file.isOpen());
    EXPECT_TRUE(platform::normalFileExists(marker()));
    EXPECT_EQ(platform::fileLength(marker()), 0);
    file.close();
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(contents(marker()), QByteArray(" \r\n"));
    file.close();  // a second close changes nothing
    EXPECT_EQ(contents(marker()), QByteArray(" \r\n"));
}

TEST_F(RunMarker, OpeningEmptiesALeftoverAndTheDestructorCloses) {
    writeFile(marker(), "left by an earlier run\r\n");
    {
        platform::MarkerFile file;
        ASSERT_EQ(file.open(marker()), Opening::Opened);
        EXPECT_EQ(platform::fileLength(marker()), 0);
    }
    EXPECT_EQ(contents(marker()), QByteArray(" \r\n"));
}

TEST_F(RunMarker, OpenFailsWhereNoFileCanBe) {
    platform::MarkerFile file;
    EXPECT_EQ(file.open(dir_.filePath("NO/SUCH/TAMRESKA.0AS")), Opening::Failed);
    EXPECT_EQ(file.open(dir_.path()), Opening::Failed);
    EXPECT_FALSE(file.isOpen());
}

TEST_F(RunMarker, SecondStartWhileARunHoldsItIsRefusedAndLeavesItAlone) {
    const QString path = marker();
    static platform::MarkerFile held;  // the running copy, in the child
    Holder run([&] { return held.open(path) == Opening::Opened; }, [] { held.close(); });
    ASSERT_TRUE(run.held());

    platform::MarkerFile second;
    EXPECT_EQ(second.open(path), Opening::InUse) << "a held lock is a run going on";
    EXPECT_FALSE(second.isOpen());
    EXPECT_EQ(platform::fileLength(path), 0);
    // Other processes may still read it.
    EXPECT_EQ(contents(path), QByteArray());

    run.release();  // the run closes its marker normally
    EXPECT_EQ(contents(path), QByteArray(" \r\n"));
    EXPECT_EQ(second.open(path), Opening::Opened);
}

TEST_F(RunMarker, ASecondHolderInTheSameProcessIsRefusedToo) {
    platform::MarkerFile first;
    platform::MarkerFile second;
    ASSERT_EQ(first.open(marker()), Opening::Opened);
    // Opening and closing the file through another descriptor leaves the first lock in place.
    EXPECT_FALSE(platform::readLocked(marker()).has_value());
    EXPECT_EQ(second.open(marker()), Opening::InUse);
    EXPECT_EQ(platform::fileLength(marker()), 0);
    first.close();
    EXPECT_EQ(second.open(marker()), Opening::Opened);
}

TEST_F(RunMarker, AKilledRunLeavesItEmptyAndUnlocked) {
    const QString path = marker();
    static platform::MarkerFile held;
    Holder run([&] { return held.open(path) == Opening::Opened; }, [] { held.close(); });
    ASSERT_TRUE(run.held());
    run.killNow();

    EXPECT_TRUE(platform::normalFileExists(path));
    EXPECT_EQ(platform::fileLength(path), 0);
    platform::MarkerFile next;
    EXPECT_EQ(next.open(path), Opening::Opened);
}

TEST_F(RunMarker, ALineThatCannotBeWrittenTakesTheMarkerAway) {
    // A proper end on a full disk: an empty marker would refuse every later start.
    const QString path = marker();
    for (const bool removing : {false, true}) {
        SCOPED_TRACE(removing ? "closeAndRemove" : "close");
        QFile::remove(path);
        Holder full([&] {
            platform::MarkerFile file;
            if (file.open(path) != Opening::Opened) return false;
            platform_test::limitFileSize(0);
            removing ? file.closeAndRemove() : file.close();
            return true;
        });
        ASSERT_TRUE(full.held());
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

TEST_F(RunMarker, CloseAndRemoveLeavesNothing) {
    platform::MarkerFile file;
    ASSERT_EQ(file.open(marker()), Opening::Opened);
    file.closeAndRemove();
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(QFileInfo::exists(marker()));
}

TEST_F(RunMarker, NeverOpenedThroughALink) {
    // A dangling link planted as the marker must not make the program create its target.
    const QString target = dir_.filePath("OUTSIDE.TXT");
    ASSERT_TRUE(QFile::link(target, marker()));
    platform::MarkerFile file;
    EXPECT_EQ(file.open(marker()), Opening::Failed);
    EXPECT_FALSE(QFileInfo::exists(target));
    // Nor one to an existing file, which keeps its content.
    writeFile(target, "keep");
    EXPECT_EQ(file.open(marker()), Opening::Failed);
    EXPECT_EQ(contents(target), QByteArray("keep"));
}

TEST_F(RunMarker, ALeftoverIsRemovedOnlyWhenNoStartHasIt) {
    const QString path = marker();
    using platform::LeftoverRemoval;
    // Left by a run that ended without a confirmed exit.
    writeFile(path, " \r\n");
    EXPECT_EQ(platform::removeLeftoverMarker(path), LeftoverRemoval::Removed);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(platform::removeLeftoverMarker(path), LeftoverRemoval::Removed) << "already gone";

    // Another start found the same leftover, deleted it first and now holds its own marker:
    // that one stays.
    static platform::MarkerFile held;
    Holder run([&] { return held.open(path) == Opening::Opened; }, [] { held.close(); });
    ASSERT_TRUE(run.held());
    EXPECT_EQ(platform::removeLeftoverMarker(path), LeftoverRemoval::InUse);
    EXPECT_TRUE(QFileInfo::exists(path));
    run.killNow();

    // Made by a start that has not locked it yet.
    EXPECT_EQ(platform::removeLeftoverMarker(path), LeftoverRemoval::InUse);
    EXPECT_TRUE(QFileInfo::exists(path));

    // A link in the marker's place is taken away, its target stays.
    QFile::remove(path);
    const QString target = dir_.filePath("OUTSIDE.TXT");
    writeFile(target, "keep");
    ASSERT_TRUE(QFile::link(target, path));
    EXPECT_EQ(platform::removeLeftoverMarker(path), LeftoverRemoval::Removed);
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(contents(target), QByteArray("keep"));
}

TEST_F(RunMarker, EachPupilsAccountTakesOverTheFilesOfTheRunBefore) {
    // Pupils with accounts of their own, one after the other on the same computer: each run
    // finds the marker and the result file that another account made, is not refused, and
    // appends its lines.
    if (::geteuid() != 0) GTEST_SKIP() << "acting as two accounts needs the superuser";
    using platform::LeftoverRemoval;
    using platform_test::Account;
    constexpr gid_t kPupils = 47000;
    const Account first{47001, 47001, {kPupils}};
    const Account second{47002, 47002, {kPupils}};
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    const struct {
        mode_t mode;
        gid_t group;
    } folders[] = {{02775, kPupils}, {0775, kPupils}, {0777, 0}, {01777, 0}};
    for (const auto& f : folders) {
        SCOPED_TRACE(QString("a folder %1").arg(f.mode, 0, 8).toStdString());
        const QString folder = dir_.filePath(QString::number(f.mode, 8));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QByteArray native = QFile::encodeName(folder);
        ASSERT_EQ(::chown(native.constData(), 0, f.group), 0);
        ASSERT_EQ(::chmod(native.constData(), f.mode), 0);
        const QString marker = folder + "/TAMRESKA.0AS";
        const QString result = folder + "/TAMRESKA01.CSV";
        // A run as the program makes it: the leftover marker of the run before is deleted or
        // taken over, the new one is held while the lines are appended, and the run ends through
        // the exit menu (the marker goes) or otherwise (its line stays).
        const auto run = [&](const Account& account, const QByteArray& line, bool exitMenu) {
            return platform_test::runAs(account, [&] {
                if (platform::fileLength(marker) == 0) return false;  // refused: a run going on
                if (platform::removeLeftoverMarker(marker) == LeftoverRemoval::InUse) return false;
                platform::MarkerFile held;
                if (held.open(marker) != Opening::Opened) return false;
                const bool written = platform::appendBytes(result, line);
                exitMenu ? held.closeAndRemove() : held.close();
                return written;
            });
        };
        EXPECT_TRUE(run(first, "first\r\n", false));
        EXPECT_TRUE(run(second, "second\r\n", true)) << "the second pupil's run";
        EXPECT_TRUE(run(first, "third\r\n", false)) << "the first pupil's account again";
        EXPECT_EQ(contents(result).toStdString(), "first\r\nsecond\r\nthird\r\n");
        EXPECT_EQ(contents(marker), QByteArray(" \r\n"));
    }
}

}  // namespace
