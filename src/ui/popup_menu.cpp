#include "ui/popup_menu.h"

#include <QMenu>

namespace {

enum class ItemKind { Item, Separator, Submenu };

struct MenuItemDef {
    int id;
    const char* text;
    ItemKind kind;
};

enum PopupId {
    NormalItem = 2101,
    ScientificItem = 2102,
    FixedItem = 2103,
    EngineeringItem = 2104,
    SexagesimalItem = 2105,
    BaseItem = 2110,
    BinaryItem = 2111,
    OctalItem = 2112,
    DecimalItem = 2113,
    HexadecimalItem = 2114,
    DegreesItem = 2115,
    RadiansItem = 2116,
    GradsItem = 2117,
    PrecisionMenu = 2120,
    VariablesDialogItem = 2141,
    FunctionsDialogItem = 2142,
    VariablesMenu = 2200,
    FunctionsMenu = 2300,
    ModeSeparator = 2501,
    SymbolSeparator = 2505,
    CopyItem = 2402,
    PasteItem = 2403,
};

// Menu 2100 in template order.
constexpr MenuItemDef popupTemplate[] = {
    {2101, "Normal", ItemKind::Item},        {2102, "Scientific", ItemKind::Item},
    {2104, "Engineering", ItemKind::Item},   {2103, "Fixed point", ItemKind::Item},
    {2105, "Sexagesimal", ItemKind::Item},   {2110, "Base", ItemKind::Item},
    {2501, nullptr, ItemKind::Separator},    {2111, "Binary", ItemKind::Item},
    {2112, "Octal", ItemKind::Item},         {2113, "Decimal", ItemKind::Item},
    {2114, "Hexadecimal", ItemKind::Item},   {2502, nullptr, ItemKind::Separator},
    {2116, "Radians (rad)", ItemKind::Item}, {2115, "Degrees (deg)", ItemKind::Item},
    {2117, "Grads (gon)", ItemKind::Item},   {2120, "Precision", ItemKind::Submenu},
    {2504, nullptr, ItemKind::Separator},    {2141, "Variables...", ItemKind::Item},
    {2142, "Functions...", ItemKind::Item},  {2200, "Variables", ItemKind::Submenu},
    {2300, "Functions", ItemKind::Submenu},  {2505, nullptr, ItemKind::Separator},
    {2401, "Cut", ItemKind::Item},           {2402, "Copy", ItemKind::Item},
    {2403, "Paste", ItemKind::Item},
};

QAction* findItem(const QMenu& menu, int id) {
    for (QAction* action : menu.actions())
        if (action->data().toInt() == id) return action;
    return nullptr;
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

// Only the marked item is checkable: a style draws an empty box beside any other checkable one.
void check(QMenu& menu, int id) {
    QList<QAction*> actions = menu.actions();
    for (QAction* action : actions) {
        if (action->data().toInt() == id) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (QMenu* submenu = action->menu()) check(*submenu, id);
    }
}

QAction* addItem(QMenu& menu, int id, const QString& text) {
    QAction* action = menu.addAction(text);
    action->setData(id);
    return action;
}

void fillSymbols(QMenu& menu, int submenuId, const QStringList& names) {
    QAction* item = findItem(menu, submenuId);
    if (!item || !item->menu()) return;
    for (int slot = 0; slot < names.size(); ++slot)
        if (!names[slot].isEmpty()) addItem(*item->menu(), submenuId + 1 + slot, names[slot]);
}

// Each new item goes to the top, so "15" comes first.
void fillPrecision(QMenu& menu) {
    QAction* item = findItem(menu, PrecisionMenu);
    if (!item || !item->menu()) return;
    QMenu* submenu = item->menu();
    for (int precision = 1; precision <= 15; ++precision) {
        auto* action = new QAction(QString::number(precision), submenu);
        action->setData(PrecisionMenu + precision);
        submenu->insertAction(submenu->actions().value(0), action);
    }
}

int displayModeItem(DisplayMode mode) {
    switch (mode) {
        case DisplayMode::Scientific:
            return ScientificItem;
        case DisplayMode::FixedPoint:
            return FixedItem;
        case DisplayMode::Engineering:
            return EngineeringItem;
        case DisplayMode::Sexagesimal:
            return SexagesimalItem;
        case DisplayMode::Base:
            return BaseItem;
        case DisplayMode::Normal:
            break;
    }
    return NormalItem;
}

int baseItem(int base) {
    return base == 2    ? BinaryItem
           : base == 8  ? OctalItem
           : base == 16 ? HexadecimalItem
                        : DecimalItem;
}

int angleItem(AngleUnit unit) {
    return unit == AngleUnit::Degrees   ? DegreesItem
           : unit == AngleUnit::Radians ? RadiansItem
                                        : GradsItem;
}

void prepare(QMenu& menu, const PopupState& state) {
    const int context = state.context;
    if (context == InputLineContext || context == ResultLineContext) {
        fillSymbols(menu, VariablesMenu, state.variableNames);
        fillSymbols(menu, FunctionsMenu, state.functionNames);
        deleteItem(menu, VariablesDialogItem);
        deleteItem(menu, FunctionsDialogItem);
        if (context == ResultLineContext)
            for (int id : {RadiansItem, GradsItem, DegreesItem}) deleteItem(menu, id);
    }
    if (context == ElsewhereContext)
        for (int id : {int(VariablesMenu), int(FunctionsMenu), int(SymbolSeparator), int(CopyItem),
                       int(PasteItem)})
            deleteItem(menu, id);
    if (context == InputLineContext)
        for (int id : {NormalItem, ScientificItem, FixedItem, EngineeringItem, SexagesimalItem,
                       BaseItem, ModeSeparator, PrecisionMenu})
            deleteItem(menu, id);
    if (context == ElsewhereContext || context == ResultLineContext) {
        if (state.resultShown)
            for (int id : {ModeSeparator, BinaryItem, OctalItem, DecimalItem, HexadecimalItem})
                deleteItem(menu, id);
        if (context == ElsewhereContext) {
            QAction* separator = menu.insertSeparator(findItem(menu, PrecisionMenu));
            separator->setData(2503);
        }
        fillPrecision(menu);
    }
    check(menu, displayModeItem(state.displayMode));
    check(menu, baseItem(state.parseBase));
    check(menu, angleItem(state.angleUnit));
    check(menu, PrecisionMenu + state.precision);
}

}  // namespace

QString menuText(const char* text) {
    return QString::fromUtf8(text).replace('~', '&');
}

std::unique_ptr<QMenu> createPopupMenu(const PopupState& state) {
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName("2100");
    for (const MenuItemDef& row : popupTemplate) {
        QAction* action = nullptr;
        switch (row.kind) {
            case ItemKind::Item:
                action = addItem(*menu, row.id, menuText(row.text));
                break;
            case ItemKind::Separator:
                action = menu->addSeparator();
                action->setData(row.id);
                break;
            case ItemKind::Submenu: {
                QMenu* submenu = menu->addMenu(menuText(row.text));
                submenu->setObjectName(QString::number(row.id));
                action = submenu->menuAction();
                action->setData(row.id);
                break;
            }
        }
    }
    prepare(*menu, state);
    return menu;
}

QList<int> menuItemIds(const QMenu& menu) {
    QList<int> ids;
    for (QAction* action : menu.actions()) {
        ids.append(action->data().toInt());
        if (QMenu* submenu = action->menu()) ids.append(menuItemIds(*submenu));
    }
    return ids;
}
