// The message catalogue of the main window: shows a catalogue message and returns the answer,
// or shows it and ends the program.
#include "engine/core/messages.h"

#include "test_nach.h"

namespace window {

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
