// The drive check and the run marker: the warning, the file-status test, and the marker's
// states at start-up on and off a fixed disk.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "window_fixture.h"

namespace {

using wtest::WindowFixture;

const QString kMarker = QStringLiteral("TAMRESKA.0AS");

class DriveMarkerTest : public WindowFixture {};

TEST_F(DriveMarkerTest, WarningOffAFixedDiskOnlyWarns) {
    for (unsigned char type : {platform::kNoType, platform::kRemovable, platform::kNetwork,
                               platform::kCdRom, platform::kRamDisk}) {
        SCOPED_TRACE(int(type));
        destroyWindow();
        fakes.messages.shown.clear();
        setDriveType(type);
        writeValidConfig();
        ASSERT_TRUE(load());
        EXPECT_EQ(win().currentDriveType(), type);
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        const platform::MessageRequest& box = fakes.messages.shown[0];
        EXPECT_EQ(box.text, wtest::driveWarningText());
        EXPECT_EQ(box.title, QString()) << "the application's own name";
        EXPECT_EQ(box.buttons, platform::Buttons::Ok);
        EXPECT_EQ(box.icon, platform::Icon::None);
    }
}

TEST_F(DriveMarkerTest, ReportFileStatusFindsOnlyFiles) {
    writeValidConfig();
    ASSERT_TRUE(load());
    writeTestFile(QStringLiteral("A.TXT"), "x");
    ASSERT_TRUE(QDir(driveRoot()).mkpath(QStringLiteral("TEST/DIR")));
    EXPECT_EQ(win().ReportFileStatus(QStringLiteral("\\TEST\\A.TXT")), 0);
    EXPECT_EQ(win().ReportFileStatus(QStringLiteral("\\TEST\\B.TXT")), 1);
    EXPECT_EQ(win().ReportFileStatus(QStringLiteral("\\TEST\\DIR")), 1);
    EXPECT_EQ(win().realPath(QStringLiteral("\\TEST\\A.TXT")), testPath(QStringLiteral("A.TXT")));
}

TEST_F(DriveMarkerTest, ProgramPathsMapBelowTheDrivesRoot) {
    fakes.drive.root = QStringLiteral("/");  // a drive mounted at the root of the file system
    EXPECT_FALSE(load());                    // no configuration there
    EXPECT_EQ(win().realPath(QStringLiteral("\\TEST\\TAMRESKA.CFG")),
              QStringLiteral("/TEST/TAMRESKA.CFG"));
    EXPECT_EQ(win().driveRoot(), QStringLiteral("/"));
}

struct MarkerCase {
    const char* name;
    unsigned char driveType;
    int sizeBefore;  // -1: no marker
    bool starts;
    int sizeAfterLoad;    // -1: no marker
    int sizeAfterTheEnd;  // once the window is gone (the process ended)
};

void PrintTo(const MarkerCase& c, std::ostream* os) {
    *os << c.name;
}

class MarkerTest : public WindowFixture, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerTest, MarkerFollowsItsStateTable) {
    const MarkerCase& c = GetParam();
    setDriveType(c.driveType);
    writeValidConfig();
    if (c.sizeBefore >= 0) writeTestFile(kMarker, QByteArray(c.sizeBefore, ' '));

    EXPECT_EQ(load(), c.starts);
    EXPECT_EQ(testFileSize(kMarker), c.sizeAfterLoad);
    if (!c.starts) {
        EXPECT_EQ(fakes.messages.shown.back().text.left(8), QStringLiteral("Opitwate"));
    }
    destroyWindow();
    EXPECT_EQ(testFileSize(kMarker), c.sizeAfterTheEnd);
}

