#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "app/process.h"
#include "ui/appearance.h"
#include "ui/calc_window.h"
#include "ui/dialog_template.h"
#include "ui/dialogs.h"
#include "ui/placement.h"
#include "ui/window_ids.h"

namespace {

using enum ControlKind;

// A control of the template and the option it shows. The radio button that starts a group
// names the field that holds the id of the group's checked button; a check box names the
// field of its state.
struct OptionControl {
    DialogControl control;
    std::uint16_t Options::*choice = nullptr;
    std::uint32_t Options::*flag = nullptr;
};

constexpr const char* GroupFont = "9.WarpSans Bold";
constexpr unsigned KeyboardFocus = NoMouseFocus | TabStop;

constexpr OptionControl groupBox(int id, const char* caption, UnitRect rect) {
    return {{id, GroupBox, caption, rect, GroupFont}};
}
constexpr OptionControl radio(int id, const char* caption, UnitRect rect,
                              std::uint16_t Options::*startsGroupOf = nullptr) {
    return {{id, Radio, caption, rect, nullptr, KeyboardFocus}, startsGroupOf};
}
constexpr OptionControl check(int id, const char* caption, UnitRect rect,
                              std::uint32_t Options::*flag) {
    return {{id, Check, caption, rect, nullptr, KeyboardFocus}, nullptr, flag};
}
constexpr OptionControl push(int id, ControlKind kind, const char* caption, UnitRect rect,
                             unsigned style = Plain) {
    return {{id, kind, caption, rect, nullptr, KeyboardFocus | style}};
}

constexpr int ForceIsoBox = 1432;
constexpr UnitRect Frame{0, 3, 186, 109};

constexpr OptionControl controls[] = {
    groupBox(1410, QT_TRANSLATE_NOOP("Dialogs", "Standard"), {4, 64, 85, 41}),
    radio(1412, QT_TRANSLATE_NOOP("Dialogs", "PM"), {9, 87, 78, 10}, &Options::standard),
    radio(1411, QT_TRANSLATE_NOOP("Dialogs", "ISO 31-0"), {9, 77, 78, 10}),
    radio(1413, QT_TRANSLATE_NOOP("Dialogs", "ASCII"), {9, 67, 78, 10}),
    groupBox(1420, QT_TRANSLATE_NOOP("Dialogs", "Initial window"), {96, 64, 85, 41}),
    radio(1421, QT_TRANSLATE_NOOP("Dialogs", "At mouse pointer"), {101, 87, 78, 10},
          &Options::initialWindow),
    radio(1422, QT_TRANSLATE_NOOP("Dialogs", "At last position"), {101, 77, 78, 10}),
    radio(1423, QT_TRANSLATE_NOOP("Dialogs", "At saved position"), {101, 67, 78, 10}),
    groupBox(0, QT_TRANSLATE_NOOP("Dialogs", "Power options"), {4, 20, 85, 41}),
    check(1431, QT_TRANSLATE_NOOP("Dialogs", "Dynamic EXE button"), {9, 43, 78, 10},
          &Options::dynamicExe),
    check(1433, QT_TRANSLATE_NOOP("Dialogs", "Copy result to clipboard"), {9, 33, 78, 10},
          &Options::copyResultToClipboard),
    check(1432, QT_TRANSLATE_NOOP("Dialogs", "Force ISO compliance"), {9, 23, 78, 10},
          &Options::forceIsoCompliance),
    groupBox(0, QT_TRANSLATE_NOOP("Dialogs", "Input options"), {96, 20, 85, 41}),
    check(1434, QT_TRANSLATE_NOOP("Dialogs", "Num lock sensitivity"), {101, 43, 79, 10},
          &Options::numLockSensitivity),
    check(1435, QT_TRANSLATE_NOOP("Dialogs", "Button animation"), {101, 33, 79, 10},
          &Options::buttonAnimation),
    check(1436, QT_TRANSLATE_NOOP("Dialogs", "Persistent input history"), {101, 23, 79, 10},
          &Options::persistentInputHistory),
    push(OkButton, PushButton, QT_TRANSLATE_NOOP("Dialogs", "OK"), {4, 2, 42, 14}, DefaultButton),
    push(CancelButton, PushButton, QT_TRANSLATE_NOOP("Dialogs", "Cancel"), {49, 2, 42, 14}),
    push(0, HelpButton, QT_TRANSLATE_NOOP("Dialogs", "Help"), {94, 2, 42, 14}),
};

// A radio button joins the group its first button started; a check box shows a field.
constexpr bool fieldsInPlace() {
    bool inGroup = false;
    for (const OptionControl& row : controls) {
        const ControlKind kind = row.control.kind;
        if (kind == Radio && !row.choice && !inGroup) return false;
        if ((kind == Check) != (row.flag != nullptr) || (kind != Radio && row.choice)) return false;
        inGroup = kind == Radio;
    }
    return true;
}
static_assert(fieldsInPlace());

class OptionsDialog : public QDialog {
  public:
    explicit OptionsDialog(CalcWindow& owner);

    void accept() override;

  private:
    void showField(QWidget* control, const OptionControl& row);
    void showOptions();
    void forceIsoChanged(bool on);
    void enableNonIsoStandards(bool on);
    static void passTabToChecked(QButtonGroup* group);

