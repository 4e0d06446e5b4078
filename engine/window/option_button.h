// An option button Otgowor(i): a radio button that knows whether its check state is being
// changed by a click of its own (the mouse, the space bar, an arrow key in the group, an
// animated press) or by anything else (the accessibility interface's toggle, the program).
#pragma once

#include <QRadioButton>

namespace window {

class OptionButton : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

    // True while a click of this button changes its check state; the click's clicked signal
    // follows.
    bool clicking() const { return clicking_; }

  protected:
    // Runs only inside a click, just before the click's clicked signal.
    void nextCheckState() override {
        clicking_ = true;
        QRadioButton::nextCheckState();
        clicking_ = false;
    }

  private:
    bool clicking_ = false;
};

}  // namespace window
