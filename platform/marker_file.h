// The run marker: a file held open with a write lock for the whole run. Its one line
// (blank, CR, LF) stays in the buffer and reaches the disk only when the file is closed, so a
// running or killed run leaves it with length 0.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

class MarkerFile {
  public:
    enum class Opening {
        Opened,
        InUse,   // another running start holds the marker
        Failed,  // no marker could be made there (after the retries)
    };

    MarkerFile() = default;
    ~MarkerFile();
    MarkerFile(const MarkerFile&) = delete;
    MarkerFile& operator=(const MarkerFile&) = delete;

    // Creates the file (writable for every account that may write its folder) or empties the
    // one there, takes a write lock and buffers the line. A lock held by another process is
    // InUse at once; any other failure is retried three times 100 ms apart.
    // A symbolic link or anything else that is not a regular file is never opened (Failed).
    Opening open(const QString& realPath);
    // Writes the buffered line and closes the file; nothing when it is not open. When the line
    // cannot be written, the marker is deleted instead: an empty one would refuse every later
    // start.
    void close();
    // Writes the line, deletes the file while it is still locked, then closes it. When the
    // deletion fails the line is there, so the next start removes the file.
    void closeAndRemove();
    bool isOpen() const { return fd_ >= 0; }

  private:
    bool writeLine();
    void removeHeld();
    void release();

    int fd_ = -1;
    QByteArray native_;
};

enum class LeftoverRemoval {
    Removed,  // deleted, or already gone
    InUse,    // another start holds it, or has just created it
    Failed,
};

// Deletes a marker left by an earlier run, unless another start holds it or has just made it
// (it is empty): the check is made under the marker's own lock, so two starts that both found a
// leftover cannot delete each other's new marker. A read-only file or a symbolic link, which no
// start can hold, is deleted as it is.
LeftoverRemoval removeLeftoverMarker(const QString& realPath);

}  // namespace platform
