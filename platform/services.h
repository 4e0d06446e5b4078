// The services the desktop platform gives the test window, one small interface each.
// Production wires the real ones (platform/real_services.h); tests wire fakes.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

enum class Buttons { Ok, YesNo };
enum class Icon { None, Stop };
enum class Answer { Ok, Yes, No };

struct MessageRequest {
    QString text;   // lines joined by CR LF
    QString title;  // empty: the application's own name
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    bool defaultIsSecond = false;  // Yes/No boxes: No is the default
};

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    virtual Answer show(const MessageRequest& request) = 0;
};

// Drive types as the window knows them.
enum DriveType : unsigned char {
    kNoType = 0,
    kRemovable = 1,
    kFixed = 2,
    kNetwork = 3,
    kCdRom = 4,
    kRamDisk = 5,
};

struct DriveInfo {
    QString root;        // the real folder that stands for the drive's root (mount point)
    unsigned char type;  // DriveType
};

class DriveProbe {
  public:
    virtual ~DriveProbe() = default;
    // The drive that holds the current folder.
    virtual DriveInfo currentDrive() = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;  // local date and time
};

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    virtual double next() = 0;  // uniform in [0, 1)
};

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    // Empties the primary selection (on X11 what a middle click pastes) where the platform has
    // one, whoever filled it; nothing where it has none.
    virtual void clearSelection() = 0;
    // `taken` runs, at once, each time a control of this program has put its selected text into
    // the primary selection; never on a platform without one. Stops with `context`.
    virtual void onSelectionTaken(QObject* context, std::function<void()> taken) = 0;
};

class ScreenFonts {
  public:
    virtual ~ScreenFonts() = default;
    virtual QStringList families() = 0;
};

// Thrown by the test double of ProgramEnd so that the handler that ended the program stops.
struct ProgramEnded {
    int status;
};

class ProgramEnd {
  public:
    virtual ~ProgramEnd() = default;
    // Ends the process at once (production) or throws ProgramEnded (tests). Never returns.
    [[noreturn]] virtual void end(int status) = 0;
};

struct Services {
    MessageBoxes* messages = nullptr;
    DriveProbe* drive = nullptr;
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    Clipboard* clipboard = nullptr;
    ScreenFonts* fonts = nullptr;
    ProgramEnd* end = nullptr;
};

}  // namespace platform
