// Whole-file locks and safe opening shared by the platform's file functions (internal to the
// platform layer).
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <chrono>

namespace platform {

// How often a failed open, lock or write is tried again, and the pause between the tries.
inline constexpr int kRetries = 3;
inline constexpr auto kRetryPause = std::chrono::milliseconds(100);

enum class LockResult {
    Locked,
    Held,    // another holder keeps the lock
    Failed,  // the lock could not be taken for another reason
};

// Takes a whole-file lock of `type` (F_RDLCK or F_WRLCK) without waiting. An open-file
// description lock is used where the kernel has them: it belongs to this descriptor, so closing
// another descriptor of the same file does not drop it, and a second descriptor in the same
// process is refused like another process. Older kernels get a process lock.
LockResult lockWholeFile(int fd, short type);

// Opens a regular file with `flags` (O_RDONLY, O_WRONLY or O_RDWR, with O_CREAT, O_APPEND as
// wanted) without following a symbolic link in the last part of the path and without blocking on
// a pipe or device. Anything that is not a regular file is refused (-1, errno ELOOP for a link,
// EINVAL for any other kind), so a file planted in the folder cannot redirect a write elsewhere.
int openRegularFile(const QByteArray& nativePath, int flags, mode_t mode = 0666);

// Opens a regular file for writing as openRegularFile does (`flags` without O_CREAT), creating
// it when it is missing; `created`, when given, tells whether this call made it. An existing
// file is opened without O_CREAT: in a sticky folder the kernel may refuse O_CREAT on another
// account's file even when its rights allow the write (fs.protected_regular). A file made here
// is writable for every account that may write its folder, whatever the umask: read and write
// for the group when the folder is writable for its group (the file then takes the folder's
// group where this account may give it), for everyone when the folder is writable for everyone.
int openOrCreateRegularFile(const QByteArray& nativePath, int flags, bool* created = nullptr);

// Writes all `length` bytes, going on after a short write or an interrupted call; false on any
// other failure (a full disk, a lost medium).
bool writeAll(int fd, const char* data, size_t length);

// The descriptor's file is still the one the path names (not removed or replaced since it was
// opened).
bool pathNamesFile(int fd, const QByteArray& nativePath);

}  // namespace platform
