// The progress bars: the answer bar at the right edge, the time bar at the left edge and the
// write-progress bar at the bottom. Each step is made in the bar geometry (engine/core/
// bar_geometry.h) and then copied onto the strips Shape_Lenta(0..6). A bar's values are taken at
// the window's current client size before it is stepped (the capture took them at the design
// size, before the window was shown maximised), so that its strips lie in the boxes the layout
// gives them at any size.
#include <QLabel>
#include <QRect>
#include <cmath>

#include "engine/core/layout.h"
#include "engine/core/numbers.h"
#include "engine/window/shape_strip.h"
#include "engine/window/test_nach.h"

namespace window {

namespace {

// A strip value in twips (single precision) in whole pixels, as the design places controls.
int pixels(float twips) {
    return core::twipsToPixels(static_cast<int>(std::lround(twips)));
}

void setTopAndHeight(QWidget* strip, float top, float height) {
    const QRect g = strip->geometry();
    strip->setGeometry(g.x(), pixels(top), g.width(), pixels(height));
}

void setHeight(QWidget* strip, float height) {
    const QRect g = strip->geometry();
    strip->setGeometry(g.x(), g.y(), g.width(), pixels(height));
}

void setLeftAndWidth(QWidget* strip, float left, float width) {
    const QRect g = strip->geometry();
    strip->setGeometry(pixels(left), g.y(), pixels(width), g.height());
}

void setWidth(QWidget* strip, float width) {
    const QRect g = strip->geometry();
    strip->setGeometry(g.x(), g.y(), pixels(width), g.height());
}

// The client size in twips, as the layout reads it.
float twipsOf(int pixels) {
    return static_cast<float>(core::pixelsToTwips(pixels));
}

}  // namespace

void Test_Nach::NoteBarClientSize() {
    const QWidget* client = centralWidget();
    barClientSize_ = {twipsOf(client->height()), twipsOf(client->height()),
                      twipsOf(client->width())};
}

void Test_Nach::TakeBarAtCurrentSize(core::Bar bar) {
    if (!layoutCaptured_) return;
    const QWidget* client = centralWidget();
    const int row = firstStripRow_;
    float size = twipsOf(client->height());
    float ratio = 0;
    int divisor = timeLimitSeconds_;
    switch (bar) {
        case core::Bar::Answer:
            ratio = layoutRatio_.at(row + 4, core::kRatioHeight);
            divisor = questionCount_;
            break;
        case core::Bar::Time:
            ratio = timeStripRatios().height0;
            break;
        case core::Bar::WriteProgress:
            size = twipsOf(client->width());
            ratio = layoutRatio_.at(row + 5, core::kRatioWidth);
            break;
    }
    float& takenAt = barClientSize_[static_cast<std::size_t>(bar)];
    if (takenAt == size || size <= 0 || ratio == 0) return;
    core::retakeBar(barGeometry_, bar, takenAt, size, core::layoutValue(size, ratio), divisor);
    takenAt = size;
}

void Test_Nach::StepAnswerBar() {
    TakeBarAtCurrentSize(core::Bar::Answer);
    const int correct = core::countCorrectSlots(slots_, questionCount_);
    const core::AnswerBarStep step = core::stepAnswerBar(
        barGeometry_, counters_.barStepCount, counters_.currentPosition, mandatoryCount_, correct);
    if (!step.made) return;
    for (int k = 2; k <= 4; ++k) Shape_Lenta[k]->setVisible(step.stripsVisible);
    if (step.stripsVisible) Label1[2]->show();
    const core::BarGeometry& g = barGeometry_;
    setTopAndHeight(Shape_Lenta[3], g[core::kGreenTop], g[core::kGreenHeight]);
    if (step.whiteHeightSet) setHeight(Shape_Lenta[4], g[core::kWhiteHeight]);
    if (!step.green) setTopAndHeight(Shape_Lenta[2], g[core::kRedTop], g[core::kRedHeight]);
}

core::TimeStripRatios Test_Nach::timeStripRatios() const {
    const int row = firstStripRow_;
    core::TimeStripRatios r{
        layoutRatio_.at(row, core::kRatioTop), layoutRatio_.at(row + 1, core::kRatioTop),
        layoutRatio_.at(row, core::kRatioHeight), layoutRatio_.at(row + 1, core::kRatioHeight)};
    if (r.top0 != 0 && r.top1 != 0 && r.height0 != 0 && r.height1 != 0) return r;
    // Before the layout capture: the ratios of the design places.
    const QRect d0 = Shape_Lenta[0]->property("twips").toRect();
    const QRect d1 = Shape_Lenta[1]->property("twips").toRect();
    const auto client = static_cast<float>(kClientHeightTwips);
    return {client / static_cast<float>(d0.top()), client / static_cast<float>(d1.top()),
            client / static_cast<float>(d0.height()), client / static_cast<float>(d1.height())};
}

void Test_Nach::ResetTimeBar() {
    const float clientHeight = twipsOf(centralWidget()->height());
    if (core::resetTimeBar(barGeometry_, settings_[core::TestTimeLimitMin], clientHeight,
                           timeStripRatios(), timeLimitSeconds_)) {
        barClientSize_[static_cast<std::size_t>(core::Bar::Time)] = clientHeight;
    }
}

void Test_Nach::StepTimeBar() {
    const bool visible = core::timeBarVisible(settings_[core::ShowTimeBar], timeLimitSeconds_);
    Shape_Lenta[0]->setVisible(visible);
    Shape_Lenta[1]->setVisible(visible);
    TakeBarAtCurrentSize(core::Bar::Time);
    if (!core::stepTimeBar(barGeometry_, timeLimitSeconds_)) return;
    const core::BarGeometry& g = barGeometry_;
    setHeight(Shape_Lenta[0], g[core::kTimeHeight0]);
    setTopAndHeight(Shape_Lenta[1], g[core::kTimeTop1], g[core::kTimeHeight1]);
}

void Test_Nach::StepWriteProgressBar() {
    Shape_Lenta[5]->show();
    Shape_Lenta[6]->show();
    TakeBarAtCurrentSize(core::Bar::WriteProgress);
    if (!core::stepWriteProgressBar(barGeometry_, timeLimitSeconds_)) return;
    const core::BarGeometry& g = barGeometry_;
    setLeftAndWidth(Shape_Lenta[5], g[core::kWriteLeft5], g[core::kWriteWidth5]);
    setWidth(Shape_Lenta[6], g[core::kWriteWidth6]);
}

}  // namespace window
