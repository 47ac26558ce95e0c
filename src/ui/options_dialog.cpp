#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "app/process.h"
#include "ui/appearance.h"
#include "ui/calc_window.h"
#include "ui/cp850_text.h"
#include "ui/dialog_units.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/placement.h"
#include "ui/window_ids.h"

namespace {

enum class Kind { GroupBox, Radio, Check, Push };

enum Style : unsigned {
    Plain = 0,
    Bold = 1,           // "9.WarpSans Bold"
    DefaultButton = 2,  // Enter presses it wherever the focus is
};

// One control of the template. The radio button that starts a group names the field that
// holds the id of the group's checked button; a check box names the field of its state.
struct ControlDef {
    int id = 0;  // 0: none
    Kind kind = Kind::GroupBox;
    const char* caption = "";  // code page 850
    UnitRect rect;
    unsigned style = Plain;
    std::uint16_t Options::*choice = nullptr;
    std::uint32_t Options::*flag = nullptr;
};

constexpr ControlDef groupBox(int id, const char* caption, UnitRect rect) {
    return {.id = id, .kind = Kind::GroupBox, .caption = caption, .rect = rect, .style = Bold};
}
constexpr ControlDef radio(int id, const char* caption, UnitRect rect,
                           std::uint16_t Options::*startsGroupOf = nullptr) {
    return {
        .id = id, .kind = Kind::Radio, .caption = caption, .rect = rect, .choice = startsGroupOf};
}
constexpr ControlDef check(int id, const char* caption, UnitRect rect,
                           std::uint32_t Options::*flag) {
    return {.id = id, .kind = Kind::Check, .caption = caption, .rect = rect, .flag = flag};
}
constexpr ControlDef push(int id, const char* caption, UnitRect rect, unsigned style = Plain) {
    return {.id = id, .kind = Kind::Push, .caption = caption, .rect = rect, .style = style};
}

constexpr int ForceIsoBox = 1432;
constexpr UnitRect Frame{0, 3, 186, 109};

constexpr ControlDef controls[] = {
    groupBox(1410, "Standard", {4, 64, 85, 41}),
    radio(1412, "PM", {9, 87, 78, 10}, &Options::standard),
    radio(1411, "ISO 31-0", {9, 77, 78, 10}),
    radio(1413, "ASCII", {9, 67, 78, 10}),
    groupBox(1420, "Initial window", {96, 64, 85, 41}),
    radio(1421, "At mouse pointer", {101, 87, 78, 10}, &Options::initialWindow),
    radio(1422, "At last position", {101, 77, 78, 10}),
    radio(1423, "At saved position", {101, 67, 78, 10}),
    groupBox(0, "Power options", {4, 20, 85, 41}),
    check(1431, "Dynamic EXE button", {9, 43, 78, 10}, &Options::dynamicExe),
    check(1433, "Copy result to clipboard", {9, 33, 78, 10}, &Options::copyResultToClipboard),
    check(1432, "Force ISO compliance", {9, 23, 78, 10}, &Options::forceIsoCompliance),
    groupBox(0, "Input options", {96, 20, 85, 41}),
    check(1434, "Num lock sensitivity", {101, 43, 79, 10}, &Options::numLockSensitivity),
    check(1435, "Button animation", {101, 33, 79, 10}, &Options::buttonAnimation),
    check(1436, "Persistent input history", {101, 23, 79, 10}, &Options::persistentInputHistory),
    push(1, "OK", {4, 2, 42, 14}, DefaultButton),
    push(2, "Cancel", {49, 2, 42, 14}),
    push(0, "Help", {94, 2, 42, 14}),
};

class OptionsDialog : public QDialog {
  public:
    explicit OptionsDialog(CalcWindow& owner);

    void accept() override;

  private:
    QWidget* makeControl(const ControlDef& def);
    void groupControls();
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
    setWindowTitle(QStringLiteral("Options"));
    setAccessibleName(windowTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const QFont uiFont = warpSansFont();
    setFont(uiFont);
    const DialogUnits units(uiFont);
    QFont boldFont = uiFont;
    boldFont.setBold(true);

    std::vector<std::pair<QWidget*, const ControlDef*>> made;
    for (const ControlDef& def : controls) {
        QWidget* control = makeControl(def);
        if (def.id) control->setObjectName(QString::number(def.id));
        control->setAccessibleName(fromCp850(def.caption));
        if (def.style & Bold) control->setFont(boldFont);
        made.emplace_back(control, &def);
    }
    // The template's widths suit a narrow font; with the desktop's, a caption such as
    // "Persistent input history" would be cut. The whole layout widens until every one fits.
    double widening = 1;
    for (const auto& [control, def] : made) {
        if (!qobject_cast<QAbstractButton*>(control) || qobject_cast<QPushButton*>(control))
            continue;
        const int room = units.toPixels(def->rect, 0, Frame.height).width();
        if (room > 0) widening = std::max(widening, double(control->sizeHint().width()) / room);
    }
    const DialogUnits fitted = units.widened(widening);
    for (const auto& [control, def] : made)
        control->setGeometry(fitted.toPixels(def->rect, 0, Frame.height));
    groupControls();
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

// A control inside a group box becomes the box's child, so that a screen reader meets it
// inside the group, and carries the group's title as its description for readers that
// announce only the control.
void OptionsDialog::groupControls() {
    const QList<QGroupBox*> groups = findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        for (QGroupBox* group : groups) {
            if (!group->geometry().contains(control->geometry())) continue;
            control->setAccessibleDescription(group->title());
            const QRect place = control->geometry().translated(-group->pos());
            control->setParent(group);
            control->setGeometry(place);
            break;
        }
    }
}

// Clicks never take the focus from where the keyboard left it.
QWidget* OptionsDialog::makeControl(const ControlDef& def) {
    const QString caption = fromCp850(def.caption);
    switch (def.kind) {
        case Kind::GroupBox:
            return new QGroupBox(caption, this);
        case Kind::Radio: {
            auto* radio = new QRadioButton(caption, this);
            radio->setFocusPolicy(Qt::TabFocus);
            if (def.choice) {
                auto* group = new QButtonGroup(this);
                connect(group, &QButtonGroup::buttonToggled, this,
                        [group] { passTabToChecked(group); });
                choices_.push_back({group, def.choice});
                if (def.choice == &Options::standard) standards_ = group;
            }
            choices_.back().group->addButton(radio, def.id);
            return radio;
        }
        case Kind::Check: {
            auto* box = new QCheckBox(caption, this);
            box->setFocusPolicy(Qt::TabFocus);
            flags_.push_back({box, def.flag});
            return box;
        }
        case Kind::Push:
            break;
    }
    auto* button = new QPushButton(caption, this);
    button->setFocusPolicy(Qt::TabFocus);
    button->setDefault(def.style & DefaultButton);
    switch (def.id) {
        case 1:
            connect(button, &QPushButton::clicked, this, &QDialog::accept);
            break;
        case 2:
            connect(button, &QPushButton::clicked, this, &QDialog::reject);
            break;
        default:
            connect(button, &QPushButton::clicked, this,
                    [this] { showHelpPanel(this, OptionsPanel); });
            button->setObjectName(QStringLiteral("help"));
    }
    return button;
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
