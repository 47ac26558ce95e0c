#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <span>

#include "app/answers.h"
#include "app/process.h"
#include "format/number_conventions.h"
#include "functions/math_error.h"
#include "lists/symbol_names.h"
#include "symbols/declarations.h"
#include "symbols/function_forms.h"
#include "symbols/stored_symbols.h"
#include "ui/appearance.h"
#include "ui/calc_window.h"
#include "ui/cp850_text.h"
#include "ui/dialog_template.h"
#include "ui/dialogs.h"
#include "ui/entered_text.h"
#include "ui/help.h"
#include "ui/placement.h"
#include "ui/qt_messages.h"
#include "ui/translations.h"
#include "ui/window_ids.h"

namespace {

using enum ControlKind;

enum EditorId {
    DeclarationId = 1101,
    DefinitionId = 1103,
    UpdateId = 1104,
    DeleteId = 1105,
};

constexpr int FrameWidthUnits = 186;
constexpr int FrameHeightUnits = 79;

// The editors' dialog, shared by both, in template order.
constexpr const char* WarpSans = "9.WarpSans";
constexpr unsigned ButtonStyle = NoMouseFocus | FixedDefault;
// clang-format off
constexpr DialogControl EditorTemplate[] = {
    // id           kind        text            rect              font                      style
    {0,             GroupBox,   QT_TRANSLATE_NOOP("Dialogs", "D&eclaration"), {4, 50, 178, 26}, "9.WarpSans Bold",        Plain},
    {DeclarationId, DropDown,   "",             {10, 1, 167, 65}, "10.System Proportional", TabStop},
    {0,             GroupBox,   QT_TRANSLATE_NOOP("Dialogs", "De&finition"),  {4, 21, 178, 26}, "9.WarpSans Bold",        Plain},
    {DefinitionId,  DropDown,   "",             {10, 1, 167, 37}, "10.System Proportional", TabStop},
    {UpdateId,      PushButton, QT_TRANSLATE_NOOP("Dialogs", "&Update"),      {3, 3, 42, 14},   WarpSans, ButtonStyle | Disabled},
    {DeleteId,      PushButton, QT_TRANSLATE_NOOP("Dialogs", "&Delete"),      {49, 3, 42, 14},  WarpSans, ButtonStyle | Disabled},
    {CancelButton,  PushButton, QT_TRANSLATE_NOOP("Dialogs", "Cancel"),       {95, 3, 42, 14},  WarpSans,
     ButtonStyle | DefaultButton | TabStop},
    {0,             HelpButton, QT_TRANSLATE_NOOP("Dialogs", "&Help"),        {141, 3, 42, 14}, WarpSans, ButtonStyle},
};
// clang-format on

// What the two editors do differently.
struct EditorKind {
    UserSymbolKind kind;
    const char* title;
    int declarationLimit;
    int definitionLimit;
    bool (*declare)(std::string_view declaration, std::string_view definition);
    SymbolKind symbolKind;  // what a name must be bound to for Delete and for its definition
    int helpPanel;          // for the Help button and F1
};

constexpr EditorKind EditorKinds[] = {
    {UserSymbolKind::Variable, QT_TRANSLATE_NOOP("Dialogs", "User-defined variables"),
     int(MaxNameLength), 31, declareVariable, SymbolKind::Variable, VariablesEditorPanel},
    {UserSymbolKind::Function, QT_TRANSLATE_NOOP("Dialogs", "User-defined functions"),
     int(MaxDeclarationLength), int(MaxDefinitionLength), declareFunction, SymbolKind::UserFunction,
     FunctionsEditorPanel},
};

const EditorKind& editorKind(UserSymbolKind kind) {
    return *std::find_if(std::begin(EditorKinds), std::end(EditorKinds),
                         [kind](const EditorKind& k) { return k.kind == kind; });
}

// Both lists are in ascending order; ignoring case first keeps "a" and "B" where a reader
// looks for them, and case then settles the order of otherwise equal texts.
void sortAscending(QStringList& texts) {
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
}

class SymbolEditor : public QDialog {
  public:
    SymbolEditor(CalcWindow& owner, UserSymbolKind kind);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildTemplate();
    void fillLists();
    const Symbol* boundSymbol(const std::string& name) const;
    void declarationChanged();
    void definitionChosen(int index);
    void enableUpdate();
    void updateSymbol();
    void deleteSymbol();

    const EditorKind& kind_;
    ListField* declaration_ = nullptr;
    ListField* definition_ = nullptr;
    QPushButton* update_ = nullptr;
    QPushButton* delete_ = nullptr;
};

SymbolEditor::SymbolEditor(CalcWindow& owner, UserSymbolKind kind)
    : QDialog(&owner), kind_(editorKind(kind)) {
    setObjectName(QString::number(SymbolEditorId));
    setWindowTitle(translated("Dialogs", kind_.title));
    setProperty(HelpPanelProperty, kind_.helpPanel);
    setFont(zoomedDesktopFont());
    buildTemplate();
    declaration_->lineEdit()->setMaxLength(kind_.declarationLimit);
    definition_->lineEdit()->setMaxLength(kind_.definitionLimit);
    fillLists();
    connect(declaration_, &QComboBox::editTextChanged, this, &SymbolEditor::declarationChanged);
    connect(definition_, &QComboBox::editTextChanged, this, &SymbolEditor::enableUpdate);
    if (kind_.kind == UserSymbolKind::Function)
        connect(definition_, &QComboBox::activated, this, &SymbolEditor::definitionChosen);
}

// Placed once shown, when the frame around the dialog is known.
void SymbolEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        placeNearOwner(*this, *parentWidget(), CenterHorizontally | CenterVertically);
}

