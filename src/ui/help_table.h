#pragma once

#include "ui/window_ids.h"

// The help table: the windows that have help, each with its extended-help panel, and the
// items that have panels of their own; a menu item's panel is a column of its menu row.

// The panel F1 shows for an item of a window (item 0: the window itself): the item's own
// panel, else the window's extended-help panel; 0 for a window without help.
int helpPanelFor(int windowId, int itemId);
