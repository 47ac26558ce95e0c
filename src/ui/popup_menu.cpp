#include "ui/popup_menu.h"

#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "ui/menu_commands.h"
#include "ui/translations.h"

namespace {

// Searches the top level only, not the submenus; check does its own descent.
QAction* findItem(const QMenu& menu, int id) {
    for (QAction* action : menu.actions())
        if (action->data().toInt() == id) return action;
    return nullptr;
}

// The id must belong to a row, because the search result is dereferenced without a test.
const MenuRow& rowOf(int id) {
    return *std::ranges::find(menuRows(), id, &MenuRow::id);
}

// Deleting an item deletes its submenu with it.
void deleteItem(QMenu& menu, int id) {
    QAction* action = findItem(menu, id);
    if (!action) return;
    menu.removeAction(action);
    if (QMenu* submenu = action->menu())
        delete submenu;  // owns its menu action
    else
        delete action;
}

// Every popup item of the command: a group of choices, or the submenu that holds them.
void deleteItems(QMenu& menu, MenuCommand command) {
    // The loop runs over the rows, not the menu's actions, so deleting does not disturb it.
    for (const MenuRow& row : menuRows())
        if (row.menu == MenuName::Popup && row.command == command) deleteItem(menu, row.id);
}

// Only the marked items are checkable: a style draws an empty box beside any other checkable
// one. An item whose mark stays is left alone (the setters skip an unchanged value), so a menu
// marked again after every command tells assistive tools only of the marks that moved.
void mark(QMenu& menu, const QList<int>& ids) {
    for (QAction* action : menu.actions()) {
        const bool marked = ids.contains(action->data().toInt());
        action->setCheckable(marked);
        action->setChecked(marked);
        if (QMenu* submenu = action->menu()) mark(*submenu, ids);
    }
}

QAction* addItem(QMenu& menu, int id, const QString& text) {
    QAction* action = menu.addAction(text);
    action->setData(id);
    return action;
}

QMenu* submenuOf(const QMenu& menu, int id) {
    QAction* item = findItem(menu, id);
    return item ? item->menu() : nullptr;
}

// A slot's item takes the slot's id; an empty name leaves the slot out.
void fillSymbols(QMenu& menu, int submenuId, const QStringList& names) {
    QMenu* submenu = submenuOf(menu, submenuId);
    if (!submenu) return;
    // The limit keeps each id within the range findMenuChoice resolves to this submenu. Skipped
    // slots leave gaps in the ids: with the second name empty, the third still gets 2203 under
    // Variables.
    const int slotCount = std::min<int>(names.size(), rowOf(submenuId).filledItems);
    for (int slot = 0; slot < slotCount; ++slot)
        if (!names[slot].isEmpty()) addItem(*submenu, submenuId + 1 + slot, names[slot]);
}

// Each new item goes to the top, so the highest precision comes first.
void fillPrecision(QMenu& menu) {
    QMenu* submenu = submenuOf(menu, PrecisionMenu);
    if (!submenu) return;
    for (int precision = 1; precision <= rowOf(PrecisionMenu).filledItems; ++precision) {
        auto* action = new QAction(QString::asprintf("%d", precision), submenu);
        action->setData(PrecisionMenu + precision);
        // On the first pass the list is empty, value(0) gives a null action and insertAction
        // appends. After the last pass the items read 15 down to 1, with ids 2135 to 2121.
        submenu->insertAction(submenu->actions().value(0), action);
    }
}

void markChoices(QMenu& menu, const PopupState& state) {
    QList<int> ids = {checkedItem(MenuCommand::DisplayModeChoice, int(state.displayMode)),
                      checkedItem(MenuCommand::BaseChoice, state.parseBase),
                      checkedItem(MenuCommand::AngleChoice, int(state.angleUnit)),
                      checkedItem(MenuCommand::PrecisionChoice, state.precision)};
    ids.removeAll(0);
    mark(menu, ids);
}

void prepare(QMenu& menu, const PopupState& state) {
    const int context = state.context;
    if (context == InputLineContext || context == ResultLineContext) {
        fillSymbols(menu, VariablesMenu, state.variableNames);
        fillSymbols(menu, FunctionsMenu, state.functionNames);
        deleteItems(menu, MenuCommand::VariablesEditor);
        deleteItems(menu, MenuCommand::FunctionsEditor);
        if (context == ResultLineContext) deleteItems(menu, MenuCommand::AngleChoice);
    }
    if (context == ElsewhereContext) {
        for (const MenuRow& row : menuRows()) {
            const bool offered = row.offer == MenuOffer::Always ||
                                 (row.offer == MenuOffer::SomethingToCopy && state.somethingToCopy);
            if (row.menu == MenuName::Popup && !offered) deleteItem(menu, row.id);
        }
    }
    if (context == InputLineContext) {
        deleteItems(menu, MenuCommand::DisplayModeChoice);
        deleteItem(menu, ModeSeparator);
        deleteItems(menu, MenuCommand::PrecisionChoice);
    }
    if (context == ElsewhereContext || context == ResultLineContext) {
        if (state.resultShown) {
            deleteItem(menu, ModeSeparator);
            deleteItems(menu, MenuCommand::BaseChoice);
        }
        if (context == ElsewhereContext) {
            QAction* separator = menu.insertSeparator(findItem(menu, PrecisionMenu));
            separator->setData(PrecisionSeparator);
        }
        fillPrecision(menu);
    }
    markChoices(menu, state);
}

}  // namespace

