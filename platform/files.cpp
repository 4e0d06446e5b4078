#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <thread>

#include "platform/file_lock.h"

namespace platform {
namespace {

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

bool statRegular(const QString& path, struct stat& st) {
    if (path.isEmpty()) return false;
    return ::stat(nativePath(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Opens the file and takes an exclusive lock: a write lock when it can be opened for writing,
// else (a read-only file) a read lock, which still keeps every writer out. A link or anything
// else that is not a regular file is not opened.
int openLockedForRead(const QString& path) {
    const QByteArray native = nativePath(path);
    bool readOnly = false;
    int fd = openRegularFile(native, O_RDWR);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        fd = openRegularFile(native, O_RDONLY);
        readOnly = true;
    }
    if (fd < 0) return -1;
    for (int attempt = 0;; ++attempt) {
        if (lockWholeFile(fd, readOnly ? F_RDLCK : F_WRLCK) == LockResult::Locked) return fd;
        if (attempt == kRetries) break;
        std::this_thread::sleep_for(kRetryPause);
    }
    ::close(fd);
    return -1;
}

// Takes the room for `length` bytes past `from` before they are written, without changing the
// file's length, so that a full disk or a quota shows before anything is written: where the file
// cannot be cut back (append-only), a part written would stay. A file system that takes no
// such reservation lets the write find out as before.
bool reserveRoom(int fd, off_t from, size_t length) {
    if (length == 0) return true;
    int result = -1;
    do {
        result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, from, static_cast<off_t>(length));
    } while (result != 0 && errno == EINTR);
    return result == 0 || (errno != ENOSPC && errno != EDQUOT && errno != EFBIG);
}

// One try of an append. Whatever fails (a full disk, a lost medium, a size limit), the file is
// put back as it was: cut back to its length before, with its old change time, or deleted when
// this try created it. A line is never left in part, and a failed write does not count as a
// change of the file for the minimum interval between runs. No lock is taken, so a teacher's
// spreadsheet that holds the file open does not stop the append. `cutBackTo` carries a length
// that an earlier try could not restore, to be restored before this one writes.
bool appendOnce(const QByteArray& native, const QByteArray& bytes, off_t& cutBackTo) {
    bool created = false;
    const int fd = openOrCreateRegularFile(native, O_WRONLY | O_APPEND, &created);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    if (cutBackTo >= 0 && st.st_size > cutBackTo) {
        if (::ftruncate(fd, cutBackTo) != 0) {
            ::close(fd);
            return false;
        }
        st.st_size = cutBackTo;
    }
    // The bytes must be on the disk before the append counts: a file system may report a full
    // disk or a lost write only when it writes back.
    bool done = reserveRoom(fd, st.st_size, static_cast<size_t>(bytes.size())) &&
                writeAll(fd, bytes.constData(), static_cast<size_t>(bytes.size())) &&
                (::fdatasync(fd) == 0 || errno == EINVAL);
    cutBackTo = -1;
    if (!done) {
        if (created && pathNamesFile(fd, native) && ::unlink(native.constData()) == 0) {
            // nothing of this try is left
        } else if (::ftruncate(fd, st.st_size) == 0) {
            const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
            ::futimens(fd, times);
            ::fdatasync(fd);
        } else {
            cutBackTo = st.st_size;
        }
    }
    ::close(fd);  // once the bytes are synced, a failing close must not make a retry add them twice
    return done;
}

}  // namespace

bool normalFileExists(const QString& path) {
    struct stat st {};
    if (!statRegular(path, st)) return false;
    return !QFileInfo(path).fileName().startsWith(QLatin1Char('.'));
}

qint64 fileLength(const QString& path) {
    struct stat st {};
    if (!statRegular(path, st)) return -1;
    return static_cast<qint64>(st.st_size);
}

std::optional<QDateTime> lastModified(const QString& path) {
    struct stat st {};
    if (!statRegular(path, st)) return std::nullopt;
    const qint64 ms = static_cast<qint64>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
}

bool resetAttributesAndRemove(const QString& path) {
    if (path.isEmpty()) return false;
    const QByteArray native = nativePath(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    if (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0) {
        ::chmod(native.constData(), (st.st_mode & 07777) | S_IWUSR);  // best effort
    }
    return ::unlink(native.constData()) == 0;
}

std::optional<QByteArray> readLocked(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    const int fd = openLockedForRead(path);
    if (fd < 0) return std::nullopt;
    QByteArray data;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            data.append(buffer, static_cast<qsizetype>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);  // releases the lock
    return data;
}

bool appendBytes(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return false;
    const QByteArray native = nativePath(path);
    off_t cutBackTo = -1;
    for (int attempt = 0;; ++attempt) {
        if (appendOnce(native, bytes, cutBackTo)) return true;
        if (attempt == kRetries) return false;
        std::this_thread::sleep_for(kRetryPause);
    }
}

}  // namespace platform
