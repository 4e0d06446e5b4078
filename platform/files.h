// File access by real path, as the test window needs it.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace platform {

// A normal file exists there: a regular file (a link counts as its target), not a folder, and
// not hidden (a name beginning with ".").
bool normalFileExists(const QString& path);
// The file's length in bytes; -1 when it cannot be read.
qint64 fileLength(const QString& path);
// The last-change date and time (local); none when the file is missing or not a regular file.
std::optional<QDateTime> lastModified(const QString& path);
// Makes the file writable when it is read-only, then deletes it; false when it fails (a folder
// is never removed).
bool resetAttributesAndRemove(const QString& path);
// The whole file read while a lock keeps every other process from reading or writing it (a
// write lock; a read lock, which still keeps writers out, when the file is read-only). The lock
// is tried four times 100 ms apart; none when the file cannot be opened or locked, or when the
// path names a symbolic link or anything else that is not a regular file.
std::optional<QByteArray> readLocked(const QString& path);
// Appends the bytes (the file created when absent, writable for every account that may write
// its folder) and waits until they are on the disk. All or nothing: a try that fails is cut
// back to the file's length before it, so the file is byte for byte what it was. Retried three
// times 100 ms apart; false when it still fails. A symbolic link or anything else that is not a
// regular file is never written through.
bool appendBytes(const QString& path, const QByteArray& bytes);

}  // namespace platform
