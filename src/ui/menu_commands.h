#pragma once

#include <optional>
#include <span>

#include "format/calc_mode.h"

// Every item of the popup menu and of the system-menu additions, one row each: building,
// trimming, check marks, dispatch and the error state all read the same rows.

enum class MenuName { Popup, System };

enum class MenuKind { Item, Separator, Submenu };

// What choosing an item does; for a submenu filled when it opens, what each of its items does.
enum class MenuCommand {
    None,
    DisplayModeChoice,  // value: the DisplayMode
    BaseChoice,         // value: the radix
    AngleChoice,        // value: the AngleUnit
    PrecisionChoice,    // value: the precision
    VariablesEditor,
    FunctionsEditor,
    InsertVariable,  // value: the slot number + 1
    InsertFunction,
    Cut,
    Copy,
    Paste,
    SaveSettings,
    ImportSymbols,
    ExportSymbols,
    Options,
    Introduction,
    HelpContents,
    ProductInformation,
    Plot,
    Zoom,  // value: steps up (1), down (-1), or 0 for the template's own size
    HighContrast,
    Minimize,
    Close,
};

// Where the general menu (from the keyboard or the keypad surface) offers an item that the
// menus over a line always offer.
enum class MenuOffer {
    Always,
    OverALine,        // not in the general menu
    SomethingToCopy,  // in the general menu while a result shows or the input has a selection
};

struct MenuRow {
    int id = 0;  // 0 for a system-menu separator
    MenuName menu = MenuName::Popup;
    MenuKind kind = MenuKind::Item;
    const char* text = nullptr;  // '~' marks the mnemonic
    MenuCommand command = MenuCommand::None;
    int value = 0;
    // What F1 shows over the item (and over a filled submenu's items); 0: the window's panel.
    int helpPanel = 0;
    int filledItems = 0;  // a filled submenu's items take ids id + 1 to id + filledItems
    bool disabledOnError = false;
    bool checkedOtherwise = false;  // carries its group's mark when no value matches
    MenuOffer offer = MenuOffer::Always;
    // The key that chooses the item, in portable key text ("Ctrl+C"); the menus show it.
    // Several keys are separated by "; ", the first one shown.
    const char* shortcut = nullptr;
    bool checkable = false;  // an item that carries a mark of its own: a setting on or off

    constexpr bool inFilledSubmenu(int itemId) const {
        return filledItems > 0 && itemId > id && itemId <= id + filledItems;
    }
    // The row's own id or one of its filled items.
    constexpr bool holds(int itemId) const { return itemId == id || inFilledSubmenu(itemId); }
};

// Ids the trimming refers to by name.
enum MenuId {
    PopupMenuId = 2100,
    PrecisionMenu = 2120,
    VariablesMenu = 2200,
    FunctionsMenu = 2300,
    ModeSeparator = 2501,
    PrecisionSeparator = 2503,  // added before "Precision" in the general menu
    SymbolSeparator = 2505,
    // The frame's own window commands keep the ids of the window system's frame commands.
    MinimizeCommand = 0x8002,
    CloseCommand = 0x8004,
};

std::span<const MenuRow> menuRows();

// A menu of the window's menu bar beside the system menu: the popup's template from the row
// firstId up to the next bar menu's, untrimmed, so that every popup command has an item that
// assistive tools reach (they cannot reach a popup). A later bar menu starts at a separator,
// which it leaves out.
struct BarMenu {
    const char* text;  // '~' marks the mnemonic
    int firstId;
};

std::span<const BarMenu> barMenus();
std::span<const MenuRow> barMenuRows(const BarMenu& menu);

// While an error shows the popup does not open and the settings stay as they are, so these
// items are unavailable.
constexpr bool unavailableInError(const MenuRow& row) {
    return row.menu == MenuName::Popup || row.disabledOnError;
}

// A chosen id: its row (the submenu's row for an item of a filled submenu) and the value it
// selects.
struct MenuChoice {
    const MenuRow* row = nullptr;
    int value = 0;
};

// Empty for an id that no menu item carries.
std::optional<MenuChoice> findMenuChoice(int id);

// The item that carries the mark of a group for the current value, 0 for none.
int checkedItem(MenuCommand group, int value);
