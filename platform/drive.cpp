/*
 * Finds the mount that holds the current folder and classes it as network, CD-ROM, RAM disk,
 * removable or fixed. RealDriveProbe::currentDrive reads /proc/self/mountinfo; parseMountInfo
 * turns its lines into entries with escaped characters decoded; mountHolding picks the deepest
 * mount point covering the path; driveTypeOf classes that entry by file-system type. Removability
 * is asked of a lookup, sysBlockRemovable in real use, which reads the removable flags under /sys.
 * The parsing and classing take their text and lookup as arguments, so they also work on given
 * data.
 */
#include "platform/drive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace platform {
namespace {

bool isOctal(char c) {
    return c >= '0' && c <= '7';
}

// Network file systems, plain and as FUSE subtypes ("fuse.<name>").
const QSet<QString>& networkTypes() {
    static const QSet<QString> types = {
        QStringLiteral("nfs"),       QStringLiteral("nfs4"),    QStringLiteral("cifs"),
        QStringLiteral("smb3"),      QStringLiteral("smbfs"),   QStringLiteral("sshfs"),
        QStringLiteral("9p"),        QStringLiteral("afs"),     QStringLiteral("ceph"),
        QStringLiteral("glusterfs"), QStringLiteral("ncpfs"),   QStringLiteral("coda"),
        QStringLiteral("davfs"),     QStringLiteral("lustre"),  QStringLiteral("beegfs"),
        QStringLiteral("rclone"),    QStringLiteral("s3fs"),    QStringLiteral("gcsfuse"),
        QStringLiteral("curlftpfs"), QStringLiteral("juicefs"), QStringLiteral("cephfs"),
        QStringLiteral("moosefs"),   QStringLiteral("mfs"),     QStringLiteral("goofys"),
        QStringLiteral("ftpfs"),     QStringLiteral("webdav"),  QStringLiteral("httpfs"),
    };
    return types;
}

bool isNetworkType(const QString& fsType) {
    // Checked on the already lowercased type; "fuse.sshfs" is stripped to "sshfs" and counts as
    // network, while "fuse.ntfs" does not.
    if (networkTypes().contains(fsType)) return true;
    static const QString fusePrefix = QStringLiteral("fuse.");
    if (fsType.startsWith(fusePrefix)) {
        return networkTypes().contains(fsType.mid(fusePrefix.size()));
    }
    return false;
}

// The path lies on or under the mount point.
bool holds(const QString& mountPoint, const QString& path) {
    // Root needs its own case: for "/home" the character after the "/" prefix is 'h', so the
    // general test below would refuse it.
    if (mountPoint == QLatin1String("/")) return path.startsWith(QLatin1Char('/'));
    // The next character must be '/' or the path must end, so "/media/usb" does not hold
    // "/media/usb2".
    if (!path.startsWith(mountPoint)) return false;
    return path.size() == mountPoint.size() || path.at(mountPoint.size()) == QLatin1Char('/');
}

bool readFlag(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // A missing or unreadable file counts as not removable; trimming drops the newline so "1\n"
    // matches.
    return file.read(8).trimmed() == "1";
}

// The removable flag of a device folder in /sys, else of its parent disk (a partition has no
// flag of its own).
bool removableAt(const QString& deviceFolder) {
    const QFileInfo folder(deviceFolder);
    if (!folder.exists()) return false;
    // Resolves the /sys link to the real device folder, so its parent folder is the disk, e.g.
    // .../sda/sda1 falls back to .../sda/removable.
    const QString real = folder.canonicalFilePath();
    if (real.isEmpty()) return false;
    const QString own = real + QStringLiteral("/removable");
    if (QFileInfo::exists(own)) return readFlag(own);
    return readFlag(QFileInfo(real).path() + QStringLiteral("/removable"));
}

}  // namespace

QString decodeMountPath(const QByteArray& field) {
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        // Only a backslash followed by three octal digits is decoded; any other backslash is
        // copied as it is.
        if (c == '\\' && i + 3 < field.size() && isOctal(field.at(i + 1)) &&
            isOctal(field.at(i + 2)) && isOctal(field.at(i + 3))) {
            // Mountinfo writes a space as \040: 0*64 + 4*8 + 0 = 32. Values up to octal 777 are
            // masked to one byte.
            const int value = (field.at(i + 1) - '0') * 64 + (field.at(i + 2) - '0') * 8 +
                              (field.at(i + 3) - '0');
            out.append(static_cast<char>(value & 0xFF));
            i += 3;
        } else {
            out.append(c);
        }
    }
    return QString::fromUtf8(out);
}

