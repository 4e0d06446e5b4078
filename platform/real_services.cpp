#include "platform/real_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace platform {

Answer RealMessageBoxes::show(const MessageRequest& request) {
    QString title = request.title;
    if (title.isEmpty()) title = QApplication::applicationDisplayName();
    QString text = request.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    const bool yesNo = request.buttons == Buttons::YesNo;
    QMessageBox box(request.icon == Icon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, title,
                    text, yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (yesNo) {
        box.setDefaultButton(request.defaultIsSecond ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        // Qt's Bulgarian texts give "Да" and "Не"; the single button reads "OK", as on the
        // classroom computers the teachers know.
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    }
    // No icons on the buttons: the boxes show only their texts.
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
    const int pressed = box.exec();
    if (pressed == QMessageBox::Yes) return Answer::Yes;
    return yesNo ? Answer::No : Answer::Ok;
}

QDateTime RealClock::now() {
    return QDateTime::currentDateTime();
}

RealRandom::RealRandom() {
    reseedFromClock();
}

void RealRandom::reseedFromClock() {
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const auto wall = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                       static_cast<std::uint32_t>(wall), static_cast<std::uint32_t>(wall >> 32)};
    engine_.seed(seed);
}

double RealRandom::next() {
    // The top 53 bits as a fraction: exactly representable, never 1.0.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void RealClipboard::clear() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
}

void RealClipboard::clearSelection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard != nullptr && clipboard->supportsSelection()) {
        clipboard->clear(QClipboard::Selection);
    }
}

void RealClipboard::onSelectionTaken(QObject* context, std::function<void()> taken) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr || !clipboard->supportsSelection()) return;
    // The text controls put their selection there themselves (a drag, Select All, Shift with
    // the arrow keys); the signal comes while the owner is already this program.
    QObject::connect(clipboard, &QClipboard::selectionChanged, context,
                     [clipboard, taken = std::move(taken)] {
                         if (clipboard->ownsSelection()) taken();
                     });
}

QStringList RealScreenFonts::families() {
    return QFontDatabase::families();
}

void RealProgramEnd::end(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

Services RealServices::services() {
    return {&messages_, &drive_, &clock_, &random_, &clipboard_, &fonts_, &end_};
}

}  // namespace platform
