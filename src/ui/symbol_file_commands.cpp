#include "ui/symbol_file_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>

#include "functions/math_error.h"
#include "symbols/symbol_transfer.h"
#include "ui/calc_window.h"
#include "ui/cp850_text.h"
#include "ui/placement.h"
#include "ui/qt_messages.h"

namespace {

const QString DefaultFileName = QStringLiteral("symbols.txt");

QString sharedFileName;
SymbolFileChooser chooser;

// The name the user chose, after the shared field has proposed its name; nothing on cancel.
std::optional<std::string> chooseFile(CalcWindow& owner, SymbolFileDialog kind) {
    if (sharedFileName.isEmpty()) sharedFileName = DefaultFileName;
    std::optional<QString> chosen = chooser ? chooser(owner, kind, sharedFileName)
                                            : runSymbolFileDialog(owner, kind, sharedFileName);
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    sharedFileName = *chosen;
    return QFile::encodeName(*chosen).toStdString();
}

void report(const TransferOutcome& outcome) {
    if (!outcome.succeeded()) showMessage(outcome.message, {outcome.argument}, outcome.detail);
    if (outcome.notExported.empty()) return;
    QStringList names;
    for (const std::string& name : outcome.notExported) names << fromCp850(name);
    showWarning(QCoreApplication::translate("Messages",
                                            "Not exported, as no number can be written for their "
                                            "values: %1. The file names them in comment lines.")
                    .arg(names.join(QStringLiteral(", "))));
}

}  // namespace

std::optional<QString> runSymbolFileDialog(QWidget& owner, SymbolFileDialog kind,
                                           const QString& proposed) {
    const bool import = kind == SymbolFileDialog::Import;
    QFileDialog dialog(&owner, import ? QCoreApplication::translate("Dialogs", "Import")
                                      : QCoreApplication::translate("Dialogs", "Export"));
    dialog.setObjectName(import ? QStringLiteral("importDialog") : QStringLiteral("exportDialog"));
    // Qt's own widgets, so that the dialog looks alike everywhere and runs headless too.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(import ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(import ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.selectFile(proposed);
    dialog.adjustSize();
    dialog.winId();  // the frame is known once the platform window exists
    placeNearOwner(dialog, owner, CenterHorizontally | CenterVertically);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return files.first();
}

void setSymbolFileChooser(SymbolFileChooser replacement) {
    chooser = std::move(replacement);
}

QString symbolFileName() {
    return sharedFileName;
}

void clearSymbolFileName() {
    sharedFileName.clear();
}

// A floating-point exception while a value is evaluated ends the import as a failing line
// does: what was declared stays for the run, nothing is stored.
void importSymbolsCommand(CalcWindow& owner) {
    std::optional<std::string> file = chooseFile(owner, SymbolFileDialog::Import);
    if (!file) return;
    try {
        report(importSymbols(*file));
    } catch (const FloatingPointException&) {
        showMessage(ImportAborted);
    }
}

void exportSymbolsCommand(CalcWindow& owner) {
    std::optional<std::string> file = chooseFile(owner, SymbolFileDialog::Export);
    if (file) report(exportSymbols(*file));
}
