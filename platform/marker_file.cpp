#include "platform/marker_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <thread>

#include "platform/file_lock.h"
#include "platform/files.h"

namespace platform {
namespace {

// The one line of the marker: a blank, CR, LF. Held back until the file is closed.
constexpr char kLine[] = " \r\n";
constexpr size_t kLineLength = sizeof kLine - 1;

// Opens (creating) the file and takes the write lock; only then is it emptied, so a start that
// finds the marker held by another process leaves it as it is. A file that another start deleted
// between the opening and the locking is no marker: that try fails.
MarkerFile::Opening openAndLock(const QByteArray& native, int& fd) {
    fd = openOrCreateRegularFile(native, O_WRONLY);
    if (fd < 0) return MarkerFile::Opening::Failed;
    const LockResult lock = lockWholeFile(fd, F_WRLCK);
    if (lock == LockResult::Locked && pathNamesFile(fd, native) && ::ftruncate(fd, 0) == 0) {
        return MarkerFile::Opening::Opened;
    }
    ::close(fd);
    fd = -1;
    return lock == LockResult::Held ? MarkerFile::Opening::InUse : MarkerFile::Opening::Failed;
}

}  // namespace

MarkerFile::~MarkerFile() {
    close();
}

MarkerFile::Opening MarkerFile::open(const QString& realPath) {
    close();
    if (realPath.isEmpty()) return Opening::Failed;
    const QByteArray native = QFile::encodeName(realPath);
    for (int attempt = 0;; ++attempt) {
        const Opening result = openAndLock(native, fd_);
        if (result == Opening::Opened) native_ = native;
        if (result != Opening::Failed || attempt == kRetries) return result;
        std::this_thread::sleep_for(kRetryPause);
    }
}

bool MarkerFile::writeLine() {
    for (int attempt = 0;; ++attempt) {
        // A retry after a partial write starts over on an emptied file: the line is never
        // doubled.
        if (::lseek(fd_, 0, SEEK_SET) == 0 && ::ftruncate(fd_, 0) == 0 &&
            writeAll(fd_, kLine, kLineLength)) {
            return true;
        }
        if (attempt == kRetries) return false;
        std::this_thread::sleep_for(kRetryPause);
    }
}

void MarkerFile::removeHeld() {
    // Only while the path still names this file: never another start's marker.
    if (pathNamesFile(fd_, native_)) ::unlink(native_.constData());
}

void MarkerFile::release() {
    ::close(fd_);  // releases the lock
    fd_ = -1;
    native_.clear();
}

void MarkerFile::close() {
    if (fd_ < 0) return;
    if (!writeLine()) removeHeld();
    release();
}

void MarkerFile::closeAndRemove() {
    if (fd_ < 0) return;
    writeLine();
    removeHeld();
    release();
}

LeftoverRemoval removeLeftoverMarker(const QString& realPath) {
    if (realPath.isEmpty()) return LeftoverRemoval::Failed;
    const QByteArray native = QFile::encodeName(realPath);
    const int fd = openRegularFile(native, O_WRONLY);
    if (fd < 0) {
        if (errno == ENOENT) return LeftoverRemoval::Removed;
        return resetAttributesAndRemove(realPath) ? LeftoverRemoval::Removed
                                                  : LeftoverRemoval::Failed;
    }
    LeftoverRemoval result = LeftoverRemoval::Failed;
    struct stat st {};
    const LockResult lock = lockWholeFile(fd, F_WRLCK);
    if (lock == LockResult::Held) {
        result = LeftoverRemoval::InUse;
    } else if (lock == LockResult::Locked) {
        if (!pathNamesFile(fd, native)) {
            result = LeftoverRemoval::Removed;  // another start deleted it first
        } else if (::fstat(fd, &st) == 0 && st.st_size == 0) {
            result = LeftoverRemoval::InUse;  // a start has just made it and is about to lock it
        } else if (::unlink(native.constData()) == 0) {
            result = LeftoverRemoval::Removed;
        }
    }
    ::close(fd);
    return result;
}

}  // namespace platform
