#pragma once

#include <QColor>
#include <QPushButton>

// A keypad key. Its face is drawn flat in the colours of its palette (Button, ButtonText),
// whatever the widget style and the desktop's palette, and it shows pressed while the mouse
// or a key holds it down, and while a checkable key (inv, hyp) is on.
class KeypadButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The face of a key held down: its own colour moved a quarter of the way toward black, or
// toward white for a dark face, so that the key stays recognisable while it reads as pressed.
QColor pressedFace(const QColor& face);
