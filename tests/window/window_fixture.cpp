/*
 * Gives each window test a temporary folder that stands for the drive root, with a TEST subfolder
 * for the configuration and other files, and points the fake drive service at that folder. The
 * bank is chosen first: the built-in one, a small one written to a second temporary folder, or a
 * given folder. build() then makes the window once from the fake services and that bank. load()
 * and run() call into the window and catch platform::ProgramEnded, whose status ended() and
 * endStatus() report.
 */
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "engine/core/config_writer.h"

namespace wtest {

QString validConfigText(const QString& moreSettings) {
    // The caller's lines are appended unchanged after the two fixed lines, which already end in a
    // newline, so each extra setting should end with one too; an empty argument gives just the two
    // lines.
    return QStringLiteral("text 54 = TAMRESKA\ntext 58 = 1.27\n") + moreSettings;
}

QString driveWarningText() {
    return QStringLiteral("Програмата работи коректно, само ако е инсталирана на твърд диск!");
}

WindowFixture::WindowFixture() {
    EXPECT_TRUE(drive_.isValid());
    // A failure here is recorded but construction goes on, so a missing TEST folder later shows up
    // as failed writes.
    EXPECT_TRUE(QDir(drive_.path()).mkdir(QStringLiteral("TEST")));
    fakes.drive.root = drive_.path();
    // The fake drive is the temporary folder and reports the fixed type until a test calls
    // setDriveType.
    fakes.drive.type = platform::kFixed;
}

WindowFixture::~WindowFixture() = default;

QString WindowFixture::testPath(const QString& name) const {
    return drive_.path() + QStringLiteral("/TEST/") + name;
}

void WindowFixture::writeTestFile(const QString& name, const QByteArray& bytes) {
    QFile file(testPath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

bool WindowFixture::testFileExists(const QString& name) const {
    return QFileInfo(testPath(name)).isFile();
}

qint64 WindowFixture::testFileSize(const QString& name) const {
    const QFileInfo info(testPath(name));
    // -1 covers both a missing path and a directory of that name, so an empty file (size 0) stays
    // distinct from no file.
    return info.isFile() ? info.size() : -1;
}

void WindowFixture::writeConfig(const QString& settingsText, const QString& code) {
    // The text goes through the real configuration writer; when the writer refuses, its error is
    // printed, writeConfig returns at once and no .CFG file is written.
    const core::ConfigWriteResult written = core::buildConfiguration(settingsText);
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    writeTestFile(code + QStringLiteral(".CFG"), written.bytes);
}

void WindowFixture::writeValidConfig(const QString& moreSettings) {
    writeConfig(validConfigText(moreSettings));
}

void WindowFixture::useSmallBank(const QStringList& header, const QStringList& instructions,
                                 const QString& revealEffectCount) {
    // The window takes bank() only when build() first constructs it, so a bank chosen afterwards
    // would never reach it.
    ASSERT_FALSE(window_) << "the bank must be chosen before the window is built";
    bankDir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(bankDir_->isValid());
    QDir dir(bankDir_->path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("reveal")));
    // Every row, the last included, is written as UTF-8 followed by a newline; a failed open
    // returns only from this lambda, after recording the failure.
    auto writeRows = [&](const QString& name, const QStringList& rows) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString& row : rows) file.write(row.toUtf8() + '\n');
    };
    writeRows(QStringLiteral("header.txt"), header);
    writeRows(QStringLiteral("instructions.txt"), instructions);
    writeRows(QStringLiteral("reveal/00.txt"), {revealEffectCount});
    writeRows(QStringLiteral("question_flags.txt"), {QStringLiteral("0")});
    // bankDir_ keeps the folder on disk until the fixture ends or another small bank replaces it.
    smallBank_ = std::make_unique<content::Bank>(content::Bank::load(bankDir_->path()));
}

void WindowFixture::useBankFolder(const QString& folder) {
    ASSERT_FALSE(window_) << "the bank must be chosen before the window is built";
    smallBank_ = std::make_unique<content::Bank>(content::Bank::load(folder));
}

const content::Bank& WindowFixture::bank() const {
    return smallBank_ ? *smallBank_ : content::Bank::builtIn();
}

window::Test_Nach& WindowFixture::build() {
    // Made only once; later calls return the same window until destroyWindow() resets it.
    if (!window_) window_ = std::make_unique<window::Test_Nach>(fakes.services(), bank());
    return *window_;
}

bool WindowFixture::load() {
    // Cleared first so that a status caught on an earlier run does not leave ended() true after a
    // load that returns normally.
    endStatus_.reset();
    return run([this] { build().Form_Load(); });
}

bool WindowFixture::run(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const platform::ProgramEnded& end) {
        endStatus_ = end.status;
        return false;
    }
}

QStringList WindowFixture::shownTexts() const {
    QStringList texts;
    for (const platform::MessageRequest& request : fakes.messages.shown) texts << request.text;
    return texts;
}

}  // namespace wtest
