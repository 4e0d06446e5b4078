/*
 * Implements the test doubles. The message boxes and the random source count or record each call,
 * hand out scripted values in order, then fall back to a fixed default. The clipboard's selection
 * calls do nothing outside selection mode. The end recorder throws to stop the calling handler.
 */
#include "fakes.h"

namespace fakes {

platform::Answer FakeMessageBoxes::show(const platform::MessageRequest& request) {
    shown.push_back(request);
    // The box is already in `shown` when whileOpen runs.
    if (whileOpen) whileOpen(request);
    if (script.empty()) return defaultAnswer;
    const platform::Answer answer = script.front();
    script.pop_front();
    return answer;
}

double ScriptedRandom::next() {
    ++draws;
    if (script.empty()) return fallback;
    const double value = script.front();
    script.pop_front();
    return value;
}

void FakeClipboard::clearSelection() {
    if (!selectionMode) return;
    ++selectionClears;
    selection.clear();
}

void FakeClipboard::onSelectionTaken(QObject* context, std::function<void()> taken) {
    if (!selectionMode) return;
    context_ = context;
    taken_ = std::move(taken);
}

void FakeClipboard::programSelects(const QString& text) {
    if (!selectionMode) return;
    selection = text;
    if (context_ && taken_) taken_();
}

void RecordingEnd::end(int exitStatus) {
    ended = true;
    status = exitStatus;
    throw platform::ProgramEnded{exitStatus};
}

}  // namespace fakes
