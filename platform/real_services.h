// The real platform services the program runs with; tests use fakes instead.
#pragma once

#include <random>

#include "platform/drive.h"
#include "platform/services.h"

namespace platform {

// Modal QMessageBox: OK or Yes/No, the stop icon or none, the chosen default button. An empty
// title gives the application's display name.
class RealMessageBoxes : public MessageBoxes {
  public:
    Answer show(const MessageRequest& request) override;
};

class RealClock : public Clock {
  public:
    QDateTime now() override;
};

// A 64-bit Mersenne Twister reseeded from the clock; values uniform in [0, 1).
class RealRandom : public RandomSource {
  public:
    RealRandom();
    void reseedFromClock() override;
    double next() override;

  private:
    std::mt19937_64 engine_;
};

class RealClipboard : public Clipboard {
  public:
    void clear() override;
    void clearSelection() override;
    void onSelectionTaken(QObject* context, std::function<void()> taken) override;
};

class RealScreenFonts : public ScreenFonts {
  public:
    QStringList families() override;
};

// Flushes the standard streams and ends the process at once with the status; no exit handler,
// destructor or event runs after it.
class RealProgramEnd : public ProgramEnd {
  public:
    [[noreturn]] void end(int status) override;
};

// Owns one of each real service and hands them out as a Services view.
class RealServices {
  public:
    RealServices() = default;
    RealServices(const RealServices&) = delete;
    RealServices& operator=(const RealServices&) = delete;

    Services services();

  private:
    RealMessageBoxes messages_;
    RealDriveProbe drive_;
    RealClock clock_;
    RealRandom random_;
    RealClipboard clipboard_;
    RealScreenFonts fonts_;
    RealProgramEnd end_;
};

}  // namespace platform
