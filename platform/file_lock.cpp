/*
 * Implements the platform layer's low-level file helpers: non-waiting whole-file locks, opening
 * that refuses links and non-regular files, create-or-open with rights copied from the folder, a
 * check that a path still names an open descriptor's file, and a loop that writes a buffer
 * completely. openOrCreateRegularFile builds on openRegularFile and calls shareLikeFolder only for
 * a file it created itself.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// Gives a file just made the rights its folder gives (only adds rights; best effort).
void shareLikeFolder(int fd, const QByteArray& nativePath) {
    // The folder is the text before the last slash: "a/b" gives "a", "/b" gives "/", and a bare
    // "b" gives ".".
    const qsizetype slash = nativePath.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : nativePath.left(slash);
    struct stat dir {};
    struct stat file {};
    if (::stat(folder.constData(), &dir) != 0 || ::fstat(fd, &file) != 0) return;
    mode_t wanted = 0;
    if (dir.st_mode & S_IWGRP) {
        wanted |= S_IRGRP | S_IWGRP;
        // Outside a set-group-ID folder the file has this account's own group.
        if (file.st_gid != dir.st_gid) (void)!::fchown(fd, static_cast<uid_t>(-1), dir.st_gid);
    }
    if (dir.st_mode & S_IWOTH) wanted |= S_IROTH | S_IWOTH;
    const mode_t mode = file.st_mode & 07777;
    // Only missing bits are added: a 0644 file in a 0775 folder becomes 0664, and no call is made
    // when nothing is missing.
    if ((mode & wanted) != wanted) ::fchmod(fd, mode | wanted);
}

}  // namespace

LockResult lockWholeFile(int fd, short type) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;  // to the end, however far the file grows
    int result = -1;
#ifdef F_OFD_SETLK
    result = ::fcntl(fd, F_OFD_SETLK, &fl);
    // EINVAL means the kernel lacks open-file description locks; the struct is rebuilt so the
    // process lock also covers the whole file.
    if (result != 0 && errno == EINVAL) {
        fl = {};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        result = ::fcntl(fd, F_SETLK, &fl);
    }
#else
    result = ::fcntl(fd, F_SETLK, &fl);
#endif
    if (result == 0) return LockResult::Locked;
    // EAGAIN and EACCES both mean a conflicting lock is held.
    return (errno == EAGAIN || errno == EACCES) ? LockResult::Held : LockResult::Failed;
}

int openRegularFile(const QByteArray& nativePath, int flags, mode_t mode) {
    if (nativePath.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    const int fd = ::open(nativePath.constData(),
                          flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status != -1) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

int openOrCreateRegularFile(const QByteArray& nativePath, int flags, bool* created) {
    if (created) *created = false;
    // Another account may delete or make the file between the two opens: a few rounds.
    for (int round = 0;; ++round) {
        int fd = openRegularFile(nativePath, flags);
        // Only a missing file leads to creation; any other error is returned as it is.
        if (fd >= 0 || errno != ENOENT) return fd;
        fd = openRegularFile(nativePath, flags | O_CREAT | O_EXCL);
        if (fd >= 0) {
            if (created) *created = true;
            shareLikeFolder(fd, nativePath);
            return fd;
        }
        // EEXIST means another account created the file after the first open failed, so the next
        // round opens it; there are kRetries + 1 rounds at most.
        if (errno != EEXIST || round == kRetries) return -1;
    }
}

bool pathNamesFile(int fd, const QByteArray& nativePath) {
    struct stat held {};
    struct stat named {};
    // lstat, so a link now at the path never matches the held file.
    return ::fstat(fd, &held) == 0 && ::lstat(nativePath.constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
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

}  // namespace platform
