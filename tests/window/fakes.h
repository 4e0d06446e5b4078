// Test doubles of the platform services for the window tests.
#pragma once

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "platform/services.h"

namespace fakes {

// Records every box and answers from a script (then with the default answer).
class FakeMessageBoxes : public platform::MessageBoxes {
  public:
    platform::Answer show(const platform::MessageRequest& request) override;

    std::vector<platform::MessageRequest> shown;
    std::deque<platform::Answer> script;  // answers in order; empty: defaultAnswer
    platform::Answer defaultAnswer = platform::Answer::No;
    // Runs while a box is open: after it is recorded, before its answer is taken (what the
    // window's timers do while the pupil reads the box).
    std::function<void(const platform::MessageRequest&)> whileOpen;
};

class FakeDriveProbe : public platform::DriveProbe {
  public:
    platform::DriveInfo currentDrive() override { return {root, type}; }
    QString root;
    unsigned char type = platform::kFixed;
};

class FakeClock : public platform::Clock {
  public:
    QDateTime now() override { return time; }
    QDateTime time = QDateTime(QDate(2026, 3, 9), QTime(8, 5, 7));
};

// Gives the scripted values in order, then `fallback`; counts reseeds.
class ScriptedRandom : public platform::RandomSource {
  public:
    void reseedFromClock() override { ++reseeds; }
    double next() override;

    std::deque<double> script;
    double fallback = 0.0;
    int reseeds = 0;
    int draws = 0;
};

// The clipboard; in selection mode also a primary selection as X11 has one (the offscreen
// platform has none, so the tests say when a control of the program fills it).
class FakeClipboard : public platform::Clipboard {
  public:
    void clear() override { ++clears; }
    void clearSelection() override;
    void onSelectionTaken(QObject* context, std::function<void()> taken) override;

    // Selection mode: a control of the program puts `text` into the primary selection, as a
    // text box does after a drag or Select All on a platform that has one.
    void programSelects(const QString& text);

    int clears = 0;
    bool selectionMode = true;  // the platform has a primary selection
    QString selection;          // what a middle click would paste
    int selectionClears = 0;

  private:
    QPointer<QObject> context_;
    std::function<void()> taken_;
};

class FakeScreenFonts : public platform::ScreenFonts {
  public:
    QStringList families() override { return list; }
    QStringList list{"Liberation Serif", "Liberation Sans"};
};

// Records the end and stops the handler that asked for it.
class RecordingEnd : public platform::ProgramEnd {
  public:
    [[noreturn]] void end(int status) override;
    bool ended = false;
    int status = -1;
};

// All fakes together, with the services view the window takes.
struct FakeServices {
    FakeMessageBoxes messages;
    FakeDriveProbe drive;
    FakeClock clock;
    ScriptedRandom random;
    FakeClipboard clipboard;
    FakeScreenFonts fonts;
    RecordingEnd end;

    platform::Services services() {
        return {&messages, &drive, &clock, &random, &clipboard, &fonts, &end};
    }
};

}  // namespace fakes
