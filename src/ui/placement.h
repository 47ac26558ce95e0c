#pragma once

class QWidget;

// Where the dialogs go: over their owner, on the screen, always 8 pixels inside it.

enum PlacementFlag { CenterHorizontally = 1, CenterVertically = 2 };

// The screen-keeping rule of the window and the dialogs, along one axis: the position that
// keeps a frame of the size 8 pixels inside the span from start of the given length. A frame
// too large for that keeps its start (the left edge, the title bar) 8 pixels inside.
int keptInside(int position, int size, int start, int length);

// Centres the dialog over its owner along the flagged axes, keeps the other coordinate,
// then keeps it 8 pixels inside the owner's screen. Moves only; the size stays.
void placeNearOwner(QWidget& dialog, const QWidget& owner, int flags);
// The dialog's top left so that it sits in the middle of its screen.
void centerOnScreen(QWidget& dialog);
// Repaints the part of the parent that the child with the object name of the id covers.
void refreshControl(QWidget& parent, int controlId);
