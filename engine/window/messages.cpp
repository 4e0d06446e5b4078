// The message catalogue of the main window: shows a catalogue message and returns the answer,
// or shows it and ends the program. Every message box of the window, catalogue or not, is
// counted while it is open, so that the clock can tell that the pupil is answering one.
#include "engine/core/messages.h"

#include "test_nach.h"

namespace window {

namespace {

// The window's message service: the platform's, with the open boxes counted (a box opened while
// another is open counts as well). The count falls again when a box returns, and also when the
// program's end is thrown through it (the tests' end).
class CountedMessageBoxes : public platform::MessageBoxes {
  public:
    CountedMessageBoxes(platform::MessageBoxes* boxes, int& open) : boxes_(boxes), open_(open) {}

    platform::Answer show(const platform::MessageRequest& request) override {
        struct Open {
            int& count;
            explicit Open(int& c) : count(c) { ++count; }
            ~Open() { --count; }
        } open(open_);
        return boxes_->show(request);
    }

  private:
    platform::MessageBoxes* boxes_;
    int& open_;
};

}  // namespace

void Test_Nach::countMessageBoxes() {
    if (services_.messages == nullptr) return;
    countedMessages_ = std::make_unique<CountedMessageBoxes>(services_.messages, openMessageBoxes_);
    services_.messages = countedMessages_.get();
}

QString Test_Nach::Greska_Otgowor1(std::uint8_t& Ot_kyde) {
    const core::CatalogueMessage message =
        core::catalogueMessage(Ot_kyde, {configFilePath_, testCode_, mandatoryCount_});
    platform::MessageRequest request;
    request.text = message.prompt();
    request.title = QString::fromUtf8(core::kMessageTitle);
    request.buttons = message.yesNo() ? platform::Buttons::YesNo : platform::Buttons::Ok;
    request.icon = message.stopIcon() ? platform::Icon::Stop : platform::Icon::None;
    request.defaultIsSecond = message.yesNo() && message.defaultSecond();
    const platform::Answer answer = services_.messages->show(request);
    return answer == platform::Answer::Yes ? QStringLiteral("Yes") : QStringLiteral("No");
}

void Test_Nach::ShowMessageAndEnd(std::uint8_t code) {
    Greska_Otgowor1(code);
    // A refused start ends with the message's code as the exit status (never 0).
    endProgram(code == 0 ? 1 : code);
}

}  // namespace window
