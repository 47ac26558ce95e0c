/*
 * Builds a dialog's widgets from its template rows and arranges them. makeControls turns each row
 * into a child widget through makeControl, which picks the class and then applies the name, font,
 * focus rule and enabled state that the kinds share. placeControl then converts the row's
 * rectangle to pixels, and groupControls moves each control that lies inside a group box into that
 * box. The order matters: grouping goes by the geometry that placing has set, and placing expects
 * coordinates relative to the dialog, which a grouped control no longer has.
 */
#include "ui/dialog_template.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

#include "ui/cp850_text.h"
#include "ui/help.h"
#include "ui/presentation_font.h"
#include "ui/translations.h"

namespace {

// The dialog draws these texts itself; the control keeps the text, the font and the place,
// and gives assistive tools their name.
class DrawnTextLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent*) override {}
};

// What a click does depends on the kind first and the id second: a help button shows its panel
// whatever its id, and a push button with an id other than OkButton or CancelButton is left for
// the caller to connect.
QPushButton* makeButton(QDialog& dialog, const DialogControl& row, const QString& text,
                        int helpPanel) {
    auto* button = new QPushButton(text, &dialog);
    // A push button in a QDialog is auto-default, so with the focus it would take Enter for
    // itself; switching that off leaves Enter with the default button.
    if (row.style & FixedDefault) button->setAutoDefault(false);
    button->setDefault(row.style & DefaultButton);
    if (row.kind == ControlKind::HelpButton) {
        // Only a help button without an id gets this name. With an id, makeControl sets the object
        // name from the number, so the two never overwrite each other.
        if (!row.id) button->setObjectName(QString::fromLatin1(HelpButtonName));
        // The dialog is the context object, so the connection ends with it and the captured
        // reference is not used afterwards.
        QObject::connect(button, &QPushButton::clicked, &dialog,
                         [&dialog, helpPanel] { showHelpPanel(&dialog, helpPanel); });
    } else if (row.id == OkButton) {
        QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    } else if (row.id == CancelButton) {
        QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::reject);
    }
    return button;
}

// Each kind has its case, so nullptr is left for a value outside the enum. makeControl
// dereferences the result, so a new kind needs its case here.
QWidget* makeWidget(QDialog& dialog, const DialogControl& row, const QString& text, int helpPanel) {
    switch (row.kind) {
        case ControlKind::GroupBox:
            return new QGroupBox(text, &dialog);
        case ControlKind::Radio:
            return new QRadioButton(text, &dialog);
        case ControlKind::Check:
            return new QCheckBox(text, &dialog);
        case ControlKind::PushButton:
        case ControlKind::HelpButton:
            return makeButton(dialog, row, text, helpPanel);
        case ControlKind::DropDown:
            return new ListField(&dialog);
        case ControlKind::DrawnText: {
            auto* label = new DrawnTextLabel(text, &dialog);
            label->setAlignment(Qt::AlignCenter);
            // Clicks on the text fall through to what lies behind the label, as if the text were
            // part of the dialog's own surface.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            return label;
        }
    }
    return nullptr;
}

}  // namespace

// The field shows exactly what was typed: no completion, and Enter adds no item.
ListField::ListField(QWidget* parent) : QComboBox(parent) {
    // This has to come first: it creates the line edit that setCompleter works on, and it brings
    // the default completer that is removed below. groupControls also relies on the line edit
    // being there.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
}

// The flag stays up until control returns to the event loop, so a pick reported in the same turn
// as the closing sees it, while a text typed later does not. Closing the list without a pick
// raises it as well, so it has a meaning only while an activation is being handled.
void ListField::hidePopup() {
    QComboBox::hidePopup();
    listJustClosed_ = true;
    // The zero timer fires on the next turn of the event loop; with the field as its context it is
    // dropped if the field is destroyed first.
    QTimer::singleShot(0, this, [this] { listJustClosed_ = false; });
}

QWidget* makeControl(QDialog& dialog, const DialogControl& row, int helpPanel) {
    const QString text = translated("Dialogs", row.text);
    QWidget* control = makeWidget(dialog, row, text, helpPanel);
    if (row.id) control->setObjectName(QString::number(row.id));
    // The spoken name leaves out the mnemonic mark: "&Help" becomes "Help". A drop-down shows no
    // text of its row and gets its name from its group box in groupControls.
    if (row.kind != ControlKind::DrawnText && row.kind != ControlKind::DropDown)
        control->setAccessibleName(QString(text).remove('&'));
    if (row.font) control->setFont(templateFont(row.font, dialog.font()));
    // TabStop counts only together with NoMouseFocus: both give TabFocus, NoMouseFocus alone gives
    // NoFocus, and without it the widget keeps Qt's own policy.
    if (row.style & NoMouseFocus)
        control->setFocusPolicy(row.style & TabStop ? Qt::TabFocus : Qt::NoFocus);
    if (row.style & Disabled) control->setEnabled(false);
    return control;
}

// The result runs parallel to rows, so made[i] belongs to rows[i] and the two can be walked
// together for placeControl. The dialog owns the widgets; the vector only points at them.
std::vector<QWidget*> makeControls(QDialog& dialog, std::span<const DialogControl> rows,
                                   int helpPanel) {
    std::vector<QWidget*> made;
    for (const DialogControl& row : rows) made.push_back(makeControl(dialog, row, helpPanel));
    return made;
}

// A drop-down's list shows as many items as its rectangle has room for below the field.
void placeControl(QWidget& control, const DialogControl& row, const DialogUnits& units,
                  int areaHeight) {
    QRect rect = units.toPixels(row.rect, 0, areaHeight);
    if (auto* box = qobject_cast<QComboBox*>(&control)) {
        const int fieldHeight = box->sizeHint().height();
        // With a rectangle 120 pixels high, a field of 24 and text lines of 16, the list shows
        // (120 - 24) / 16 = 6 items. A rectangle with no room below the field still gives 1.
        box->setMaxVisibleItems(
            std::max(1, (rect.height() - fieldHeight) / box->fontMetrics().height()));
        // Only now is the rectangle cut down to the field, because the item count above needs its
        // full height.
        rect.setHeight(fieldHeight);
    }
    control.setGeometry(rect);
}

// Call it after the controls are placed and before the dialog is shown, since setParent hides a
// visible widget. A control has to lie wholly inside a box to be moved; one that sticks out stays
// with the dialog. The list from findChildren is a copy, so changing parents inside the loop does
// not disturb it. Group boxes are skipped, so one is not nested in another.
void groupControls(QDialog& dialog) {
    const QList<QGroupBox*> groups = dialog.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QGroupBox*>(control)) continue;
        for (QGroupBox* group : groups) {
            if (!group->geometry().contains(control->geometry())) continue;
            const QString title = group->title().remove('&');
            if (auto* box = qobject_cast<QComboBox*>(control)) {
                // The editable combo box and the line edit inside it are separate widgets to
                // assistive tools, so both get the title.
                box->setAccessibleName(title);
                box->lineEdit()->setAccessibleName(title);
            } else {
                control->setAccessibleDescription(title);
            }
            // The place is worked out before the change of parent, because setParent moves the
            // widget to the new parent's origin. A control at (30, 50) in a box at (20, 40) gets
            // (10, 10) and so stays where it was on the screen.
            const QRect place = control->geometry().translated(-group->pos());
            control->setParent(group);
            control->setGeometry(place);
            // The first box that contains the control takes it; its geometry is now relative to
            // that box and can't be compared with the others.
            break;
        }
    }
}
