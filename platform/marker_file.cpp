#include "marker_file.h"

namespace platform {
MarkerFile::~MarkerFile() { close(); }
bool MarkerFile::open(const QString&) { return false; }
void MarkerFile::close() {}
}  // namespace platform
