#include "ui/help_table.h"

namespace {

// A row with items 0 to 0 is the window's extended-help panel.
struct HelpEntry {
    int window;
    int firstItem;
    int lastItem;
    int panel;
};

constexpr HelpEntry helpTable[] = {
    {CalculatorWindowId, 0, 0, 1001},
    {CalculatorWindowId, 1001, 1001, 2001},  // the input line
    {CalculatorWindowId, 2001, 2001, 4019},  // "Save settings"
    {CalculatorWindowId, 1400, 1400, 4100},  // "Options..."
    {CalculatorWindowId, 2101, 2105, 4011},  // display modes
    {CalculatorWindowId, 2110, 2110, 4011},  // "Base"
    {CalculatorWindowId, 2111, 2114, 4014},  // bases
    {CalculatorWindowId, 2115, 2117, 4013},  // angle units
    {CalculatorWindowId, 2120, 2135, 4012},  // "Precision" and its entries
    {CalculatorWindowId, 2141, 2142, 3001},  // the symbol editors
    {CalculatorWindowId, 2200, 2264, 3001},  // "Variables" and its names
    {CalculatorWindowId, 2300, 2364, 3001},  // "Functions" and its names
    {CalculatorWindowId, 2010, 2011, 4020},  // importing and exporting symbols
    {CalculatorWindowId, 2020, 2020, 4030},  // "Plot..."
    {1200, 0, 0, 6001},                      // product information
    {1400, 0, 0, 4100},                      // options
    {1100, 0, 0, 3001},                      // the symbol editors
    {1500, 0, 0, 4030},                      // the plot window
};

}  // namespace

int helpPanelFor(int windowId, int itemId) {
    int windowPanel = 0;
    for (const HelpEntry& entry : helpTable) {
        if (entry.window != windowId) continue;
        if (entry.firstItem == 0)
            windowPanel = entry.panel;
        else if (itemId >= entry.firstItem && itemId <= entry.lastItem)
            return entry.panel;
    }
    return windowPanel;
}
