#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/files.h"
#include "platform/marker_file.h"
#include "platform_test_util.h"

namespace {

using platform_test::contents;
using platform_test::writeFile;

class PlatformFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        writeFile(path("TEST.CFG"), "12345");
        writeFile(path(".HIDDEN.CFG"), "abc");
        ASSERT_TRUE(QDir(dir_.path()).mkdir("FOLDER.CFG"));
        ASSERT_TRUE(QFile::link(path("TEST.CFG"), path("LINK.CFG")));
    }
    QString path(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

TEST_F(PlatformFiles, ExistenceAndLengthOfNormalFilesOnly) {
    const struct {
        const char* name;
        bool exists;
        qint64 length;
    } cases[] = {
        {"TEST.CFG", true, 5},     {"LINK.CFG", true, 5},  // a link stands for its target
        {".HIDDEN.CFG", false, 3}, {"FOLDER.CFG", false, -1}, {"MISSING.CFG", false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::normalFileExists(path(c.name)), c.exists);
        EXPECT_EQ(platform::fileLength(path(c.name)), c.length);
    }
    EXPECT_FALSE(platform::normalFileExists(QString()));
    EXPECT_EQ(platform::fileLength(QString()), -1);
}

TEST_F(PlatformFiles, LastModifiedIsTheLocalChangeTime) {
    const QDateTime when(QDate(2025, 11, 3), QTime(7, 45, 12));
    {
        QFile file(path("TEST.CFG"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    const std::optional<QDateTime> got = platform::lastModified(path("TEST.CFG"));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, when);
    EXPECT_EQ(got->timeSpec(), Qt::LocalTime);
    EXPECT_FALSE(platform::lastModified(path("MISSING.CFG")).has_value());
    EXPECT_FALSE(platform::lastModified(path("FOLDER.CFG")).has_value());
}

TEST_F(PlatformFiles, AppendCreatesAndNeverTruncates) {
    const QString result = path("RESULT.CSV");
    EXPECT_TRUE(platform::appendBytes(result, "start\r\n"));
    EXPECT_TRUE(platform::appendBytes(result, QByteArray()));
    EXPECT_TRUE(platform::appendBytes(result, QByteArray("a\0b\r\n", 5)));
    EXPECT_EQ(contents(result), QByteArray("start\r\na\0b\r\n", 12));

    EXPECT_TRUE(platform::appendBytes(path("EMPTY.TXT"), QByteArray()));
    EXPECT_EQ(platform::fileLength(path("EMPTY.TXT")), 0);

    // A file that is bigger than one write still arrives whole after what was there.
    const QByteArray big(300000, 'x');
    EXPECT_TRUE(platform::appendBytes(result, big));
    EXPECT_EQ(platform::fileLength(result), 12 + big.size());
}

TEST_F(PlatformFiles, AppendFailsWhereNoFileCanBe) {
    EXPECT_FALSE(platform::appendBytes(path("FOLDER.CFG"), "x"));
    EXPECT_FALSE(platform::appendBytes(path("NO/SUCH/FOLDER.CSV"), "x"));
    EXPECT_FALSE(platform::appendBytes(QString(), "x"));
    EXPECT_TRUE(QFileInfo(path("FOLDER.CFG")).isDir());
}

TEST_F(PlatformFiles, AFailedAppendLeavesTheFileAsItWas) {
    // The disk fills up part way through the bytes: the file is byte for byte what it was, and
    // keeps its change time.
    const QByteArray before = "TAMRESKA,10\xe1, 5,\xc8\xe2\xe0\xed\r\n";
    const QDateTime changed(QDate(2025, 11, 3), QTime(7, 45, 12));
    const struct {
        const char* name;
        bool exists;
        qint64 room;  // bytes the file may grow by
    } cases[] = {
        {"half a line fits", true, 10},
        {"nothing fits", true, 0},
        {"a new file", false, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString result = path("RESULT.CSV");
        QFile::remove(result);
        if (c.exists) {
            writeFile(result, before);
            QFile file(result);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
        }
        const qint64 size = c.exists ? before.size() : 0;
        platform_test::Holder full([&] {
            platform_test::limitFileSize(static_cast<rlim_t>(size + c.room));
            return !platform::appendBytes(result, QByteArray(100, 'x') + "\r\n");
        });
        EXPECT_TRUE(full.held()) << "the append reported success";
        if (c.exists) {
            EXPECT_EQ(contents(result), before);
            EXPECT_EQ(platform::lastModified(result), changed);
        } else {
            EXPECT_FALSE(QFileInfo::exists(result)) << "a failed first append leaves no file";
        }
        // With room again, the next append starts on a line of its own.
        EXPECT_TRUE(platform::appendBytes(result, "next\r\n"));
        EXPECT_EQ(contents(result), (c.exists ? before : QByteArray()) + "next\r\n");
    }
}

TEST_F(PlatformFiles, AFileMadeInTheFolderIsWritableForEveryoneWhoMayWriteTheFolder) {
    // In a room where each pupil has an account, the next pupil's run appends to the result
    // file and reopens the marker that an earlier run made, whatever that run's umask was.
    struct UmaskGuard {
        mode_t old = ::umask(022);
        ~UmaskGuard() { ::umask(old); }
    } umask022;
    const struct {
        mode_t folder;
        mode_t given;  // rights the new file must have
        mode_t kept;   // rights it must not have
    } cases[] = {
        {02775, 0660, 0002},  // the pupils' group
        {0775, 0660, 0002},   // the same without the set-group-ID bit
        {0777, 0666, 0},      // every account
        {01777, 0666, 0},     // every account, sticky
        {0755, 0600, 0022},   // only the folder's owner writes there: nobody else gets the file
    };
    const struct {
        const char* what;
        std::function<bool(const QString&)> make;
    } makers[] = {
        {"result file", [](const QString& file) { return platform::appendBytes(file, "l\r\n"); }},
        {"run marker",
         [](const QString& file) {
             platform::MarkerFile marker;
             return marker.open(file) == platform::MarkerFile::Opening::Opened;
         }},
    };
    const auto octal = [](mode_t mode) { return QString::number(mode, 8).toStdString(); };
    for (const auto& c : cases) {
        const QString folder = path(QString::number(c.folder, 8));
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folder), 0);
        for (const auto& maker : makers) {
            SCOPED_TRACE(
                QString("%1 in a folder %2").arg(maker.what).arg(c.folder, 0, 8).toStdString());
            const QString file = folder + "/TAMRESKA01.CSV";
            QFile::remove(file);
            ASSERT_TRUE(maker.make(file));
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
            struct stat dir {};
            ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &dir), 0);
            EXPECT_EQ(octal(st.st_mode & c.given), octal(c.given));
            EXPECT_EQ(octal(st.st_mode & c.kept), octal(0));
            if (c.folder & S_IWGRP) {
                EXPECT_EQ(st.st_gid, dir.st_gid) << "the folder's group";
            }
        }
    }
    // A file that is already there keeps its own rights.
    const QString kept = path("777/KEPT.CSV");
    writeFile(kept, "x\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0600), 0);
    EXPECT_TRUE(platform::appendBytes(kept, "y\r\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &st), 0);
    EXPECT_EQ(octal(st.st_mode & 07777), "600");
}

TEST_F(PlatformFiles, LinksAndOtherNonRegularFilesAreNeverOpened) {
    // A link planted as the result file or the configuration must not redirect the write or the
    // read; a pipe must not hang the program.
    const QString elsewhere = path("FOLDER.CFG/ELSEWHERE.TXT");
    writeFile(elsewhere, "precious\n");
    ASSERT_TRUE(QFile::link(elsewhere, path("TAMRESKA01.CSV")));
    ASSERT_TRUE(QFile::link(path("FOLDER.CFG/MADE.TXT"), path("DANGLING.CSV")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("PIPE.CSV")).constData(), 0666), 0);

    for (const char* name : {"TAMRESKA01.CSV", "DANGLING.CSV", "PIPE.CSV", "LINK.CFG"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(platform::appendBytes(path(name), "line\r\n"));
        EXPECT_FALSE(platform::readLocked(path(name)).has_value());
    }
    EXPECT_EQ(contents(elsewhere), QByteArray("precious\n"));
    EXPECT_FALSE(QFileInfo::exists(path("FOLDER.CFG/MADE.TXT")));
    EXPECT_EQ(contents(path("TEST.CFG")), QByteArray("12345"));
    EXPECT_TRUE(QFileInfo(path("DANGLING.CSV")).isSymLink());
}

TEST_F(PlatformFiles, RemoveTakesReadOnlyFilesButNotFolders) {
    ASSERT_EQ(::chmod(QFile::encodeName(path("TEST.CFG")).constData(), 0444), 0);
    EXPECT_TRUE(platform::resetAttributesAndRemove(path("TEST.CFG")));
    EXPECT_FALSE(QFileInfo::exists(path("TEST.CFG")));

    EXPECT_TRUE(platform::resetAttributesAndRemove(path(".HIDDEN.CFG")));
    EXPECT_FALSE(platform::resetAttributesAndRemove(path("MISSING.CFG")));
    EXPECT_FALSE(platform::resetAttributesAndRemove(path("FOLDER.CFG")));
    EXPECT_TRUE(QFileInfo(path("FOLDER.CFG")).isDir());
}

TEST_F(PlatformFiles, ReadLockedReadsTheWholeFileAndLetsGo) {
    QByteArray big(200000, '\0');
    for (qsizetype i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    writeFile(path("BIG.CFG"), big);
    EXPECT_EQ(platform::readLocked(path("BIG.CFG")), big);
    EXPECT_EQ(platform::readLocked(path("TEST.CFG")), QByteArray("12345"));
    EXPECT_FALSE(platform::readLocked(path("MISSING.CFG")).has_value());
    EXPECT_FALSE(platform::readLocked(path("FOLDER.CFG")).has_value());

    // The lock went with the read: another holder gets the file at once.
    platform_test::Holder other([this] {
        platform::MarkerFile marker;
        return marker.open(path("TEST.CFG")) == platform::MarkerFile::Opening::Opened &&
               (marker.close(), true);
    });
    EXPECT_TRUE(other.held());
}

TEST_F(PlatformFiles, ReadLockedRefusedWhileAnotherProcessHoldsTheFile) {
    const QString cfg = path("TEST.CFG");
    platform_test::Holder other([&] {
        static platform::MarkerFile kept;  // lives as long as the child
        return kept.open(cfg) == platform::MarkerFile::Opening::Opened;
    });
    ASSERT_TRUE(other.held());
    EXPECT_FALSE(platform::readLocked(cfg).has_value());
    other.release();  // the child's marker is never closed: its lock goes with the process
    EXPECT_TRUE(platform::readLocked(cfg).has_value());
}

TEST_F(PlatformFiles, ReadLockedTakesAReadOnlyFile) {
    const QString cfg = path("TEST.CFG");
    ASSERT_EQ(::chmod(QFile::encodeName(cfg).constData(), 0444), 0);
    // Root may open any file for writing: the read-only path is taken by an ordinary user.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
        platform_test::Holder user([&] {
            return ::setgid(65534) == 0 && ::setuid(65534) == 0 &&
                   platform::readLocked(cfg) == QByteArray("12345");
        });
        EXPECT_TRUE(user.held());
    } else {
        EXPECT_EQ(platform::readLocked(cfg), QByteArray("12345"));
    }
}

}  // namespace
