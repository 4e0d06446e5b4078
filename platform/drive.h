// The drive of the current folder on Linux: the mounted file system that holds it, its mount
// point standing for the drive's root, and its type taken from the mount.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/services.h"

namespace platform {

// One line of /proc/self/mountinfo, the fields the drive probe needs.
struct MountEntry {
    QString mountPoint;  // octal escapes (\040 and the like) decoded
    QString fsType;      // "ext4", "fuse.sshfs", ...
    QString source;      // "/dev/sda1", "server:/export", "tmpfs", ...
    unsigned int major = 0;
    unsigned int minor = 0;
};

// Says whether the block device "major:minor" is removable (its own or its parent disk's
// /sys/class/block/<dev>/removable is 1). Called only for mounts with a block device source.
using RemovableLookup = std::function<bool(const MountEntry& entry)>;

// Decodes the octal escapes of a mountinfo path field ("\040" is a blank).
QString decodeMountPath(const QByteArray& field);

// Every readable line of a mountinfo text; malformed lines are skipped.
std::vector<MountEntry> parseMountInfo(const QByteArray& text);

// The mount whose mount point is the longest folder prefix of `canonicalPath`; none when no
// mount holds it.
std::optional<MountEntry> mountHolding(const std::vector<MountEntry>& mounts,
                                       const QString& canonicalPath);

// The drive type (DriveType) of one mount.
unsigned char driveTypeOf(const MountEntry& entry, const RemovableLookup& removable);

// The drive that holds `canonicalPath` according to the mountinfo text: the mount point as
// root and the type. An empty text or no matching mount gives kNoType and an empty root.
DriveInfo driveFromMountInfo(const QByteArray& mountInfo, const QString& canonicalPath,
                             const RemovableLookup& removable);

// Looks the device up under /sys/class/block (its own removable flag, else its parent disk's).
bool sysBlockRemovable(const MountEntry& entry);

// The drive of QDir::currentPath() from /proc/self/mountinfo.
class RealDriveProbe : public DriveProbe {
  public:
    DriveInfo currentDrive() override;
};

}  // namespace platform
