#pragma once

#include <span>

#include "ui/dialog_units.h"

// The calculator dialog's template: frame, display lines and every keypad button, in
// dialog units with the origin at the lower left. The extended pane lies at negative x.

inline constexpr int FrameWidthUnits = 105;
inline constexpr int ClientHeightUnits = 120;
inline constexpr int PaneLeftUnits = -84;

inline constexpr int InputLineId = 1001;
inline constexpr int ResultLineId = 1002;
inline constexpr UnitRect DisplayRect{2, 110, 101, 9};

// Colours and font of a button group.
enum class Look { Digit, Black, Exe, Edit, Function, Icon, BackspaceIcon, Base };

// What a button does with its text; Special buttons are handled by id.
enum class KeyAction {
    None,
    Literal,    // input mode: type; result mode: replace the line
    Operator,   // type in both modes (after "Ans" in result mode)
    Wrap,       // input mode: type; result mode: type in front of the line
    Trig,       // Wrap of "a" (inverse) + caption + "h" (hyperbolic) + " "
    InputOnly,  // input mode: type; result mode: nothing
    Special,
};

struct KeyDef {
    int id = 0;
    const char* caption = "";  // code page 850
    int icon = 0;              // 101 to 109, or 0
    UnitRect rect;
    Look look = Look::Function;
    KeyAction action = KeyAction::Special;
    const char* text = nullptr;                 // code page 850; nullptr: the caption
    int caretShift = 0;                         // after typing in input mode
    KeyAction inverseAction = KeyAction::None;  // with inv on, when not None
    const char* inverseText = nullptr;
    int inverseCaretShift = 0;
    // What assistive tools and the tooltip say: the key in words, the key of the keyboard or
    // the text typed that does the same (none for a key without one), and what the key does
    // with inv on.
    const char* name = "";
    const char* keyboard = nullptr;
    const char* inverseName = nullptr;
};

std::span<const KeyDef> keypadKeys();
// nullptr for an id that is not a keypad button.
const KeyDef* findKey(int id);

// Button ids the code refers to.
enum KeyId {
    BackspaceKey = 14,
    MultiplyKey = 55,
    DecimalKey = 83,
    ExeKey = 90,
    DivideKey = 92,
    AcKey = 1031,
    DelKey = 1032,
    PowerKey = 1037,
    InverseKey = 1038,
    HyperbolicKey = 1039,
    NewerKey = 1050,
    OlderKey = 1051,
    RightKey = 1052,
    LeftKey = 1053,
    HomeKey = 1510,
    EndKey = 1511,
    WordRightKey = 1512,
    WordLeftKey = 1513,
    BinKey = 1540,
    OctKey = 1541,
    DecKey = 1542,
    HexKey = 1543,
};

// The radix of a base key; 10 for any other id.
int baseOfKey(int id);
