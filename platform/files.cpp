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
// else (a read-only file) a read lock, which still keeps every writer out.
int openLockedForRead(const QString& path) {
    const QByteArray native = nativePath(path);
    bool readOnly = false;
    int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
        readOnly = true;
    }
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    for (int attempt = 0;; ++attempt) {
        if (lockWholeFile(fd, readOnly ? F_RDLCK : F_WRLCK)) return fd;
        if (attempt == kRetries) break;
        std::this_thread::sleep_for(kRetryPause);
    }
    ::close(fd);
    return -1;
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
    qsizetype written = 0;  // kept across attempts, so a retry never writes a part twice
    for (int attempt = 0;; ++attempt) {
        const int fd = ::open(native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd >= 0) {
            while (written < bytes.size()) {
                const ssize_t n = ::write(fd, bytes.constData() + written,
                                          static_cast<size_t>(bytes.size() - written));
                if (n > 0) {
                    written += n;
                } else if (n < 0 && errno == EINTR) {
                    continue;
                } else {
                    break;
                }
            }
            const bool closed = ::close(fd) == 0 || errno == EINTR;
            if (written == bytes.size() && closed) return true;
        }
        if (attempt == kRetries) return false;
        std::this_thread::sleep_for(kRetryPause);
    }
}

}  // namespace platform
