// The fixture of the window tests: a temporary folder standing for the drive's root with its
// TEST folder, a configuration written with the configuration writer, the fake platform
// services, and the real main window built on them, its load step run and the program's end
// caught.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "content/bank.h"
#include "engine/window/test_nach.h"
#include "fakes.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace wtest {

// The settings text of a configuration that the built-in test accepts (its test code and the
// program's version), followed by the given lines.
QString validConfigText(const QString& moreSettings = {});

// The drive warning's text.
QString driveWarningText();

class WindowFixture : public ::testing::Test {
  protected:
    WindowFixture();
    ~WindowFixture() override;

    // --- the drive ---
    QString driveRoot() const { return drive_.path(); }
    // The real path of TEST/name on the temporary drive.
    QString testPath(const QString& name) const;
    void writeTestFile(const QString& name, const QByteArray& bytes);
    bool testFileExists(const QString& name) const;
    qint64 testFileSize(const QString& name) const;  // -1 when missing
    void setDriveType(unsigned char type) { fakes.drive.type = type; }

    // --- the configuration (TEST/<code>.CFG) ---
    // Written from a write-config settings text; a text the writer refuses fails the test.
    void writeConfig(const QString& settingsText, const QString& code = QStringLiteral("TAMRESKA"));
    // A configuration the built-in test accepts, with further settings lines.
    void writeValidConfig(const QString& moreSettings = {});

    // --- the content bank (the built-in one unless a small one is asked for) ---
    // A small bank in a temporary folder: the six header rows, the start instructions and the
    // reveal-effect count; no pictures, no questions.
    void useSmallBank(const QStringList& header, const QStringList& instructions = {},
                      const QString& revealEffectCount = QStringLiteral("30"));
    const content::Bank& bank() const;
    // A bank loaded from a folder the test wrote (questions, pictures).
    void useBankFolder(const QString& folder);

    // --- the window ---
    // Builds the window once (the bank and services must be set up before).
    window::Test_Nach& build();
    window::Test_Nach& win() { return build(); }
    // Builds the window when needed and runs its load step. True when the load step returned;
    // false when it ended the program (the status is in endStatus()).
    bool load();
    // Runs any handler; false when it ended the program.
    bool run(const std::function<void()>& handler);
    bool ended() const { return endStatus_.has_value(); }
    int endStatus() const { return endStatus_.value_or(-1); }
    // Destroys the window (closing the run marker, as the end of the process does); the next
    // build() makes a new one, as a new start of the program.
    void destroyWindow() { window_.reset(); }

    // A control by its objectName; fails the test when there is none.
    template <typename T>
    T* find(const QString& objectName) {
        T* control = build().findChild<T*>(objectName);
        EXPECT_NE(control, nullptr) << "no control " << objectName.toStdString();
        return control;
    }

    // The texts of the boxes shown so far, in order.
    QStringList shownTexts() const;

    fakes::FakeServices fakes;

  private:
    QTemporaryDir drive_;
    std::unique_ptr<QTemporaryDir> bankDir_;
    std::unique_ptr<content::Bank> smallBank_;
    std::unique_ptr<window::Test_Nach> window_;
    std::optional<int> endStatus_;
};

}  // namespace wtest
