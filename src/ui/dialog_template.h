#pragma once

#include <QComboBox>
#include <span>
#include <vector>

#include "ui/dialog_units.h"

class QDialog;

// The dialogs' templates: one row a control, in template order, turned into widgets by one
// builder. The calculator window's own template (calc_template.h) has its keypad rows.

enum class ControlKind {
    GroupBox,
    Radio,
    Check,
    PushButton,  // OkButton accepts the dialog, CancelButton rejects it
    HelpButton,  // shows the dialog's help panel
    DropDown,    // an entry field with its list; the rectangle includes the list
    DrawnText,   // a text the dialog draws itself over its own background
};

enum ControlStyle : unsigned {
    Plain = 0,
    TabStop = 1,       // with NoMouseFocus: Tab still reaches it
    NoMouseFocus = 2,  // clicks never take the focus from where the keyboard left it
    Disabled = 4,      // at start
    DefaultButton = 8,
    FixedDefault = 16,  // Enter presses the default button even while this one has the focus
    BlackText = 32,     // a drawn text in black; the others are drawn in the dialog's blue
};

// The template platform's ids of the buttons that end a dialog.
enum DialogButtonId { OkButton = 1, CancelButton = 2 };

// A help button has no id of its own; it is found by this name.
inline constexpr char HelpButtonName[] = "help";

// A drop-down's widget. QComboBox also reports a typed text that equals an item as
// activated; only a pick from the open list counts here, and the list has just closed when
// the pick is reported.
class ListField : public QComboBox {
  public:
    explicit ListField(QWidget* parent);
    bool pickedFromList() const { return listJustClosed_; }

  protected:
    void hidePopup() override;

  private:
    bool listJustClosed_ = false;
};

struct DialogControl {
    int id = 0;  // 0: a control nobody refers to
    ControlKind kind = ControlKind::DrawnText;
    const char* text = "";  // code page 850; '&' marks the mnemonic
    UnitRect rect;
    const char* font = nullptr;  // a presentation font ("9.WarpSans Bold"); nullptr: the dialog's
    unsigned style = Plain;
};

// The control of a row as a child of dialog; the help button shows helpPanel.
QWidget* makeControl(QDialog& dialog, const DialogControl& row, int helpPanel = 0);

// The controls of a template, made in order.
std::vector<QWidget*> makeControls(QDialog& dialog, std::span<const DialogControl> rows,
                                   int helpPanel = 0);

// Sets the control's geometry from its row: units, origin at the lower left of an area of
// areaHeight units.
void placeControl(QWidget& control, const DialogControl& row, const DialogUnits& units,
                  int areaHeight);

// A control that lies inside a group box becomes the box's child, so that the box's
// accelerator reaches it and a screen reader meets it inside the group: a field without a
// text of its own is named by the box's title, any other control is described by it.
void groupControls(QDialog& dialog);
