// Proportional layout: CaptureLayout records, once at start-up, each laid-out control's place as
// ratios of the window's client size; Form_Resize places every such control again from its ratios
// at each resize. Places are in twips; a control keeps its current place in twips as its property
// "twips" (whole twips, the nearest to the computed value) and its pixel geometry follows it.
// The window's own place: once shown maximised it stays maximised and in place, whatever the
// window system does to it.
#include "engine/core/layout.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include "engine/core/numbers.h"
#include "engine/window/picture_viewer.h"
#include "engine/window/shape_strip.h"
#include "test_nach.h"

namespace window {

namespace {

using core::LayoutControl;
using core::LayoutGeometry;

// The client size in twips, single precision, read anew at every call.
float clientWidthTwips(const QWidget* client) {
    return static_cast<float>(core::pixelsToTwips(client->width()));
}
float clientHeightTwips(const QWidget* client) {
    return static_cast<float>(core::pixelsToTwips(client->height()));
}

// A control's place in twips in its container: the property "twips" when it has one, else its
// pixel geometry.
LayoutGeometry geometryOf(const QWidget* w) {
    const QVariant twips = w->property("twips");
    const QRect r = twips.isValid()
                        ? twips.toRect()
                        : QRect(core::pixelsToTwips(w->x()), core::pixelsToTwips(w->y()),
                                core::pixelsToTwips(w->width()), core::pixelsToTwips(w->height()));
    return {static_cast<float>(r.left()), static_cast<float>(r.top()),
            static_cast<float>(r.width()), static_cast<float>(r.height())};
}

// The design places of the viewer's scroll bars, inside its border, until a placement gives them
// a place in twips of their own.
LayoutGeometry scrollGeometryOf(const QWidget* bar, bool horizontal) {
    if (bar->property("twips").isValid()) return geometryOf(bar);
    using V = PictureViewer;
    if (horizontal) {
        return {V::kHScrollLeft, V::kHScrollTop, V::kScrollLength, V::kScrollThickness};
    }
    return {V::kVScrollLeft, V::kVScrollTop, V::kScrollThickness, V::kScrollLength};
}

// Maximised and nothing else (the active flag aside): not minimised, not full screen.
bool justMaximised(Qt::WindowStates state) {
    return (state & ~Qt::WindowActive) == Qt::WindowMaximized;
}

// The nearest whole twip (halves to even).
int wholeTwips(float value) {
    return static_cast<int>(core::roundHalfEven(value));
}

// The arrays of the laid-out controls as the LayoutArrayLast bounds (elements 1..7).
core::LayoutArrayBounds boundsOf(const std::array<std::uint8_t, 8>& layoutArrayLast) {
    core::LayoutArrayBounds bounds{};
    for (int i = 0; i < 7; ++i) bounds[i] = layoutArrayLast[i + 1];
    return bounds;
}

}  // namespace

QWidget* Test_Nach::laidOutControl(const core::LayoutEntry& entry) const {
    switch (entry.control) {
        case LayoutControl::Text_otg:
            return Text_otg[entry.index];
        case LayoutControl::cmdTest:
            return cmdTest[entry.index];
        case LayoutControl::Otgowor:
            return Otgowor[entry.index];
        case LayoutControl::Label1:
            return Label1[entry.index];
        case LayoutControl::Text_Dru:
            return Text_Dru[entry.index];
        case LayoutControl::klas:
            return klas[entry.index];
        case LayoutControl::Shape_Lenta:
            return Shape_Lenta[entry.index];
        case LayoutControl::Frame1:
            return Frame1;
        case LayoutControl::Picture_T:
            return Picture_T;
        case LayoutControl::HScroll_T:
            return Picture_T->hScroll();
        case LayoutControl::VScroll_T:
            return Picture_T->vScroll();
    }
    return nullptr;
}

void Test_Nach::CaptureLayout() {
    const QWidget* client = centralWidget();
    const core::LayoutPlan plan = core::layoutPlan(boundsOf(layoutArrayLast_));
    for (const core::LayoutEntry& entry : plan.entries) {
        const QWidget* control = laidOutControl(entry);
        const LayoutGeometry g =
            entry.control == LayoutControl::HScroll_T   ? scrollGeometryOf(control, true)
            : entry.control == LayoutControl::VScroll_T ? scrollGeometryOf(control, false)
                                                        : geometryOf(control);
        layoutRatio_.rows[entry.row] =
            core::captureRatios(clientWidthTwips(client), clientHeightTwips(client), g);
        if (entry.control == LayoutControl::Text_otg && entry.index == 7) {
            core::applyInformationBoxOverride(layoutRatio_, optionCount_, clientHeightTwips(client),
                                              geometryOf(Text_otg[5]), geometryOf(Text_otg[6]),
                                              geometryOf(Text_otg[7]));
        }
        if (entry.control == LayoutControl::Shape_Lenta && entry.index == layoutArrayLast_[7]) {
            firstStripRow_ = plan.firstStripRow;
            core::captureStripGeometry(layoutRatio_, firstStripRow_, clientWidthTwips(client),
                                       clientHeightTwips(client), questionCount_, timeLimitSeconds_,
                                       barGeometry_);
        }
    }
    layoutCaptured_ = true;
}

void Test_Nach::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void Test_Nach::Form_Resize() {
    // A size change before the capture finds no ratios yet: the design places stand.
    if (!layoutCaptured_) return;
    const QWidget* client = centralWidget();
    placeLaidOutControls(clientWidthTwips(client), clientHeightTwips(client));
}

void Test_Nach::placeLaidOutControls(float clientWidth, float clientHeight) {
    const core::LayoutPlan plan = core::layoutPlan(boundsOf(layoutArrayLast_));
    for (const core::LayoutEntry& entry : plan.entries) {
        QWidget* control = laidOutControl(entry);
        const LayoutGeometry g =
            core::placeFromRatios(layoutRatio_.rows[entry.row], clientWidth, clientHeight);
        QRect twips(wholeTwips(g.left), wholeTwips(g.top), wholeTwips(g.width),
                    wholeTwips(g.height));
        if (entry.control == LayoutControl::klas) {
            // Left, top and width only: the lists keep their height.
            const QVariant old = control->property("twips");
            twips.setHeight(old.isValid() ? old.toRect().height()
                                          : core::pixelsToTwips(control->height()));
            control->setProperty("twips", twips);
            control->setGeometry(core::twipsToPixels(twips.left()),
                                 core::twipsToPixels(twips.top()),
                                 core::twipsToPixels(twips.width()), control->height());
            continue;
        }
        control->setProperty("twips", twips);
        if (entry.control == LayoutControl::Picture_T) {
            Picture_T->setGeometryTwips(twips);
            continue;
        }
        // The scroll bars lie inside the viewer's border.
        const int offset =
            (entry.control == LayoutControl::HScroll_T || entry.control == LayoutControl::VScroll_T)
                ? Picture_T->frameWidth()
                : 0;
        control->setGeometry(
            offset + core::twipsToPixels(twips.left()), offset + core::twipsToPixels(twips.top()),
            core::twipsToPixels(twips.width()), core::twipsToPixels(twips.height()));
    }
}

void Test_Nach::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // The window keeps its place from the moment it is first shown maximised.
    if (justMaximised(windowState())) keptMaximised_ = true;
    putBackWhenDisplaced();
}

void Test_Nach::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    putBackWhenDisplaced();
}

bool Test_Nach::displaced() const {
    // Only maximised counts: minimised, full screen (which hides the caption) or restored do not.
    if (!justMaximised(windowState())) return true;
    const QScreen* s = screen();
    return s != nullptr && frameGeometry().topLeft() != s->availableGeometry().topLeft();
}

void Test_Nach::putBackWhenDisplaced() {
    // The window has no minimise or maximise button and cannot be moved, but a window manager may
    // still offer all three (and a bare X server lets any client move a window). The window
    // goes back a moment later, once the window system's change has run its course, and never
    // more often than that, so that a window manager that keeps undoing it meets no busy loop.
    if (!keptMaximised_ || ending_ || putBackQueued_ || !displaced()) return;
    putBackQueued_ = true;
    QTimer::singleShot(kPutBackDelayMs, this, [this] {
        putBackQueued_ = false;
        if (ending_ || !displaced()) return;
        if (!justMaximised(windowState())) {
            showMaximized();
        } else if (const QScreen* s = screen()) {
            move(s->availableGeometry().topLeft());  // the frame's place
        }
    });
}

}  // namespace window
