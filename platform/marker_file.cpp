#include "platform/marker_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <thread>

#include "platform/file_lock.h"

namespace platform {
namespace {

// The one line of the marker: a blank, CR, LF. Held back until the file is closed.
constexpr char kLine[] = " \r\n";
constexpr size_t kLineLength = sizeof kLine - 1;

// Opens (creating) the file and takes the write lock; only then is it emptied, so a start that
// finds the marker held by another process leaves it as it is.
int openAndLock(const QByteArray& native) {
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    if (lockWholeFile(fd, F_WRLCK) && ::ftruncate(fd, 0) == 0) return fd;
    ::close(fd);
    return -1;
}

bool writeAll(int fd, const char* data, size_t length) {
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(fd, data + done, length - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

MarkerFile::~MarkerFile() {
    close();
}

bool MarkerFile::open(const QString& realPath) {
    close();
    if (realPath.isEmpty()) return false;
    const QByteArray native = QFile::encodeName(realPath);
    for (int attempt = 0;; ++attempt) {
        fd_ = openAndLock(native);
        if (fd_ >= 0) return true;
        if (attempt == kRetries) return false;
        std::this_thread::sleep_for(kRetryPause);
    }
}

void MarkerFile::close() {
    if (fd_ < 0) return;
    for (int attempt = 0;; ++attempt) {
        // A retry after a partial write starts over on an emptied file: the line is never
        // doubled.
        if (::lseek(fd_, 0, SEEK_SET) == 0 && ::ftruncate(fd_, 0) == 0 &&
            writeAll(fd_, kLine, kLineLength)) {
            break;
        }
        if (attempt == kRetries) break;
        std::this_thread::sleep_for(kRetryPause);
    }
    ::close(fd_);  // releases the lock
    fd_ = -1;
}

}  // namespace platform