    struct Choice {
        QButtonGroup* group;
        std::uint16_t Options::*field;
    };
    struct Flag {
        QCheckBox* box;
        std::uint32_t Options::*field;
    };
    std::vector<Choice> choices_;
    std::vector<Flag> flags_;
    QButtonGroup* standards_ = nullptr;
};

OptionsDialog::OptionsDialog(CalcWindow& owner) : QDialog(&owner) {
    setObjectName(QString::number(OptionsDialogId));
    setWindowTitle(QCoreApplication::translate("Dialogs", "Options"));
    setAccessibleName(windowTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const QFont uiFont = warpSansFont();
    setFont(uiFont);
    const DialogUnits units(uiFont);

    std::vector<QWidget*> made;
    for (const OptionControl& row : controls) {
        made.push_back(makeControl(*this, row.control, OptionsPanel));
        showField(made.back(), row);
    }
    // The template's widths suit a narrow font; with the desktop's, a caption such as
    // "Persistent input history" would be cut. The whole layout widens until every one fits,
    // measured inside the group boxes, whose font the controls take there.
    for (std::size_t i = 0; i < made.size(); ++i)
        placeControl(*made[i], controls[i].control, units, Frame.height);
    groupControls(*this);
    double widening = 1;
    for (QWidget* control : made) {
        if (!qobject_cast<QAbstractButton*>(control) || qobject_cast<QPushButton*>(control))
            continue;
        if (control->width() > 0)
            widening = std::max(widening, double(control->sizeHint().width()) / control->width());
    }
    const DialogUnits fitted = units.widened(widening);
    // A group box comes before its controls, so it is in its new place when they move.
    for (std::size_t i = 0; i < made.size(); ++i) {
        placeControl(*made[i], controls[i].control, fitted, Frame.height);
        if (auto* group = qobject_cast<QGroupBox*>(made[i]->parentWidget()))
            made[i]->move(made[i]->pos() - group->pos());
    }
    setFixedSize(fitted.width(Frame.width), fitted.height(Frame.height));
    showOptions();
    // Connected only now: opening with the option set disables, it does not select.
    connect(findChild<QCheckBox*>(QString::number(ForceIsoBox)), &QCheckBox::toggled, this,
            &OptionsDialog::forceIsoChanged);

    // The template's place is 3 units above the screen's lower edge; the owner gives x. The
    // native window first, so that the frame counts where the platform knows it already.
    winId();
    if (const QScreen* screen = owner.screen()) {
        const QRect area = screen->geometry();
        move(area.x(), area.y() + area.height() - units.height(Frame.y) - frameGeometry().height());
    }
    placeNearOwner(*this, owner, CenterHorizontally);
}

// A group's radio buttons pass Tab to the checked one; the fields are read when the dialog
// opens and written when it ends with OK.
void OptionsDialog::showField(QWidget* control, const OptionControl& row) {
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        if (row.choice) {
            auto* group = new QButtonGroup(this);
            connect(group, &QButtonGroup::buttonToggled, this,
                    [group] { passTabToChecked(group); });
            choices_.push_back({group, row.choice});
            if (row.choice == &Options::standard) standards_ = group;
        }
        choices_.back().group->addButton(radio, row.control.id);
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        flags_.push_back({box, row.flag});
    }
}

// A stored id that is none of its group's buttons leaves the group without a checked one.
void OptionsDialog::showOptions() {
    for (const Choice& choice : choices_)
        if (QAbstractButton* radio = choice.group->button(options.*choice.field))
            radio->setChecked(true);
    for (const Flag& flag : flags_) flag.box->setChecked(options.*flag.field != 0);
    if (options.forceIsoCompliance) enableNonIsoStandards(false);
}

// Tab enters a radio group at its checked button (at any, while none is checked); the arrow
// keys move the choice inside the group.
void OptionsDialog::passTabToChecked(QButtonGroup* group) {
    QAbstractButton* checked = group->checkedButton();
    for (QAbstractButton* radio : group->buttons())
        radio->setFocusPolicy(!checked || radio == checked ? Qt::TabFocus : Qt::NoFocus);
}

// Forcing ISO selects its standard; releasing it gives the others back but keeps the choice.
void OptionsDialog::forceIsoChanged(bool on) {
    if (on) standards_->button(StandardIso)->setChecked(true);
    enableNonIsoStandards(!on);
}

void OptionsDialog::enableNonIsoStandards(bool on) {
    for (QAbstractButton* radio : standards_->buttons())
        if (standards_->id(radio) != StandardIso) radio->setEnabled(on);
}

// A group without a checked button keeps its field.
void OptionsDialog::accept() {
    for (const Choice& choice : choices_)
        if (int id = choice.group->checkedId(); id > 0)
            options.*choice.field = static_cast<std::uint16_t>(id);
    for (const Flag& flag : flags_) options.*flag.field = flag.box->isChecked() ? 1 : 0;
    QDialog::accept();
}

}  // namespace

bool runOptionsDialog(CalcWindow& owner) {
    OptionsDialog dialog(owner);
    return dialog.exec() == QDialog::Accepted;
}
