#pragma once

#include <QString>
#include <functional>
#include <optional>

class CalcWindow;
class QWidget;

// "Import symbols..." (2010) and "Export symbols..." (2011): the file dialog, the transfer
// and its message.
void importSymbolsCommand(CalcWindow& owner);
void exportSymbolsCommand(CalcWindow& owner);

enum class SymbolFileDialog { Import, Export };

// Asks for a file name over the owner, proposing a name; nothing unless the dialog ended
// with OK.
using SymbolFileChooser = std::function<std::optional<QString>(
    QWidget& owner, SymbolFileDialog kind, const QString& proposed)>;

// Qt's own file dialog: "Import" opens a file, "Export" saves one, without a filter, centred
// over the owner.
std::optional<QString> runSymbolFileDialog(QWidget& owner, SymbolFileDialog kind,
                                           const QString& proposed);
// Tests choose the name instead of a dialog; an empty chooser brings the dialog back.
void setSymbolFileChooser(SymbolFileChooser chooser);
// The file-name field both dialogs share for the run: empty at first, then the name last
// chosen. Tests clear it to start a run afresh.
QString symbolFileName();
void clearSymbolFileName();
