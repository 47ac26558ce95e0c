#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <functional>

class QPainter;

// Paints one shape on a 16 x 16 grid; the icon scales the painter to the size asked for.
using GridPainting = std::function<void(QPainter&)>;

// An icon painted afresh at every size and device-pixel ratio it is asked for, so it stays
// crisp at any scale. Modes other than Normal get the style's usual treatment. sizes are
// the ones the icon reports as available (for window-system icon lists); none by default.
QIcon gridIcon(GridPainting painting, QList<QSize> sizes = {});

// The keypad's icons 101 to 109: grey shapes with a light edge, a darker grey for high
// contrast. An unknown id gives an empty icon.
QIcon keypadIcon(int id, bool highContrast = false);
