/*
 * Holds the table from which the keypad buttons are made, and the lookups over it. Positions are
 * worked out at compile time by cell and the column helpers; x below 0 is the extended pane, x
 * from 0 up the main keypad. The window walks keypadKeys to create and place its buttons and to
 * decide which are visible. A click carries only the key's id, from which findKey gets the entry
 * and baseOfKey the radix. The table is constant, so nothing needs setting up before a call.
 */
#include "ui/calc_template.h"

#include <algorithm>

namespace {

// Columns and rows of the template.
constexpr int col(int i) {
    // Five columns fill the main keypad: 0, 21, 42, 63 and 84, the last ending at 105, which is
    // FrameWidthUnits.
    return 21 * i;
}
// Four columns from PaneLeftUnits on: the last, index 3, starts at -21 and ends at 0, where the
// main keypad begins.
constexpr int paneCol(int i) {
    return -84 + 21 * i;
}
// Three wider columns over the same 84 units, starting at -84, -56 and -28. They suit only the
// rows at 70 and 82, where cell makes pane keys 28 wide; in other rows they would leave gaps.
constexpr int wideCol(int i) {
    return -84 + 28 * i;
}
constexpr UnitRect cell(int x, int y) {
    // 96 has to be tested before the range from 58 up, which contains it. The rows at 0, 14, 28
    // and 42 are 14 high and end at 56, those at 58, 70 and 82 are 12 high and end at 94, and the
    // icon row ends at 106, below the display at 110.
    int height = y == 96 ? 10 : y >= 58 ? 12 : 14;
    // The key at -56, 70 is 28 wide and ends at -28; the one at 21, 70 is in the same row but in
    // the main keypad, so it stays 21 wide.
    int width = (y == 70 || y == 82) && x < 0 ? 28 : 21;
    return {x, y, width, height};
}

using enum Look;
using enum KeyAction;

// Fields left out keep KeyDef's defaults: 1038 names no action and so is Special, and 1046 has no
// text, so its caption serves. Ids must be unique, as the window stores its buttons by id and
// findKey stops at the first match. The places of 14 and 1510 also set the fold sizes: the pane's
// width is the distance between them, 0 - (-84) = 84 units, and the keypad's height comes from the
// top of 14. A caretShift of -2 after "mod(;)" puts the cursor between the bracket and the
// semicolon.
constexpr KeyDef keys[] = {
    // Main keypad, top row: the icon buttons.
    {.id = 14, .icon = 101, .rect = cell(col(0), 96), .look = BackspaceIcon},
    {.id = 1053, .icon = 102, .rect = cell(col(1), 96), .look = Icon},
    {.id = 1052, .icon = 103, .rect = cell(col(2), 96), .look = Icon},
    {.id = 1051, .icon = 104, .rect = cell(col(3), 96), .look = Icon},
    {.id = 1050, .icon = 105, .rect = cell(col(4), 96), .look = Icon},

    {.id = 1047, .caption = "(-)", .rect = cell(col(0), 82), .action = Wrap, .text = "-"},
    {.id = 1046, .caption = "pi", .rect = cell(col(1), 82), .action = Literal},
    {.id = 1043, .caption = "n!", .rect = cell(col(2), 82), .action = Operator, .text = "!"},
    {.id = 1044,
     .caption = "lg",
     .rect = cell(col(3), 82),
     .action = Wrap,
     .text = "lg ",
     .inverseAction = Wrap,
     .inverseText = "pow10 "},
    {.id = 1045,
     .caption = "ln",
     .rect = cell(col(4), 82),
     .action = Wrap,
     .text = "ln ",
     .inverseAction = Wrap,
     .inverseText = "exp "},

    {.id = 1038, .caption = "inv", .rect = cell(col(0), 70)},
    {.id = 1039, .caption = "hyp", .rect = cell(col(1), 70)},
    {.id = 1040, .caption = "sin", .rect = cell(col(2), 70), .action = Trig},
    {.id = 1041, .caption = "cos", .rect = cell(col(3), 70), .action = Trig},
    {.id = 1042, .caption = "tan", .rect = cell(col(4), 70), .action = Trig},

    {.id = 1015, .caption = "(", .rect = cell(col(0), 58), .action = Literal},
    {.id = 1016, .caption = ")", .rect = cell(col(1), 58), .action = Literal},
    {.id = 1035,
     .caption = "x^2",
     .rect = cell(col(2), 58),
     .action = Operator,
     .text = "\xFD",
     .inverseAction = Wrap,
     .inverseText = "sqrt "},
    {.id = 1036,
     .caption = "x^3",
     .rect = cell(col(3), 58),
     .action = Operator,
     .text = "\xFC",
     .inverseAction = Wrap,
     .inverseText = "cbrt "},
    {.id = 1037,
     .caption = "x^y",
     .rect = cell(col(4), 58),
     .action = Operator,
     .text = "^",
     .inverseAction = InputOnly,
     .inverseText = "root( ; )",
     .inverseCaretShift = -2},

    {.id = 71, .caption = "7", .rect = cell(col(0), 42), .look = Digit, .action = Literal},
    {.id = 72, .caption = "8", .rect = cell(col(1), 42), .look = Digit, .action = Literal},
    {.id = 73, .caption = "9", .rect = cell(col(2), 42), .look = Digit, .action = Literal},
    {.id = 1032, .caption = "DEL", .rect = cell(col(3), 42), .look = Edit},
    {.id = 1031, .caption = "AC", .rect = cell(col(4), 42), .look = Edit},

    {.id = 75, .caption = "4", .rect = cell(col(0), 28), .look = Digit, .action = Literal},
    {.id = 76, .caption = "5", .rect = cell(col(1), 28), .look = Digit, .action = Literal},
    {.id = 77, .caption = "6", .rect = cell(col(2), 28), .look = Digit, .action = Literal},
    {.id = 55, .caption = "*", .rect = cell(col(3), 28), .look = Digit, .action = Operator},
    {.id = 92, .caption = "/", .rect = cell(col(4), 28), .look = Digit, .action = Operator},

    {.id = 79, .caption = "1", .rect = cell(col(0), 14), .look = Digit, .action = Literal},
    {.id = 80, .caption = "2", .rect = cell(col(1), 14), .look = Digit, .action = Literal},
    {.id = 81, .caption = "3", .rect = cell(col(2), 14), .look = Digit, .action = Literal},
    {.id = 78, .caption = "+", .rect = cell(col(3), 14), .look = Digit, .action = Operator},
    {.id = 74, .caption = "-", .rect = cell(col(4), 14), .look = Digit, .action = Operator},

    {.id = 82, .caption = "0", .rect = cell(col(0), 0), .look = Digit, .action = Literal},
    {.id = 83, .caption = ",", .rect = cell(col(1), 0), .look = Digit, .action = Literal},
    {.id = 1020,
     .caption = "EXP",
     .rect = cell(col(2), 0),
     .look = Black,
     .action = Literal,
     .text = "e"},
    {.id = 1033,
     .caption = "ANS",
     .rect = cell(col(3), 0),
     .look = Black,
     .action = Literal,
     .text = "Ans"},
    {.id = 90, .caption = "EXE", .rect = cell(col(4), 0), .look = Exe},

    // Extended pane.
    {.id = 1510, .icon = 106, .rect = cell(paneCol(0), 96), .look = Icon},
    {.id = 1513, .icon = 107, .rect = cell(paneCol(1), 96), .look = Icon},
    {.id = 1512, .icon = 108, .rect = cell(paneCol(2), 96), .look = Icon},
    {.id = 1511, .icon = 109, .rect = cell(paneCol(3), 96), .look = Icon, .hiddenAtFirst = true},

    {.id = 1556, .caption = "rand", .rect = cell(wideCol(0), 82), .action = InputOnly},
    {.id = 1553,
     .caption = "mod",
     .rect = cell(wideCol(1), 82),
     .action = InputOnly,
     .text = "mod(;)",
     .caretShift = -2},
    {.id = 1555,
     .caption = "lb",
     .rect = cell(wideCol(2), 82),
     .hiddenAtFirst = true,
     .action = Wrap,
     .text = "lb ",
     .inverseAction = Wrap,
     .inverseText = "pow2 "},

    {.id = 1552, .caption = "frac", .rect = cell(wideCol(0), 70), .action = Wrap, .text = "frac "},
    {.id = 1557, .caption = "hist", .rect = cell(wideCol(1), 70), .action = Wrap, .text = "hist "},
    {.id = 1554,
     .caption = "atan2",
     .rect = cell(wideCol(2), 70),
     .hiddenAtFirst = true,
     .action = InputOnly,
     .text = "atan2(;)",
     .caretShift = -2},

    {.id = 1551, .caption = "int", .rect = cell(paneCol(0), 58), .action = Wrap, .text = "int "},
    {.id = 1550, .caption = "abs", .rect = cell(paneCol(1), 58), .action = Wrap, .text = "abs "},
    {.id = 1507, .caption = "[ ]", .rect = cell(paneCol(2), 58), .action = Operator, .text = " "},
    {.id = 1503,
     .caption = "=",
     .rect = cell(paneCol(3), 58),
     .hiddenAtFirst = true,
     .action = InputOnly,
     .text = "= "},

    {.id = 1540, .caption = "bin", .rect = cell(paneCol(0), 42), .look = Base},
    {.id = 1530,
     .caption = "b",
     .rect = cell(paneCol(1), 42),
     .look = Digit,
     .action = Literal,
     .text = "0b"},
    {.id = 1520, .caption = "A", .rect = cell(paneCol(2), 42), .look = Digit, .action = Literal},
    {.id = 1521,
     .caption = "B",
     .rect = cell(paneCol(3), 42),
     .look = Digit,
     .hiddenAtFirst = true,
     .action = Literal},

    {.id = 1541, .caption = "oct", .rect = cell(paneCol(0), 28), .look = Base},
    {.id = 1531,
     .caption = "o",
     .rect = cell(paneCol(1), 28),
     .look = Digit,
     .action = Literal,
     .text = "0o"},
    {.id = 1522, .caption = "C", .rect = cell(paneCol(2), 28), .look = Digit, .action = Literal},
    {.id = 1523,
     .caption = "D",
     .rect = cell(paneCol(3), 28),
     .look = Digit,
     .hiddenAtFirst = true,
     .action = Literal},

    {.id = 1542, .caption = "dec", .rect = cell(paneCol(0), 14), .look = Base},
    {.id = 1532,
     .caption = "d",
     .rect = cell(paneCol(1), 14),
     .look = Digit,
     .action = Literal,
     .text = "0d"},
    {.id = 1524, .caption = "E", .rect = cell(paneCol(2), 14), .look = Digit, .action = Literal},
    {.id = 1525,
     .caption = "F",
     .rect = cell(paneCol(3), 14),
     .look = Digit,
     .hiddenAtFirst = true,
     .action = Literal},

    {.id = 1543, .caption = "hex", .rect = cell(paneCol(0), 0), .look = Base},
    {.id = 1533,
     .caption = "h",
     .rect = cell(paneCol(1), 0),
     .look = Digit,
     .action = Literal,
     .text = "0h"},
    {.id = 1501,
     .caption = ";",
     .rect = cell(paneCol(2), 0),
     .look = Digit,
     .action = InputOnly,
     .text = "; "},
    {.id = 1505,
     .caption = ":",
     .rect = cell(paneCol(3), 0),
     .look = Digit,
     .hiddenAtFirst = true,
     .action = Literal},
};

}  // namespace

// Gives the keys in table order, the main keypad before the pane. The span points into the
// constant table, so references taken from it hold for the program's whole run.
std::span<const KeyDef> keypadKeys() {
    return keys;
}

const KeyDef* findKey(int id) {
    // Over an array the iterator is a plain pointer, so a hit is returned as it is, while the end
    // position, which must not be dereferenced, becomes nullptr.
    auto it = std::ranges::find(keys, id, &KeyDef::id);
    return it == std::end(keys) ? nullptr : it;
}

int baseOfKey(int id) {
    switch (id) {
        case BinKey:
            return 2;
        case OctKey:
            return 8;
        case HexKey:
            return 16;
        default:
            // DecKey ends here as well, so an answer of 10 does not prove that the id is a base
            // key; a caller that must know also tests for Look::Base, as baseKey does.
            return 10;
    }
}