void SymbolEditor::buildTemplate() {
    const DialogUnits units(systemProportionalFont());
    setFixedSize(units.width(FrameWidthUnits), units.height(FrameHeightUnits));
    const std::vector<QWidget*> made = makeControls(*this, EditorTemplate, kind_.helpPanel);
    for (std::size_t i = 0; i < made.size(); ++i)
        placeControl(*made[i], EditorTemplate[i], units, FrameHeightUnits);
    groupControls(*this);
    declaration_ = findChild<ListField*>(QString::number(DeclarationId));
    definition_ = findChild<ListField*>(QString::number(DefinitionId));
    for (ListField* field : {declaration_, definition_})
        field->lineEdit()->setValidator(new EnteredTextCleaner(LineBreaks::End, field));
    update_ = findChild<QPushButton*>(QString::number(UpdateId));
    delete_ = findChild<QPushButton*>(QString::number(DeleteId));
    connect(update_, &QPushButton::clicked, this, &SymbolEditor::updateSymbol);
    connect(delete_, &QPushButton::clicked, this, &SymbolEditor::deleteSymbol);
}

const Symbol* SymbolEditor::boundSymbol(const std::string& name) const {
    const Symbol* symbol = symbolTable.find(name);
    return symbol && symbol->kind == kind_.symbolKind ? symbol : nullptr;
}

// A slot whose name the table binds to nothing of its kind (a variable and a function of
// one name) has no definition to show, so it adds no item to the Definition list.
void SymbolEditor::fillLists() {
    QStringList declarations;
    QStringList definitions;
    for (int slot = 0; slot < UserSymbolSlots::SlotCount; ++slot) {
        const std::string* text = kind_.kind == UserSymbolKind::Variable ? variableList.slot(slot)
                                                                         : functionList.slot(slot);
        if (!text) continue;
        declarations << fromCp850(*text);
        auto entry = boundSlot(kind_.kind, slot);
        if (!entry) continue;
        definitions << fromCp850(kind_.kind == UserSymbolKind::Variable
                                     ? resultText(entry->symbol.value)
                                     : toDisplayConvention(entry->symbol.definition));
    }
    sortAscending(declarations);
    sortAscending(definitions);
    declaration_->addItems(declarations);
    definition_->addItems(definitions);
    // Adding the first item makes it current; both fields start empty.
    declaration_->setCurrentIndex(-1);
    definition_->setCurrentIndex(-1);
}

// A variable's name is looked up as typed, blanks and all. A function's name is followed
// by the parameter names the user wants to see its body under; a body that needs another
// count of parameters cannot be shown under them.
void SymbolEditor::declarationChanged() {
    const std::string text = toCp850(declaration_->currentText());
    if (kind_.kind == UserSymbolKind::Variable) {
        const Symbol* variable = boundSymbol(text);
        definition_->setEditText(variable ? fromCp850(resultText(variable->value)) : QString());
        delete_->setEnabled(variable != nullptr);
    } else {
        auto scanned = scanSymbolName(text);
        const Symbol* function = scanned ? boundSymbol(scanned->name) : nullptr;
        if (function) {
            auto parameters = parseParameters(std::string_view(text).substr(scanned->end));
            if (parameters && int(parameters->size()) == function->argumentCount)
                definition_->setEditText(
                    fromCp850(toDisplayConvention(toUserForm(function->definition, *parameters))));
            else
                definition_->clearEditText();
        }
        delete_->setEnabled(function != nullptr);
    }
    enableUpdate();
}

// Takes another function's body over under the declaration's parameter names; a reference
// beyond them shows as '?'.
void SymbolEditor::definitionChosen(int index) {
    if (!definition_->pickedFromList()) return;
    const std::string body = toCp850(definition_->itemText(index));
    const std::string declaration = toCp850(declaration_->currentText());
    const std::string_view rest =
        std::string_view(declaration).substr(FunctionList::leadingName(declaration).size());
    auto parameters = parseParameters(rest);
    definition_->setEditText(parameters ? fromCp850(toUserForm(body, *parameters)) : QString());
}

void SymbolEditor::enableUpdate() {
    update_->setEnabled(!declaration_->currentText().isEmpty() &&
                        !definition_->currentText().isEmpty());
}

// A failed declaration leaves the dialog open with the user's texts; a full list is told
// apart from a bad declaration, and its flag is cleared once told.
void SymbolEditor::updateSymbol() {
    const std::string declaration = toCp850(declaration_->currentText());
    const std::string definition = toCp850(definition_->currentText());
    if (declaration.empty() || definition.empty()) return;
    bool declared = false;
    try {
        declared = kind_.declare(declaration, definition);
    } catch (const FloatingPointException&) {
        // The value could not be computed: as bad a declaration as any other.
    }
    if (declared) {
        storeUserSymbols(kind_.kind);
        accept();
        return;
    }
    int message = SymbolNotUpdated;
    if (variableList.full) {
        variableList.full = false;
        message = VariableSpaceExhausted;
    } else if (functionList.full) {
        functionList.full = false;
        message = FunctionSpaceExhausted;
    }
    showMessage(message);
}

void SymbolEditor::deleteSymbol() {
    const std::string declaration = toCp850(declaration_->currentText());
    if (!declaration.empty()) {
        deleteUserSymbol(kind_.kind, declaration);
        storeUserSymbols(kind_.kind);
    }
    accept();
}

}  // namespace

void runSymbolEditor(CalcWindow& owner, UserSymbolKind kind) {
    SymbolEditor editor(owner, kind);
    editor.exec();
}
