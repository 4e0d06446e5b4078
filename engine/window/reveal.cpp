// The reveal of an explanation picture: one tile of a 10 x 10 grid per tick of Timer2, in the
// order of the question's reveal effect, while the test clock stands still.
//
// Timer2 is designed enabled with an interval of 0, which never ticks. Here it is held as two
// values of its own, enabled and interval (revealTimerEnabled_, revealInterval_), and the
// QTimer runs only while it is enabled with an interval above 0: a QTimer of 0 ms would tick
// without pause. Before the first reveal nothing can tell "enabled with interval 0" from
// disabled, so the window starts with it disabled.
#include "content/reveal.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "engine/core/hint_reveal.h"
#include "engine/core/numbers.h"
#include "engine/window/picture_viewer.h"
#include "engine/window/test_nach.h"

namespace window {

void Test_Nach::setRevealTimer(bool enabled, std::int32_t interval) {
    revealTimerEnabled_ = enabled;
    revealInterval_ = interval;
    if (enabled && interval > 0) {
        Timer2->start(interval);  // a new interval starts a new wait, as when it is set
    } else {
        Timer2->stop();
        Timer2->setInterval(interval > 0 ? interval : 0);
    }
}

void Test_Nach::Timer2_Timer() {
    // 1.
    if (!revealTimerEnabled_) return;
    // 2. The reveal holds "next", the viewer and its scroll bars.
    cmdTest[4]->setEnabled(false);
    Picture_T->hScroll()->setEnabled(false);
    Picture_T->vScroll()->setEnabled(false);
    Picture_T->setEnabled(false);
    // 3. The tile of this step (the direct call at the start has step 0 and draws nothing).
    if (revealStep_ > 0) RevealTile(static_cast<std::uint8_t>(revealStep_));
    // 4., 5. Also after the last tile, which has switched the timer off: its interval still
    // changes, and the next reveal starts from there.
    ++revealStep_;
    setRevealTimer(revealTimerEnabled_, core::nextRevealInterval(revealInterval_, revealStep_));
}

void Test_Nach::RevealTile(std::uint8_t step) {
    const int slot = counters_.currentSlot;
    // 1. The tile's size from the explanation box and the viewer, as they are now.
    const content::PictureEntry source = bank_.picture(content::PictureBank::Explanation, slot);
    const core::RevealTileSize size =
        core::revealTileSize(source.area.outerWidth, source.area.outerHeight,
                             Picture_T->widthTwips(), Picture_T->heightTwips());
    // 2.
    const int tile = content::revealTile(bank_, revealEffect_, step);
    const QRect sourceTwips = core::revealTileSource(size, tile);
    // A move to another question during the reveal: the reveal goes on over the picture of the
    // question now shown, from an empty view, not over the tiles of the one it began with.
    if (revealCanvasSlot_ != slot) {
        Picture_T->clearCanvas();
        revealCanvasSlot_ = slot;
    }
    // 3. A plain copy of the tile to its place in the viewer. A slot without an explanation
    // picture (reached by a move during the reveal) has nothing to copy: its tiles are skipped.
    if (source.hasPicture()) {
        // Pixel edges from twip edges, so that neighbouring tiles meet without a gap.
        const auto px = [](int twips) { return core::twipsToPixels(twips); };
        const QRect sourcePixels(QPoint(px(sourceTwips.left()), px(sourceTwips.top())),
                                 QPoint(px(sourceTwips.left() + sourceTwips.width()) - 1,
                                        px(sourceTwips.top() + sourceTwips.height()) - 1));
        const QPoint destination(px(Picture_T->vScrollWidthTwips() + sourceTwips.left()),
                                 px(Picture_T->hScrollHeightTwips() + sourceTwips.top()));
        // The picture exists up to its box's inner edge; beyond it the background shows.
        const QRect extent = source.image.rect().intersected(
            QRect(0, 0, px(source.area.innerWidth()), px(source.area.innerHeight())));
        const QRect part = sourcePixels.intersected(extent);
        Picture_T->copyToCanvas(source.image, part,
                                destination + (part.topLeft() - sourcePixels.topLeft()));
    }
    // 4. The last tile: the clock runs again and the viewer shows the normal view. "Next" is
    // left to the clock's next tick.
    if (step == 100) {
        setRevealTimer(false, revealInterval_);
        Timer1->start();
        Picture_T->hScroll()->setEnabled(true);
        Picture_T->vScroll()->setEnabled(true);
        Picture_T->setEnabled(true);
        Picture_T->clearCanvas();
        if (pictureMode_ != 0) {
            PreparePictureView();
            DrawPictureView();
        } else {
            Picture_T->clearView();
        }
    }
}

}  // namespace window
