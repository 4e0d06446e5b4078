// The penalty hold's burst of points, drawn on the window's own drawing surface: a transparent
// widget of the client area's size, lowered beneath every control, that holds the points in an
// image of its own; clearing it leaves the controls untouched.
#pragma once

class QWidget;

namespace platform {
class RandomSource;
}

namespace window {

// Draws the burst on the drawing surface of `client` (made on the first call and kept in
// `surface`), showing the points as they are drawn, then clears it again. Each point takes three
// draws of `random`: x, y and colour. The surface's dynamic properties "penWidth" and
// "pointsDrawn" tell what the last burst did.
void drawPenaltyBurst(QWidget* client, QWidget*& surface, platform::RandomSource& random);

}  // namespace window
