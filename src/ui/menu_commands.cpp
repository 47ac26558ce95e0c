#include "ui/menu_commands.h"

#include <algorithm>

#include "symbols/user_symbol_lists.h"

namespace {

using enum MenuCommand;
using enum MenuKind;
constexpr MenuName Popup = MenuName::Popup;
constexpr MenuName System = MenuName::System;
constexpr int Slots = UserSymbolSlots::SlotCount;

constexpr int mode(DisplayMode m) {
    return int(m);
}
constexpr int angle(AngleUnit u) {
    return int(u);
}

// The item that carries its group's check mark when the current value has no item of its own.
constexpr MenuRow otherwise(MenuRow row) {
    row.checkedOtherwise = true;
    return row;
}

// The items an error shown makes unavailable: they would save or change settings.
constexpr MenuRow offInError(MenuRow row) {
    row.disabledOnError = true;
    return row;
}

constexpr MenuRow overALine(MenuRow row) {
    row.offer = MenuOffer::OverALine;
    return row;
}

constexpr MenuRow whenSomethingToCopy(MenuRow row) {
    row.offer = MenuOffer::SomethingToCopy;
    return row;
}

// Keys that every desktop program gives these commands; none of them is a key the keypad
// or the keyboard filter takes.
constexpr MenuRow keyed(MenuRow row, const char* shortcut) {
    row.shortcut = shortcut;
    return row;
}

// Menu 2100 in template order, then the system menu: the frame's own commands that stay
// enabled in a dialog frame, and the additions in the order they are appended.
constexpr MenuRow rows[] = {
    otherwise({2101, Popup, Item, "Normal", DisplayModeChoice, mode(DisplayMode::Normal)}),
    {2102, Popup, Item, "Scientific", DisplayModeChoice, mode(DisplayMode::Scientific)},
    {2104, Popup, Item, "Engineering", DisplayModeChoice, mode(DisplayMode::Engineering)},
    {2103, Popup, Item, "Fixed point", DisplayModeChoice, mode(DisplayMode::FixedPoint)},
    {2105, Popup, Item, "Sexagesimal", DisplayModeChoice, mode(DisplayMode::Sexagesimal)},
    {2110, Popup, Item, "Base", DisplayModeChoice, mode(DisplayMode::Base)},
    {ModeSeparator, Popup, Separator},
    {2111, Popup, Item, "Binary", BaseChoice, 2},
    {2112, Popup, Item, "Octal", BaseChoice, 8},
    otherwise({2113, Popup, Item, "Decimal", BaseChoice, 10}),
    {2114, Popup, Item, "Hexadecimal", BaseChoice, 16},
    {2502, Popup, Separator},
    {2116, Popup, Item, "Radians (rad)", AngleChoice, angle(AngleUnit::Radians)},
    {2115, Popup, Item, "Degrees (deg)", AngleChoice, angle(AngleUnit::Degrees)},
    otherwise({2117, Popup, Item, "Grads (gon)", AngleChoice, angle(AngleUnit::Grads)}),
    {PrecisionMenu, Popup, Submenu, "Precision", PrecisionChoice, 0, 15},
    {2504, Popup, Separator},
    {2141, Popup, Item, "Variables...", VariablesEditor},
    {2142, Popup, Item, "Functions...", FunctionsEditor},
    overALine({VariablesMenu, Popup, Submenu, "Variables", InsertVariable, 0, Slots}),
    overALine({FunctionsMenu, Popup, Submenu, "Functions", InsertFunction, 0, Slots}),
    overALine({SymbolSeparator, Popup, Separator}),
    keyed({2401, Popup, Item, "Cut", Cut}, "Ctrl+X"),
    keyed(whenSomethingToCopy({2402, Popup, Item, "Copy", Copy}), "Ctrl+C"),
    keyed(overALine({2403, Popup, Item, "Paste", Paste}), "Ctrl+V"),

    {MinimizeCommand, System, Item, "Mi~nimize", Minimize},
    keyed({CloseCommand, System, Item, "~Close", Close}, "Ctrl+Q"),
    {0, System, Separator},
    offInError({2001, System, Item, "~Save settings", SaveSettings}),
    {0, System, Separator},
    {2010, System, Item, "~Import symbols...", ImportSymbols},
    {2011, System, Item, "~Export symbols...", ExportSymbols},
    {0, System, Separator},
    keyed({2020, System, Item, "P~lot...", Plot}, "Ctrl+G"),
    {0, System, Separator},
    offInError({1400, System, Item, "~Options...", Options}),
    {0, System, Separator},
    {2002, System, Item, "Intro~duction", Introduction},
    {2003, System, Item, "~Help contents", HelpContents},
    {1200, System, Item, "~Product information", ProductInformation},
};

bool inFilledSubmenu(const MenuRow& row, int id) {
    return row.filledItems > 0 && id > row.id && id <= row.id + row.filledItems;
}

}  // namespace

std::span<const MenuRow> menuRows() {
    return rows;
}

// Separators and submenus issue no command, so only items and the items of filled submenus
// are found.
std::optional<MenuChoice> findMenuChoice(int id) {
    for (const MenuRow& row : rows) {
        if (row.kind == Item && row.id == id) return MenuChoice{&row, row.value};
        if (inFilledSubmenu(row, id)) return MenuChoice{&row, id - row.id};
    }
    return std::nullopt;
}

int checkedItem(MenuCommand group, int value) {
    int otherwise = 0;
    for (const MenuRow& row : rows) {
        if (row.command != group) continue;
        if (row.kind == Item && row.value == value) return row.id;
        if (inFilledSubmenu(row, row.id + value)) return row.id + value;
        if (row.checkedOtherwise) otherwise = row.id;
    }
    return otherwise;
}
