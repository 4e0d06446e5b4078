#include "fakes.h"

namespace fakes {

platform::Answer FakeMessageBoxes::show(const platform::MessageRequest& request) {
    shown.push_back(request);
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

void RecordingEnd::end(int exitStatus) {
    ended = true;
    status = exitStatus;
    throw platform::ProgramEnded{exitStatus};
}

}  // namespace fakes