std::vector<MountEntry> parseMountInfo(const QByteArray& text) {
    std::vector<MountEntry> mounts;
    for (const QByteArray& line : text.split('\n')) {
        // Runs of whitespace collapse to one space, so fields split cleanly; a blank line gives
        // too few fields and is skipped.
        const QList<QByteArray> fields = line.simplified().split(' ');
        // id parent major:minor root mount-point options [optional...] - type source super
        const qsizetype dash = fields.indexOf("-", 6);
        if (fields.size() < 6 || dash < 0 || dash + 1 >= fields.size()) continue;
        MountEntry entry;
        const QList<QByteArray> device = fields.at(2).split(':');
        if (device.size() == 2) {
            // "8:1" gives major 8, minor 1; an unreadable number or a malformed field leaves 0.
            entry.major = device.at(0).toUInt();
            entry.minor = device.at(1).toUInt();
        }
        entry.mountPoint = decodeMountPath(fields.at(4));
        entry.fsType = decodeMountPath(fields.at(dash + 1));
        if (dash + 2 < fields.size()) entry.source = decodeMountPath(fields.at(dash + 2));
        if (!entry.mountPoint.startsWith(QLatin1Char('/')) || entry.fsType.isEmpty()) continue;
        mounts.push_back(entry);
    }
    return mounts;
}

std::optional<MountEntry> mountHolding(const std::vector<MountEntry>& mounts,
                                       const QString& canonicalPath) {
    std::optional<MountEntry> best;
    // The longest holding mount point wins: for /home/u with mounts "/" and "/home", "/home" is
    // chosen.
    for (const MountEntry& entry : mounts) {
        if (!holds(entry.mountPoint, canonicalPath)) continue;
        // Equal length: a later mount on the same point hides the earlier one.
        if (!best || entry.mountPoint.size() >= best->mountPoint.size()) best = entry;
    }
    return best;
}

unsigned char driveTypeOf(const MountEntry& entry, const RemovableLookup& removable) {
    const QString type = entry.fsType.toLower();
    // Network types are tested first, so a FUSE network mount is never asked about removability.
    if (isNetworkType(type)) return kNetwork;
    if (type == QLatin1String("iso9660") || type == QLatin1String("udf")) return kCdRom;
    if (type == QLatin1String("tmpfs") || type == QLatin1String("ramfs")) return kRamDisk;
    // Only a block device, named by a /dev source or a nonzero major, is asked; with no lookup
    // given it counts as fixed.
    const bool blockDevice = entry.source.startsWith(QLatin1String("/dev/")) || entry.major != 0;
    if (blockDevice && removable && removable(entry)) return kRemovable;
    return kFixed;
}

DriveInfo driveFromMountInfo(const QByteArray& mountInfo, const QString& canonicalPath,
                             const RemovableLookup& removable) {
    const std::optional<MountEntry> mount = mountHolding(parseMountInfo(mountInfo), canonicalPath);
    // No mount holds the path: an empty mount point with kNoType.
    if (!mount) return {QString(), kNoType};
    return {mount->mountPoint, driveTypeOf(*mount, removable)};
}

bool sysBlockRemovable(const MountEntry& entry) {
    // The device number names the device whatever its /dev name ("/dev/root", mapper links).
    if (entry.major != 0) {
        const QString byNumber =
            QStringLiteral("/sys/dev/block/%1:%2").arg(entry.major).arg(entry.minor);
        // A missing number folder falls through to the device name below.
        if (QFileInfo::exists(byNumber)) return removableAt(byNumber);
    }
    // File systems with anonymous device numbers (btrfs) still name their device.
    if (entry.source.startsWith(QLatin1String("/dev/"))) {
        // Resolves links such as /dev/disk/by-... to the kernel device name; if that fails, the
        // source's own last part is used.
        QString device = QFileInfo(entry.source).canonicalFilePath();
        if (device.isEmpty()) device = entry.source;
        return removableAt(QStringLiteral("/sys/class/block/") + QFileInfo(device).fileName());
    }
    return false;
}

DriveInfo RealDriveProbe::currentDrive() {
    // The canonical path resolves symlinks, so the mount found is the one actually holding the
    // folder.
    QString current = QDir::current().canonicalPath();
    if (current.isEmpty()) current = QDir::currentPath();
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    // /proc files report no size: read until the end.
    if (!file.open(QIODevice::ReadOnly)) return {QString(), kNoType};
    return driveFromMountInfo(file.readAll(), current, sysBlockRemovable);
}

}  // namespace platform
