// Whole-file locks shared by the platform's file functions (internal to the platform layer).
#pragma once

#include <chrono>

namespace platform {

// How often a failed open, lock or write is tried again, and the pause between the tries.
inline constexpr int kRetries = 3;
inline constexpr auto kRetryPause = std::chrono::milliseconds(100);

// Takes a whole-file lock of `type` (F_RDLCK or F_WRLCK) without waiting. An open-file
// description lock is used where the kernel has them: it belongs to this descriptor, so closing
// another descriptor of the same file does not drop it, and a second descriptor in the same
// process is refused like another process. Older kernels get a process lock. False when
// another holder keeps the lock.
bool lockWholeFile(int fd, short type);

}  // namespace platform
