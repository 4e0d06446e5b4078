// The run marker: a file held open with a write lock for the whole run. Its one line
// (blank, CR, LF) stays in the buffer and reaches the disk only when the file is closed, so a
// running or killed run leaves it with length 0.
#pragma once

#include <QString>

namespace platform {

class MarkerFile {
  public:
    MarkerFile() = default;
    ~MarkerFile();
    MarkerFile(const MarkerFile&) = delete;
    MarkerFile& operator=(const MarkerFile&) = delete;

    // Creates the file (or empties it), takes a write lock and buffers the line. Opening and
    // locking are retried three times 100 ms apart; false when it still fails.
    bool open(const QString& realPath);
    // Writes the buffered line and closes the file; nothing when it is not open.
    void close();
    bool isOpen() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace platform