QString menuText(const char* text) {
    return translated("Menu", text).replace('~', '&');
}

QList<QKeySequence> menuShortcuts(const MenuRow& row) {
    return row.shortcut ? QKeySequence::listFromString(QString::fromLatin1(row.shortcut),
                                                       QKeySequence::PortableText)
                        : QList<QKeySequence>();
}

// The keyboard filter turns a shortcut into the item's command; the action itself takes the
// key only where the filter leaves every key alone: in a menu bar walked by keys.
QAction* addMenuRow(QMenu& menu, const MenuRow& row) {
    QAction* action = nullptr;
    switch (row.kind) {
        case MenuKind::Item:
            action = addItem(menu, row.id, menuText(row.text));
            action->setShortcuts(menuShortcuts(row));
            action->setCheckable(row.checkable);
            action->setShortcutContext(Qt::WidgetShortcut);
            action->setShortcutVisibleInContextMenu(true);
            return action;
        case MenuKind::Separator:
            action = menu.addSeparator();
            break;
        case MenuKind::Submenu: {
            QMenu* submenu = menu.addMenu(menuText(row.text));
            submenu->setObjectName(QString::number(row.id));
            action = submenu->menuAction();
            break;
        }
    }
    action->setData(row.id);
    return action;
}

// The caller owns the menu, which has no parent widget.
std::unique_ptr<QMenu> createPopupMenu(const PopupState& state) {
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QString::number(PopupMenuId));
    for (const MenuRow& row : menuRows())
        if (row.menu == MenuName::Popup) addMenuRow(*menu, row);
    prepare(*menu, state);
    return menu;
}

QMenu* addBarMenu(QMenuBar& bar, const BarMenu& barMenu) {
    QMenu* menu = bar.addMenu(menuText(barMenu.text));
    menu->setObjectName(QString::number(barMenu.firstId));
    for (const MenuRow& row : barMenuRows(barMenu)) addMenuRow(*menu, row);
    fillPrecision(*menu);
    return menu;
}

void prepareBarMenu(QMenu& menu, const PopupState& state, bool names) {
    if (names) {
        for (int submenuId : {VariablesMenu, FunctionsMenu}) {
            QMenu* submenu = submenuOf(menu, submenuId);
            if (!submenu) continue;
            qDeleteAll(submenu->actions());
            fillSymbols(menu, submenuId,
                        submenuId == VariablesMenu ? state.variableNames : state.functionNames);
        }
    }
    markChoices(menu, state);
}

// Lists the ids in display order, a submenu's own id directly before those of its items.
QList<int> menuItemIds(const QMenu& menu) {
    QList<int> ids;
    for (QAction* action : menu.actions()) {
        ids.append(action->data().toInt());
        if (QMenu* submenu = action->menu()) ids.append(menuItemIds(*submenu));
    }
    return ids;
}
