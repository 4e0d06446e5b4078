#include "platform/file_lock.h"

#include <fcntl.h>

#include <cerrno>

namespace platform {

bool lockWholeFile(int fd, short type) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;  // to the end, however far the file grows
#ifdef F_OFD_SETLK
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
    if (errno != EINVAL) return false;
    fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
#endif
    return ::fcntl(fd, F_SETLK, &fl) == 0;
}

}  // namespace platform
