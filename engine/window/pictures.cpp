// The picture of the current slot in the viewer, its scrolling and the enlarged view.
#include <QScrollBar>

#include "content/bank.h"
#include "engine/core/picture_geometry.h"
#include "engine/window/picture_viewer.h"
#include "engine/window/test_nach.h"

namespace window {

namespace {

// Mode 2 reads the explanation bank; any other mode, 0 or 1, reads the question bank.
content::PictureBank bankOf(std::uint8_t pictureMode) {
    return pictureMode == 2 ? content::PictureBank::Explanation : content::PictureBank::Question;
}

void applyRange(QScrollBar* bar, const core::ScrollRange& range) {
    // The carried value is worked out from the old value before the new maximum is set, because
    // setMaximum clamps the value on its own; setValue then emits valueChanged only once, with the
    // final value.
    const int value = core::carriedScrollValue(bar->value(), range);
    bar->setMaximum(range.maximum);
    bar->setPageStep(range.largeStep);
    bar->setSingleStep(range.smallStep);
    bar->setValue(value);
}

}  // namespace

void Test_Nach::connectPictureHandlers() {
    // The flag keeps repeated calls from connecting twice, which would draw once per connection. A
    // missing viewer leaves the flag unset, so a later call can still connect. With tracking off,
    // valueChanged comes on release and sliderMoved during a drag.
    if (pictureHandlersConnected_ || Picture_T == nullptr) return;
    pictureHandlersConnected_ = true;
    connect(Picture_T, &PictureViewer::clicked, this, [this] { Picture_T_Click(); });
    connect(Picture_T->hScroll(), &QScrollBar::valueChanged, this, [this] { HScroll_T_Change(); });
    connect(Picture_T->vScroll(), &QScrollBar::valueChanged, this, [this] { VScroll_T_Change(); });
    connect(Picture_T->hScroll(), &QScrollBar::sliderMoved, this, [this] { HScroll_T_Scroll(); });
    connect(Picture_T->vScroll(), &QScrollBar::sliderMoved, this, [this] { VScroll_T_Scroll(); });
}

void Test_Nach::ShowQuestionPicture() {
    // 1.
    Picture_T->hide();
    pictureMode_ = 0;
    // 2.
    if (content::readLenient(bank_.row(content::List::QuestionFlags, 0, counters_.currentSlot)) >
        0) {
        pictureMode_ = 1;
        // The ranges must be set before DrawPictureView reads the slider positions.
        PreparePictureView();
        DrawPictureView();
        Picture_T->show();
    }
}

void Test_Nach::PreparePictureView() {
    // 1., 2.
    const content::PictureEntry source = bank_.picture(bankOf(pictureMode_), counters_.currentSlot);
    Picture_T->setOwnPicture(source.image, source.area);
    // 3., 4. (5. the values are carried over, limited to the new ranges)
    applyRange(Picture_T->hScroll(),
               core::scrollRange(source.area.innerWidth(), Picture_T->innerWidthTwips()));
    applyRange(Picture_T->vScroll(),
               core::scrollRange(source.area.innerHeight(), Picture_T->innerHeightTwips()));
}

void Test_Nach::DrawPictureView() {
    if (pictureMode_ == 0) return;
    const content::PictureEntry source = bank_.picture(bankOf(pictureMode_), counters_.currentSlot);
    // The thumb's position, which is the value except while the thumb is dragged.
    const QRect sourceRect(Picture_T->hScroll()->sliderPosition(),
                           Picture_T->vScroll()->sliderPosition(), Picture_T->innerWidthTwips(),
                           Picture_T->innerHeightTwips());
    // The view starts past the vertical bar's width and below the horizontal bar's height, so the
    // bars do not cover it.
    const QPoint destination(Picture_T->vScrollWidthTwips(), Picture_T->hScrollHeightTwips());
    Picture_T->paintView(source.image, source.area, sourceRect, destination);
}

void Test_Nach::Picture_T_Click() {
    if (pictureMode_ == 0) return;
    const content::PictureEntry source = bank_.picture(bankOf(pictureMode_), counters_.currentSlot);
    // A picture that fits the viewer opens no enlarged window.
    if (core::pictureFits(Picture_T->widthTwips(), Picture_T->heightTwips(), source.area.outerWidth,
                          source.area.outerHeight)) {
        return;
    }
    const core::EnlargedSize size =
        core::enlargedViewSize(source.area.outerWidth, source.area.outerHeight);
    Picture_T->enlargedView()->showPicture(
        source.image, source.area,
        QSize(static_cast<int>(size.width), static_cast<int>(size.height)));
    // Redrawn after the window opens, with the current thumb positions.
    DrawPictureView();
}

void Test_Nach::HScroll_T_Change() {
    if (pictureMode_ != 0) DrawPictureView();
}

void Test_Nach::VScroll_T_Change() {
    if (pictureMode_ != 0) DrawPictureView();
}

void Test_Nach::HScroll_T_Scroll() {
    // A drag forwards to the change handler, which draws from sliderPosition before the value
    // itself changes.
    if (pictureMode_ != 0) HScroll_T_Change();
}

void Test_Nach::VScroll_T_Scroll() {
    if (pictureMode_ != 0) VScroll_T_Change();
}

}  // namespace window
