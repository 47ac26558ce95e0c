#include "ui/menu_commands.h"

#include <QtGlobal>
#include <algorithm>

#include "lists/user_symbol_lists.h"
#include "ui/calc_template.h"
#include "ui/window_ids.h"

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

constexpr MenuRow checkable(MenuRow row) {
    row.checkable = true;
    return row;
}

// Menu 2100 in template order, then the system menu: the frame's own commands that stay
// enabled in a dialog frame, and the additions in the order they are appended.
constexpr MenuRow rows[] = {
    otherwise({2101, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Normal"), DisplayModeChoice,
               mode(DisplayMode::Normal), DisplayModesPanel}),
    {2102, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Scientific"), DisplayModeChoice,
     mode(DisplayMode::Scientific), DisplayModesPanel},
    {2104, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Engineering"), DisplayModeChoice,
     mode(DisplayMode::Engineering), DisplayModesPanel},
    {2103, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Fixed point"), DisplayModeChoice,
     mode(DisplayMode::FixedPoint), DisplayModesPanel},
    {2105, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Sexagesimal"), DisplayModeChoice,
     mode(DisplayMode::Sexagesimal), DisplayModesPanel},
    {2110, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Base"), DisplayModeChoice,
     mode(DisplayMode::Base), DisplayModesPanel},
    {ModeSeparator, Popup, Separator},
    {2111, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Binary"), BaseChoice, 2, BasesPanel},
    {2112, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Octal"), BaseChoice, 8, BasesPanel},
    otherwise(
        {2113, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Decimal"), BaseChoice, 10, BasesPanel}),
    {2114, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Hexadecimal"), BaseChoice, 16, BasesPanel},
    {2502, Popup, Separator},
    {2116, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Radians (rad)"), AngleChoice,
     angle(AngleUnit::Radians), AngleUnitsPanel},
    {2115, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Degrees (deg)"), AngleChoice,
     angle(AngleUnit::Degrees), AngleUnitsPanel},
    otherwise({2117, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Grads (gon)"), AngleChoice,
               angle(AngleUnit::Grads), AngleUnitsPanel}),
    {PrecisionMenu, Popup, Submenu, QT_TRANSLATE_NOOP("Menu", "Precision"), PrecisionChoice, 0,
     PrecisionPanel, 15},
    {2504, Popup, Separator},
    {2141, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Variables..."), VariablesEditor, 0,
     SymbolsPanel},
    {2142, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Functions..."), FunctionsEditor, 0,
     SymbolsPanel},
    overALine({VariablesMenu, Popup, Submenu, QT_TRANSLATE_NOOP("Menu", "Variables"),
               InsertVariable, 0, SymbolsPanel, Slots}),
    overALine({FunctionsMenu, Popup, Submenu, QT_TRANSLATE_NOOP("Menu", "Functions"),
               InsertFunction, 0, SymbolsPanel, Slots}),
    overALine({SymbolSeparator, Popup, Separator}),
    keyed({2401, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Cut"), Cut}, "Ctrl+X"),
    keyed(whenSomethingToCopy({2402, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Copy"), Copy}),
          "Ctrl+C"),
    keyed(overALine({2403, Popup, Item, QT_TRANSLATE_NOOP("Menu", "Paste"), Paste}), "Ctrl+V"),

    {MinimizeCommand, System, Item, QT_TRANSLATE_NOOP("Menu", "Mi~nimize"), Minimize},
    keyed({CloseCommand, System, Item, QT_TRANSLATE_NOOP("Menu", "~Close"), Close}, "Ctrl+Q"),
    {0, System, Separator},
    offInError({2001, System, Item, QT_TRANSLATE_NOOP("Menu", "~Save settings"), SaveSettings, 0,
                SaveSettingsPanel}),
    {0, System, Separator},
    {2010, System, Item, QT_TRANSLATE_NOOP("Menu", "~Import symbols..."), ImportSymbols, 0,
     SymbolFilesPanel},
    {2011, System, Item, QT_TRANSLATE_NOOP("Menu", "~Export symbols..."), ExportSymbols, 0,
     SymbolFilesPanel},
    {0, System, Separator},
    keyed({2020, System, Item, QT_TRANSLATE_NOOP("Menu", "P~lot..."), Plot, 0, PlotPanel},
          "Ctrl+G"),
    {0, System, Separator},
    offInError({OptionsDialogId, System, Item, QT_TRANSLATE_NOOP("Menu", "~Options..."), Options, 0,
                OptionsPanel}),
    {0, System, Separator},
    // Ctrl+= is Ctrl++ where "+" needs Shift.
    keyed({2021, System, Item, QT_TRANSLATE_NOOP("Menu", "~Zoom in"), Zoom, 1, ViewPanel},
          "Ctrl++; Ctrl+="),
    keyed({2022, System, Item, QT_TRANSLATE_NOOP("Menu", "Zoom o~ut"), Zoom, -1, ViewPanel},
          "Ctrl+-"),
    keyed({2023, System, Item, QT_TRANSLATE_NOOP("Menu", "~Actual size"), Zoom, 0, ViewPanel},
          "Ctrl+0"),
    checkable({2024, System, Item, QT_TRANSLATE_NOOP("Menu", "Hi~gh contrast"), HighContrast, 0,
               ViewPanel}),
    {0, System, Separator},
    {2002, System, Item, QT_TRANSLATE_NOOP("Menu", "Intro~duction"), Introduction},
    {2003, System, Item, QT_TRANSLATE_NOOP("Menu", "~Help contents"), HelpContents},
    {ProductInfoId, System, Item, QT_TRANSLATE_NOOP("Menu", "~Product information"),
     ProductInformation},
};

// An id chooses one item: no row holds another's id or one of its filled items, nor a
// display line's id (F1 there asks the help table for the line's panel).
constexpr bool idsChooseOneRow() {
    for (const MenuRow& row : rows) {
        if (row.holds(InputLineId) || row.holds(ResultLineId)) return false;
        for (const MenuRow& other : rows)
            if (&row != &other && row.id != 0 &&
                (row.id == other.id || other.inFilledSubmenu(row.id)))
                return false;
    }
    return true;
}
static_assert(idsChooseOneRow());

// The popup's rows come first, then the system menu's; only submenus are filled, only items
// carry a key or a mark of their own, and a separator has neither a panel nor a command.
constexpr bool rowsInPlace() {
    bool system = false;
    for (const MenuRow& row : rows) {
        if (system && row.menu == Popup) return false;
        system = row.menu == System;
        if (row.filledItems > 0 && row.kind != Submenu) return false;
        if ((row.shortcut || row.checkable) && row.kind != Item) return false;
        if (row.kind == Separator && (row.helpPanel || row.command != None)) return false;
    }
    return true;
}
static_assert(rowsInPlace());

// A group carries its mark on at most one row when no value matches.
constexpr bool oneFallbackMark() {
    for (const MenuRow& row : rows)
        for (const MenuRow& other : rows)
            if (&row != &other && row.checkedOtherwise && other.checkedOtherwise &&
                row.command == other.command)
                return false;
    return true;
}
static_assert(oneFallbackMark());

// Short captions: beside the system menu's they keep the menu bar one line at the window's
// narrowest width.
constexpr BarMenu bar[] = {
    {QT_TRANSLATE_NOOP("Menu", "~Mode"), 2101},
    {QT_TRANSLATE_NOOP("Menu", "~Edit"), 2504},
};

constexpr int rowIndex(int id) {
    for (int i = 0; i < int(std::size(rows)); ++i)
        if (rows[i].id == id) return i;
    return -1;
}

constexpr int firstSystemRow() {
    int i = 0;
    while (i < int(std::size(rows)) && rows[i].menu == Popup) ++i;
    return i;
}

// The bar menus cover the popup's template in order: the first from its first row, each
// later one from a separator after the previous start.
constexpr bool barMenusCoverThePopup() {
    int previous = -1;
    for (const BarMenu& menu : bar) {
        const int at = rowIndex(menu.firstId);
        if (at <= previous || at >= firstSystemRow()) return false;
        if (previous < 0 ? at != 0 : rows[at].kind != Separator) return false;
        previous = at;
    }
    return previous >= 0;
}
static_assert(barMenusCoverThePopup());

}  // namespace

std::span<const MenuRow> menuRows() {
    return rows;
}

std::span<const BarMenu> barMenus() {
    return bar;
}

std::span<const MenuRow> barMenuRows(const BarMenu& menu) {
    const auto next = std::ranges::find(bar, menu.firstId, &BarMenu::firstId) + 1;
    int begin = rowIndex(menu.firstId);
    const int end = next == std::end(bar) ? firstSystemRow() : rowIndex(next->firstId);
    if (rows[begin].kind == Separator) ++begin;
    return std::span<const MenuRow>(rows).subspan(begin, end - begin);
}

// Separators and submenus issue no command, so only items and the items of filled submenus
// are found.
std::optional<MenuChoice> findMenuChoice(int id) {
    for (const MenuRow& row : rows) {
        if (row.kind == Item && row.id == id) return MenuChoice{&row, row.value};
        if (row.inFilledSubmenu(id)) return MenuChoice{&row, id - row.id};
    }
    return std::nullopt;
}

int checkedItem(MenuCommand group, int value) {
    int otherwise = 0;
    for (const MenuRow& row : rows) {
        if (row.command != group) continue;
        if (row.kind == Item && row.value == value) return row.id;
        if (row.inFilledSubmenu(row.id + value)) return row.id + value;
        if (row.checkedOtherwise) otherwise = row.id;
    }
    return otherwise;
}
