// The run's question and option orders, and the slot of the current position.
#include "engine/core/orders.h"

#include "engine/window/test_nach.h"

namespace window {

// Reseeds from the clock before building, so each run gets a new order; optionDigitsLeft_ is
// copied from order_ after every rebuild to keep the window's copy in step.
void Test_Nach::BuildQuestionOrder() {
    services_.random->reseedFromClock();
    core::buildQuestionOrder(order_, settings_, questionCount_, optionCount_,
                             [this] { return services_.random->next(); });
    optionDigitsLeft_ = order_.optionDigitsLeft;
}

// Draws from the generator as it stands, without reseeding; the options are shuffled only when the
// ShuffleOptions setting is nonzero.
void Test_Nach::ShuffleOptionOrder() {
    core::shuffleOptionOrder(order_, optionCount_, settings_[core::ShuffleOptions] != 0,
                             [this] { return services_.random->next(); });
    optionDigitsLeft_ = order_.optionDigitsLeft;
}

void Test_Nach::ResolveQuestionSlot() {
    // Runs before currentSlot changes, while the slot of the question being left is still current.
    MarkAnswerFonts(2);
    counters_.currentSlot =
        core::resolveSlot(counters_.currentPosition, order_.stride, order_.offset, questionCount_,
                          settings_[core::StartQuestion], settings_[core::RandomQuestionOrder]);
}

void Test_Nach::DisplayCurrentQuestion() {
    // The slot must be resolved first so that ShowQuestion works on the question at
    // currentPosition.
    ResolveQuestionSlot();
    ShowQuestion();
}

}  // namespace window
