#include "ui/help_table.h"

#include <utility>

#include "ui/calc_template.h"
#include "ui/menu_commands.h"
#include "ui/table_checks.h"

namespace {

// A row with item 0 is the window's extended-help panel.
struct HelpEntry {
    int window;
    int item;
    int panel;
};

constexpr HelpEntry helpTable[] = {
    {CalculatorWindowId, 0, IntroductionPanel}, {CalculatorWindowId, InputLineId, InputLinePanel},
    {ProductInfoId, 0, ProductInfoPanel},       {OptionsDialogId, 0, OptionsPanel},
    {SymbolEditorId, 0, SymbolsPanel},          {PlotWindowId, 0, PlotPanel},
};

// One panel for each (window, item): a second row would never be reached.
static_assert(keysDistinct(helpTable, [](const HelpEntry& entry) {
    return std::pair(entry.window, entry.item);
}));

// The calculator window's menus carry their items' panels.
int menuItemPanel(int windowId, int itemId) {
    if (windowId != CalculatorWindowId) return 0;
    for (const MenuRow& row : menuRows())
        if (row.helpPanel && row.holds(itemId)) return row.helpPanel;
    return 0;
}

}  // namespace

int helpPanelFor(int windowId, int itemId) {
    if (const int panel = menuItemPanel(windowId, itemId)) return panel;
    int windowPanel = 0;
    for (const HelpEntry& entry : helpTable) {
        if (entry.window != windowId) continue;
        if (entry.item == 0)
            windowPanel = entry.panel;
        else if (entry.item == itemId)
            return entry.panel;
    }
    return windowPanel;
}
