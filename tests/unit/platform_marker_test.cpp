#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/files.h"
#include "platform/marker_file.h"
#include "platform_test_util.h"

namespace {

using platform_test::contents;
using platform_test::Holder;
using platform_test::writeFile;

class RunMarker : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString marker() const { return dir_.filePath("TAMRESKA.0AS"); }

    QTemporaryDir dir_;
};

TEST_F(RunMarker, EmptyWhileOpenOneLineOnceClosed) {
    platform::MarkerFile file;
    ASSERT_TRUE(file.open(marker()));
    EXPECT_TRUE(file.isOpen());
    EXPECT_TRUE(platform::normalFileExists(marker()));
    EXPECT_EQ(platform::fileLength(marker()), 0);
    file.close();
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(contents(marker()), QByteArray(" \r\n"));
    file.close();  // a second close changes nothing
    EXPECT_EQ(contents(marker()), QByteArray(" \r\n"));
}

TEST_F(RunMarker, OpeningEmptiesALeftoverAndTheDestructorCloses) {
    writeFile(marker(), "left by an earlier run\r\n");
    {
        platform::MarkerFile file;
        ASSERT_TRUE(file.open(marker()));
        EXPECT_EQ(platform::fileLength(marker()), 0);
    }
    EXPECT_EQ(contents(marker()), QByteArray(" \r\n"));
}

TEST_F(RunMarker, OpenFailsWhereNoFileCanBe) {
    platform::MarkerFile file;
    EXPECT_FALSE(file.open(dir_.filePath("NO/SUCH/TAMRESKA.0AS")));
    EXPECT_FALSE(file.open(dir_.path()));
    EXPECT_FALSE(file.isOpen());
}

TEST_F(RunMarker, SecondStartWhileARunHoldsItIsRefusedAndLeavesItAlone) {
    const QString path = marker();
    static platform::MarkerFile held;  // the running copy, in the child
    Holder run([&] { return held.open(path); }, [] { held.close(); });
    ASSERT_TRUE(run.held());

    platform::MarkerFile second;
    EXPECT_FALSE(second.open(path));
    EXPECT_FALSE(second.isOpen());
    EXPECT_EQ(platform::fileLength(path), 0);
    // Other processes may still read it.
    EXPECT_EQ(contents(path), QByteArray());

    run.release();  // the run closes its marker normally
    EXPECT_EQ(contents(path), QByteArray(" \r\n"));
    EXPECT_TRUE(second.open(path));
}

TEST_F(RunMarker, ASecondHolderInTheSameProcessIsRefusedToo) {
    platform::MarkerFile first;
    platform::MarkerFile second;
    ASSERT_TRUE(first.open(marker()));
    // Opening and closing the file through another descriptor leaves the first lock in place.
    EXPECT_FALSE(platform::readLocked(marker()).has_value());
    EXPECT_FALSE(second.open(marker()));
    EXPECT_EQ(platform::fileLength(marker()), 0);
    first.close();
    EXPECT_TRUE(second.open(marker()));
}

TEST_F(RunMarker, AKilledRunLeavesItEmptyAndUnlocked) {
    const QString path = marker();
    static platform::MarkerFile held;
    Holder run([&] { return held.open(path); }, [] { held.close(); });
    ASSERT_TRUE(run.held());
    run.killNow();

    EXPECT_TRUE(platform::normalFileExists(path));
    EXPECT_EQ(platform::fileLength(path), 0);
    platform::MarkerFile next;
    EXPECT_TRUE(next.open(path));
}

}  // namespace