INSTANTIATE_TEST_SUITE_P(
    States, MarkerTest,
    ::testing::Values(MarkerCase{"AbsentIsCreatedAndHeld", platform::kFixed, -1, true, 0, 3},
                      MarkerCase{"EmptyStopsAndStays", platform::kFixed, 0, false, 0, 0},
                      MarkerCase{"LeftOverIsReplaced", platform::kFixed, 3, true, 0, 3},
                      MarkerCase{"NoneCreatedOffAFixedDisk", platform::kRemovable, -1, true, -1,
                                 -1},
                      MarkerCase{"LeftOverStaysOffAFixedDisk", platform::kRemovable, 3, true, 3, 3},
                      MarkerCase{"EmptyStopsOffAFixedDiskToo", platform::kNetwork, 0, false, 0, 0}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

TEST_F(DriveMarkerTest, ASecondStartDuringARunIsRefused) {
    writeValidConfig();
    ASSERT_TRUE(load());
    ASSERT_EQ(testFileSize(kMarker), 0);

    // A second window on the same drive while the first one holds the marker.
    fakes::FakeServices second;
    second.drive.root = driveRoot();
    window::Test_Nach other(second.services(), content::Bank::builtIn());
    EXPECT_THROW(other.Form_Load(), platform::ProgramEnded);
    ASSERT_FALSE(second.messages.shown.empty());
    EXPECT_TRUE(second.messages.shown.back().text.startsWith(QStringLiteral("Opitwate")));
    EXPECT_TRUE(second.end.ended);
    EXPECT_EQ(testFileSize(kMarker), 0) << "the running start keeps its marker";
}

// Another process that holds the marker locked, as a program does while it writes the marker's
// line at its end or takes away a leftover it found; the lock goes when the object is destroyed.
class OtherProgram {
  public:
    OtherProgram(const QString& path, const QByteArray& content) {
        const std::string native = QFile::encodeName(path).toStdString();
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(go_) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {  // only system calls from here on: the test process has threads
            ::close(ready[0]);
            ::close(go_[1]);
            const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            struct flock fl {};
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            const bool held = fd >= 0 &&
                              ::write(fd, content.constData(), size_t(content.size())) ==
                                  ssize_t(content.size()) &&
                              ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
            const char answer = held ? 'y' : 'n';
            (void)!::write(ready[1], &answer, 1);
            char ignored;
            (void)!::read(go_[0], &ignored, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(go_[0]);
        char answer = 'n';
        held_ = pid_ > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~OtherProgram() {
        ::close(go_[1]);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    bool held() const { return held_; }

  private:
    pid_t pid_ = -1;
    int go_[2] = {-1, -1};
    bool held_ = false;
};

TEST_F(DriveMarkerTest, AMarkerAnotherProgramHoldsIsARunGoingOn) {
    // A marker with its line, held by a program that is still running: message 10, and the
    // marker is left to its holder.
    writeValidConfig();
    OtherProgram other(testPath(kMarker), " \r\n");
    ASSERT_TRUE(other.held());
    EXPECT_FALSE(load());
    EXPECT_EQ(testFileSize(kMarker), 3);
    ASSERT_FALSE(fakes.messages.shown.empty());
    EXPECT_EQ(fakes.messages.shown.back().text.left(8), QStringLiteral("Opitwate"));
    EXPECT_NE(endStatus(), 0);
}

TEST_F(DriveMarkerTest, ALinkInTheMarkersPlaceMakesNoFileOutsideTheFolder) {
    const QString target = driveRoot() + QStringLiteral("/OUTSIDE.0AS");
    ASSERT_TRUE(QFile::link(target, testPath(kMarker)));
    writeValidConfig();
    EXPECT_TRUE(load());  // as with any marker that cannot be made: the run goes on
    EXPECT_TRUE(fakes.messages.shown.empty());
    destroyWindow();
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(QFileInfo(testPath(kMarker)).isSymLink());
}

TEST_F(DriveMarkerTest, RunGoesOnWhenTheMarkerCannotBeCreated) {
    // A folder in the marker's place: it is no marker, and none can be created there.
    ASSERT_TRUE(QDir(driveRoot()).mkpath(QStringLiteral("TEST/TAMRESKA.0AS")));
    writeValidConfig();
    EXPECT_TRUE(load());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

}  // namespace
