// The test clock: Timer1's one-second tick from registration to the end of the run, the time
// text, the time-out prompt, the end of a whole-test limit and the penalty hold.
// The hold's burst of points is drawn in burst.cpp.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/core/clock_rules.h"
#include "engine/core/numbers.h"
#include "engine/window/burst.h"
#include "engine/window/test_nach.h"

namespace window {

void Test_Nach::Timer1_Timer() {
    // One tick never begins inside another (message 8 is a modal box opened by the tick).
    if (inTick_) return;
    struct TickScope {
        bool& flag;
        ~TickScope() { flag = false; }
    } scope{inTick_};
    inTick_ = true;

    // 1.
    ++clockSeconds_;
    ++totalSeconds_;
    // 2.
    ShowElapsedTime();
    // 3.
    if (settings_[core::ShowTimeBar] > 0) StepTimeBar();
    // 4. The penalty hold.
    if (core::penaltyHoldApplies(settings_, counters_.maxPosition, totalSeconds_)) {
        if (counters_.penaltyStart == 0) counters_.penaltyStart = core::wrap16(totalSeconds_);
        HoldPenaltyDelay();
    } else {
        Text_Dru[4]->hide();
        cmdTest[4]->setEnabled(true);
        counters_.penaltyStart = 0;
    }
    // A tick that comes while the pupil is answering a message box (of a handler, or of the end's
    // own write) counts the second, the hold included, but starts no move and no end behind the
    // box: the box's answer is carried out first, and a due end comes at a later tick.
    const bool boxOpen = openMessageBoxes_ > 0;
    // 5. The time-out prompt; above another box it is not asked, and it comes at the next whole
    // multiple of the limit, as after "No".
    if (!boxOpen && core::timeOutPromptDue(settings_, clockSeconds_, timeLimitSeconds_,
                                           counters_.maxPosition, questionCount_)) {
        std::uint8_t code = 8;
        if (Greska_Otgowor1(code) == QLatin1String("Yes")) {
            clockSeconds_ = 0;
            GoToNextQuestion();
        }
    }
    // 6. The whole-test limit; with a box open the end waits for the first tick after it has
    // closed (the clock stays past the limit unless the box's answer moved on and restarted it).
    if (!boxOpen && core::wholeTestTimeUp(settings_, clockSeconds_, timeLimitSeconds_))
        FinishTest();
}

void Test_Nach::ShowElapsedTime() {
    const int slot = counters_.currentSlot;
    slots_.secondsSpent[slot] = core::wrap16(static_cast<long long>(slots_.secondsSpent[slot]) + 1);
    if (!core::timeTextRefreshed(settings_)) return;
    const core::TimeText text = core::timeText(settings_, clockSeconds_, slots_.secondsSpent[slot]);
    QLabel* label = Label1[0];
    if (text.countdown) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setText(text.caption);
        label->adjustSize();
    } else {
        label->setFrameStyle(QFrame::NoFrame);
        label->setText(text.caption);
    }
}

void Test_Nach::HoldPenaltyDelay() {
    // 1. The first second of the hold.
    if (counters_.penaltyStart == totalSeconds_) DrawPenaltyBurst();
    // 2.
    Text_Dru[4]->show();
    cmdTest[4]->setEnabled(false);
    // 3.
    Text_Dru[4]->setText(core::penaltyHoldText(settings_, totalSeconds_, counters_.penaltyStart,
                                               counters_.maxPosition));
    // 4.
    clockSeconds_ = 0;
    slots_.secondsSpent[counters_.currentSlot] = 0;
    ResetTimeBar();
}

void Test_Nach::DrawPenaltyBurst() {
    drawPenaltyBurst(centralWidget(), drawingSurface_, *services_.random);  // burst.cpp
}

}  // namespace window
