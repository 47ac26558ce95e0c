#pragma once

#include <QKeySequence>
#include <QStringList>
#include <memory>

#include "format/calc_mode.h"

class QAction;
class QMenu;
class QMenuBar;
struct BarMenu;
struct MenuRow;

// Where the popup menu was asked for.
enum PopupContext { ElsewhereContext = 0, InputLineContext = 1, ResultLineContext = 2 };

// What the menu's trimming, filling and check marks depend on.
struct PopupState {
    int context = ElsewhereContext;
    bool resultShown = false;
    DisplayMode displayMode = DisplayMode::Normal;
    int parseBase = 10;
    AngleUnit angleUnit = AngleUnit::Radians;
    int precision = 12;
    bool somethingToCopy = false;  // a result shown, or a selection in the input line
    // Slot order; an empty name leaves its slot without an item.
    QStringList variableNames;
    QStringList functionNames;
};

// Menu 2100, loaded from its template and prepared for the state. Every action carries its
// command id as data (separators too, so that they can be found).
std::unique_ptr<QMenu> createPopupMenu(const PopupState& state);

// A menu of the menu bar with its rows' items, the precisions filled in.
QMenu* addBarMenu(QMenuBar& bar, const BarMenu& barMenu);

// A menu of the menu bar prepared as the popup is, without trimming: with names, the symbol
// submenus hold the user's names anew; the current choices carry the marks.
void prepareBarMenu(QMenu& menu, const PopupState& state, bool names);

// The ids of the menu's items in order, separators included; a submenu's own items follow it.
QList<int> menuItemIds(const QMenu& menu);

// "~Save settings" -> "&Save settings".
QString menuText(const char* text);

// The row's shortcuts, the one the menus show first; empty for none.
QList<QKeySequence> menuShortcuts(const MenuRow& row);

// Appends the row as an item, a separator or an empty submenu; the action carries the row's id
// and shows the row's shortcut.
QAction* addMenuRow(QMenu& menu, const MenuRow& row);
