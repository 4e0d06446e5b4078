// The message catalogue of the test window: every message by its code, as pure data. The window
// shows the box and returns the answer; the texts, buttons and icons live here.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace core {

// The title of every catalogue box.
inline constexpr char kMessageTitle[] = "Веларис";

// The classic message-box style bits the catalogue is written in.
constexpr int kStyleOk = 0;
constexpr int kStyleYesNo = 4;
constexpr int kStyleStopIcon = 16;
constexpr int kStyleDefaultSecond = 256;

// What a message needs from the window at the moment it is shown.
struct MessageContext {
    QString configFilePath;  // message 1
    QString testCode;        // messages 54 and 58
    int mandatoryCount = 0;  // message 25
};

struct CatalogueMessage {
    bool known = false;    // false: a code outside the catalogue (empty prompt, OK, no icon)
    QStringList lines;     // the prompt's lines, in order
    int style = kStyleOk;  // the style value: buttons + icon + default button

    bool yesNo() const { return (style & 0x0F) == kStyleYesNo; }
    bool stopIcon() const { return (style & 0xF0) == kStyleStopIcon; }
    // The second button (No) is the default; only meaningful for Yes/No boxes.
    bool defaultSecond() const { return (style & 0xF00) == kStyleDefaultSecond; }
    // The prompt: the lines joined by CR LF, no line break after the last.
    QString prompt() const { return lines.join(QStringLiteral("\r\n")); }
};

CatalogueMessage catalogueMessage(std::uint8_t code, const MessageContext& context);

}  // namespace core
