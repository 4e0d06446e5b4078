/*
 * Tests the drive probe against text in the kernel's mountinfo format. parseMountInfo splits that
 * text into MountEntry records. driveFromMountInfo picks the mount that holds a folder and
 * classifies it as fixed, RAM disk, network, CD-ROM or removable, asking a removable callback only
 * in some cases. decodeMountPath undoes the octal escapes in mount paths, and RealDriveProbe is
 * run once against the live machine.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "platform/drive.h"

namespace {

using platform::driveFromMountInfo;
using platform::MountEntry;

// A machine with a bit of everything; devices 8:x are on a disk the lookup calls removable
// when its name says so.
const QByteArray kMountInfo =
    "21 27 0:20 / /proc rw,relatime - proc proc rw\n"
    "27 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw,discard\n"
    "28 27 0:25 / /tmp rw,nosuid shared:5 - tmpfs tmpfs rw,size=4k\n"
    "29 27 0:26 / /srv/ram rw - ramfs none rw\n"
    "30 27 0:27 / /net/home rw,relatime shared:7 - nfs4 server:/export/home rw,vers=4.2\n"
    "31 27 0:28 / /net/box rw master:3 - fuse.sshfs pupil@box:/data rw,user_id=1000\n"
    "32 27 0:29 / /net/cloud rw - fuse.rclone gdrive: rw\n"
    "33 27 0:30 / /net/share rw - cifs //server/share rw\n"
    "34 27 11:0 / /media/cd ro - iso9660 /dev/sr0 ro\n"
    "35 27 11:1 / /media/dvd ro - udf /dev/sr1 ro\n"
    "36 27 8:17 / /media/pupil/STICK rw shared:9 master:2 - vfat /dev/sdb1 rw\n"
    "37 27 8:33 / /media/pupil/MY\\040STICK rw - exfat /dev/sdc1 rw\n"
    "38 27 0:31 / /var/lib/ctr rw - overlay overlay rw,lowerdir=/a\n"
    "39 27 0:32 / /data rw - btrfs /dev/sdd1 rw\n"
    "40 39 8:65 / /data/school rw - xfs /dev/sde1 rw\n"
    "41 27 0:33 / /mnt/9 rw - 9p hostshare rw\n"
    "42 27 0:34 / /mnt/fuse rw - fuse.localfs localfs rw\n";

// Answers true only for the two stick devices, sdb1 and sdc1.
bool removableByName(const MountEntry& entry) {
    return entry.source == QLatin1String("/dev/sdb1") || entry.source == QLatin1String("/dev/sdc1");
}

// In this table, tmpfs and ramfs are RAM disks. nfs4, cifs, 9p and the two FUSE network types are
// network drives. iso9660 and udf are CD-ROMs, and vfat or exfat on a device the callback accepts
// is removable. The rest are fixed. "\040" in a mount point decodes to the space in "MY STICK".
TEST(DriveProbe, TypeAndRootOfTheMountThatHoldsTheFolder) {
    struct Case {
        const char* folder;
        const char* root;
        unsigned char type;
    };
    const Case cases[] = {
        {"/home/pupil/test", "/", platform::kFixed},
        {"/", "/", platform::kFixed},
        {"/tmp/run", "/tmp", platform::kRamDisk},
        {"/srv/ram", "/srv/ram", platform::kRamDisk},
        {"/net/home/pupil", "/net/home", platform::kNetwork},
        {"/net/box/x", "/net/box", platform::kNetwork},
        {"/net/cloud", "/net/cloud", platform::kNetwork},
        {"/net/share/a/b", "/net/share", platform::kNetwork},
        {"/mnt/9/a", "/mnt/9", platform::kNetwork},
        {"/media/cd/TEST", "/media/cd", platform::kCdRom},
        {"/media/dvd", "/media/dvd", platform::kCdRom},
        {"/media/pupil/STICK/work", "/media/pupil/STICK", platform::kRemovable},
        {"/media/pupil/MY STICK/work", "/media/pupil/MY STICK", platform::kRemovable},
        {"/var/lib/ctr/x", "/var/lib/ctr", platform::kFixed},
        {"/mnt/fuse", "/mnt/fuse", platform::kFixed},
        // Longest prefix wins, and only at a folder boundary.
        {"/data/school/TEST", "/data/school", platform::kFixed},
        {"/data/schoolbag", "/data", platform::kFixed},
        {"/tmpfiles", "/", platform::kFixed},
        {"/media/pupil/STICKER", "/", platform::kFixed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const platform::DriveInfo drive =
            driveFromMountInfo(kMountInfo, QString::fromUtf8(c.folder), removableByName);
        EXPECT_EQ(drive.root, QString::fromUtf8(c.root));
        EXPECT_EQ(drive.type, c.type);
    }
}

// Empty text, text without a root mount, junk lines, and a line missing the " - " separator all
// give no type and an empty root. The separatorless line is dropped whole, so even "/" is not
// found.
TEST(DriveProbe, NoTypeWhenNoMountHoldsTheFolder) {
    const QByteArray noRoot = "30 27 0:27 / /net/home rw - nfs4 server:/export rw\n";
    const struct {
        QByteArray text;
        const char* folder;
    } cases[] = {
        {QByteArray(), "/home/pupil"},
        {noRoot, "/home/pupil"},
        {"garbage line\n\n   \n", "/home/pupil"},
        {"27 1 254:0 / / rw,relatime shared:1 ext4 /dev/vda rw\n", "/home"},  // no separator
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const platform::DriveInfo drive =
            driveFromMountInfo(c.text, QString::fromUtf8(c.folder), removableByName);
        EXPECT_EQ(drive.type, platform::kNoType);
        EXPECT_TRUE(drive.root.isEmpty());
    }
}

// Both lines mount /mnt/x. The later tmpfs line decides, so the result is RAM disk rather than
// ext4.
TEST(DriveProbe, LaterMountOnTheSamePointHidesTheEarlierOne) {
    const QByteArray text =
        "27 1 254:0 / / rw - ext4 /dev/vda rw\n"
        "50 27 8:17 / /mnt/x rw - ext4 /dev/sdb1 rw\n"
        "51 50 0:40 / /mnt/x rw - tmpfs tmpfs rw\n";
    EXPECT_EQ(driveFromMountInfo(text, "/mnt/x/a", removableByName).type, platform::kRamDisk);
}

// Each call to the lambda is counted, which shows when the removable lookup is consulted.
TEST(DriveProbe, RemovableLookupOnlyForBlockDevicesOfLocalFileSystems) {
    int calls = 0;
    auto everythingRemovable = [&calls](const MountEntry&) {
        ++calls;
        return true;
    };
    // A USB optical drive is still a CD-ROM; tmpfs and network shares have no block device.
    EXPECT_EQ(driveFromMountInfo(kMountInfo, "/media/cd", everythingRemovable).type,
              platform::kCdRom);
    EXPECT_EQ(driveFromMountInfo(kMountInfo, "/tmp", everythingRemovable).type, platform::kRamDisk);
    EXPECT_EQ(driveFromMountInfo(kMountInfo, "/net/home", everythingRemovable).type,
              platform::kNetwork);
    EXPECT_EQ(driveFromMountInfo(kMountInfo, "/var/lib/ctr", everythingRemovable).type,
              platform::kFixed);
    // No call has been made so far. The CD-ROM, tmpfs, network and overlay types are settled
    // without the lookup, and the overlay line names no device.
    EXPECT_EQ(calls, 0);
    // btrfs shows an anonymous device number but names its device.
    EXPECT_EQ(driveFromMountInfo(kMountInfo, "/data", everythingRemovable).type,
              platform::kRemovable);
    EXPECT_EQ(calls, 1);
}

// This line carries three optional tags before " - ", a root of "/sub" separate from the mount
// point, and a trailing "\r\n". The escapes \011, \134 and \012 decode to a tab, a backslash and a
// newline.
TEST(DriveProbe, ParsesFieldsAroundOptionalTags) {
    const std::vector<MountEntry> mounts = platform::parseMountInfo(
        "36 27 8:17 /sub /media/a\\011b\\134c\\012d rw shared:9 master:2 propagate_from:1 - "
        "vfat /dev/sdb1 rw\r\n");
    ASSERT_EQ(mounts.size(), 1u);
    EXPECT_EQ(mounts[0].mountPoint, QString::fromUtf8("/media/a\tb\\c\nd"));
    EXPECT_EQ(mounts[0].fsType, QLatin1String("vfat"));
    EXPECT_EQ(mounts[0].source, QLatin1String("/dev/sdb1"));
    EXPECT_EQ(mounts[0].major, 8u);
    EXPECT_EQ(mounts[0].minor, 17u);
}

// Consecutive byte escapes are joined and read as UTF-8, so a character spans two escapes.
TEST(DriveProbe, DecodesOctalEscapesAsUtf8Bytes) {
    EXPECT_EQ(platform::decodeMountPath("/media/\\320\\242\\320\\225\\320\\241\\320\\242"),
              QString::fromUtf8("/media/ТЕСТ"));
    // A backslash without three octal digits stays as it is.
    EXPECT_EQ(platform::decodeMountPath("/a\\09x\\1"), QString::fromUtf8("/a\\09x\\1"));
}

// Depends on the machine running the test, so it checks only that some mount holds the working
// folder and that its root is an absolute path.
TEST(DriveProbe, RealProbeFindsTheMountOfTheCurrentFolder) {
    platform::RealDriveProbe probe;
    const platform::DriveInfo drive = probe.currentDrive();
    ASSERT_NE(drive.type, platform::kNoType);
    EXPECT_TRUE(drive.root.startsWith(QLatin1Char('/')));
}

}  // namespace
