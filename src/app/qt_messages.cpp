/*
 * Shows the program's messages as modal Qt boxes and turns the button pressed into the program's
 * own reply codes. Numbered messages are composed elsewhere and meet in one function, which
 * chooses icon and buttons from the style bits. Plain warnings and the notices about unsaved data
 * build their boxes directly and return nothing. Texts held in code page 850 are converted on the
 * way to Qt, and a call returns once the user has closed the box.
 */
#include "app/qt_messages.h"

#include <QMessageBox>

#include "ui/cp850_text.h"

namespace {

QMessageBox::Icon boxIcon(unsigned style) {
    // Error is tested first, so a style that carries both bits gets the critical icon.
    if (style & MessageError) return QMessageBox::Critical;
    if (style & MessageWarning) return QMessageBox::Warning;
    return QMessageBox::NoIcon;
}

int show(const MessageBoxText& message, const std::string& detail = {}) {
    // The low four bits select the buttons; the mask keeps the icon bits out of the comparison.
    const bool question = (message.style & 0x000F) == MessageYesNo;
    QMessageBox box(boxIcon(message.style), fromCp850(message.title), fromCp850(message.text),
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    // Shown at once, not behind a button: the line is what the user needs to mend the file.
    if (!detail.empty()) box.setInformativeText(fromCp850(detail));
    int reply = box.exec();
    if (!question) return ReplyOk;
    // Whatever is not a clear Yes counts as No, a box closed without a choice included.
    return reply == QMessageBox::Yes ? ReplyYes : ReplyNo;
}

}  // namespace

int showMessage(unsigned style, int id, std::initializer_list<MessageArg> args) {
    return show(composeMessage(style, id, args));
}

int showMessage(int id, std::initializer_list<MessageArg> args) {
    return show(composeMessage(id, args));
}

int showMessage(int id, std::initializer_list<MessageArg> args, const std::string& detail) {
    return show(composeMessage(id, args), detail);
}

void showWarning(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("TallyPad"), fromCp850(text),
                    QMessageBox::Ok);
    box.exec();
}

namespace {

// The texts for settings and history have one place to fill, %1; those for variables and functions
// also have %2, for the names.
QString notSavedText(Unsaved what) {
    switch (what) {
        case Unsaved::Settings:
            return QStringLiteral(
                "Settings cannot be saved: %1 cannot be written. TallyPad goes on, but "
                "options, symbols, layout and history changed in this run will be lost when it "
                "ends.");
        case Unsaved::History:
            return QStringLiteral(
                "The input history cannot be saved: %1 cannot be written. TallyPad goes on, but "
                "the lines entered in this run will be lost when it ends.");
        case Unsaved::Variables:
            return QStringLiteral(
                "Not every variable can be saved: %1 keeps 64, and those of this window come "
                "first. These, saved from another window, are no longer kept there: %2.");
        case Unsaved::Functions:
            return QStringLiteral(
                "Not every function can be saved: %1 keeps 64, and those of this window come "
                "first. These, saved from another window, are no longer kept there: %2.");
    }
    return {};
}

}  // namespace

// For variables and functions, names must hold at least one entry, or the %2 of their text is left
// standing in the message. The names are in code page 850, while place is in the system's local
// encoding, hence the two conversions.
void showNotSaved(Unsaved what, const std::string& place, const std::vector<std::string>& names) {
    QStringList shown;
    for (const std::string& name : names) shown << fromCp850(name);
    // Each arg call fills the lowest-numbered marker left, so the place must go in before the
    // names; two names A and B then appear as "A, B".
    QString text = notSavedText(what).arg(QString::fromLocal8Bit(place));
    if (!names.empty()) text = text.arg(shown.join(QStringLiteral(", ")));
    QMessageBox box(QMessageBox::Warning, QStringLiteral("TallyPad"), text, QMessageBox::Ok);
    box.exec();
}
