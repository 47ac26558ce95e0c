#pragma once

// The help table: the windows that have help, each with its extended-help panel, and the
// items of the calculator window that have panels of their own.

inline constexpr int CalculatorWindowId = 1000;

// The panel F1 shows for an item of a window (item 0: the window itself): the item's own
// panel, else the window's extended-help panel; 0 for a window without help.
int helpPanelFor(int windowId, int itemId);
