/*
 * Puts the program's messages into modal boxes and hands back the user's reply where there is one.
 * Messages of the table are found by id, translated, filled with their arguments as code page 850
 * text, and decoded only when show builds the box. The program's own warnings bypass the table and
 * reach their box as QString. Every box is run with exec, so a caller waits until it is closed.
 */
#include "ui/qt_messages.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "ui/cp850_text.h"
#include "ui/translations.h"

namespace {

// The error test comes first, so a style that matches both tests gets the critical icon.
QMessageBox::Icon boxIcon(unsigned style) {
    if (style & MessageError) return QMessageBox::Critical;
    if (style & MessageWarning) return QMessageBox::Warning;
    return QMessageBox::NoIcon;
}

int show(const MessageBoxText& message, const std::string& detail = {}) {
    // The low four bits alone choose the buttons, so the mask keeps the icon bits out of the
    // comparison. Any choice other than yes/no gets a single OK button.
    const bool question = (message.style & 0x000F) == MessageYesNo;
    QMessageBox box(boxIcon(message.style), fromCp850(message.title), fromCp850(message.text),
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    // Shown at once, not behind a button: the line is what the user needs to mend the file.
    if (!detail.empty()) box.setInformativeText(fromCp850(detail));
    int reply = box.exec();
    // A plain message reports ReplyOk however it was closed. For a question, anything but Yes
    // counts as No, so dismissing the box declines.
    if (!question) return ReplyOk;
    return reply == QMessageBox::Yes ? ReplyYes : ReplyNo;
}

// An unknown id gives an empty text instead of failing. The translation is turned back into code
// page 850 because composeText joins it with the arguments as bytes and show decodes the result
// from that code page.
std::string translatedText(int id) {
    const Message* message = findMessage(id);
    return message ? toCp850(translated("Messages", message->text.data())) : std::string();
}

// The title depends on the style, not on the message id. Translation comes before the arguments
// are filled in, so the lookup uses the table's text with its placeholders intact.
MessageBoxText translatedMessage(unsigned style, int id, std::initializer_list<MessageArg> args) {
    return composeText(style, translatedText(messageTitleId(style)), translatedText(id), args);
}

void showProgramWarning(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("TallyPad"), text, QMessageBox::Ok);
    box.exec();
}

}  // namespace

// The caller's style takes the place of the table's and so decides icon, buttons and title.
int showMessage(unsigned style, int id, std::initializer_list<MessageArg> args) {
    return show(translatedMessage(style, id, args));
}

int showMessage(int id, std::initializer_list<MessageArg> args) {
    return show(translatedMessage(messageStyle(id), id, args));
}

// The detail is shown as given: it is neither translated nor used to fill a placeholder.
int showMessage(int id, std::initializer_list<MessageArg> args, const std::string& detail) {
    return show(translatedMessage(messageStyle(id), id, args), detail);
}

void showWarning(const std::string& text) {
    showProgramWarning(fromCp850(text));
}

// Skips code page 850, so characters which that page lacks are kept.
void showWarning(const QString& text) {
    showProgramWarning(text);
}

namespace {

// One warning, chosen by the pair of what was not saved and when.
struct NotSavedText {
    Unsaved what;
    UnsavedMoment moment;
    const char* text;  // %1: the place, %2: the names not kept
};

// A pair without a row, such as History with Busy or Variables with Closing, shows no box. The
// texts stay English here and are translated when shown, under the same "Messages" context they
// are marked with.
constexpr NotSavedText NotSavedTexts[] = {
    {Unsaved::Settings, UnsavedMoment::Running,
     QT_TRANSLATE_NOOP("Messages",
                       "Settings cannot be saved: %1 cannot be written. TallyPad goes on, but "
                       "options, symbols, layout and history changed in this run will be lost "
                       "when it ends.")},
    {Unsaved::Settings, UnsavedMoment::Busy,
     QT_TRANSLATE_NOOP("Messages",
                       "Settings cannot be saved now: another program holds the lock of %1. "
                       "TallyPad goes on and tries again at each change; what cannot be saved "
                       "then is lost when it ends.")},
    {Unsaved::Settings, UnsavedMoment::Closing,
     QT_TRANSLATE_NOOP("Messages",
                       "Settings could not be saved as TallyPad closes: %1 cannot be written. "
                       "The layout, the window's position and the last answer of this run are "
                       "lost.")},
    {Unsaved::History, UnsavedMoment::Running,
     QT_TRANSLATE_NOOP("Messages",
                       "The input history cannot be saved: %1 cannot be written. TallyPad goes "
                       "on, but the lines entered in this run will be lost when it ends.")},
    {Unsaved::History, UnsavedMoment::Closing,
     QT_TRANSLATE_NOOP("Messages",
                       "The input history could not be saved as TallyPad closes: %1 cannot be "
                       "written. The lines entered in this run are lost.")},
    {Unsaved::Variables, UnsavedMoment::Running,
     QT_TRANSLATE_NOOP("Messages",
                       "Not every variable can be saved: %1 keeps 64, and those of this window "
                       "come first. These, saved from another window, are no longer kept there: "
                       "%2.")},
    {Unsaved::Functions, UnsavedMoment::Running,
     QT_TRANSLATE_NOOP("Messages",
                       "Not every function can be saved: %1 keeps 64, and those of this window "
                       "come first. These, saved from another window, are no longer kept there: "
                       "%2.")},
};

}  // namespace

// The rows for Variables and Functions contain %2, so they need a non-empty list of names; with an
// empty one the marker would stay in the text.
void showNotSaved(Unsaved what, const std::string& place, UnsavedMoment moment,
                  const std::vector<std::string>& names) {
    for (const NotSavedText& row : NotSavedTexts) {
        if (row.what != what || row.moment != moment) continue;
        QString text = QCoreApplication::translate("Messages", row.text);
        if (names.empty()) {
            text = text.arg(QString::fromLocal8Bit(place));
        } else {
            QStringList shown;
            // The names are in code page 850 but the place is in the host's encoding, hence the
            // two decoders.
            for (const std::string& name : names) shown << fromCp850(name);
            // Both values go in with one call, so a "%2" that happens to be part of the path is
            // not taken for the marker of the names.
            text = text.arg(QString::fromLocal8Bit(place), shown.join(QStringLiteral(", ")));
        }
        showProgramWarning(text);
        return;
    }
}

void showUnusablePlace(const std::string& variable, const std::string& folder,
                       const std::string& used) {
    // The markers do not follow the parameter order: %1 is the folder, %2 the variable and %3 the
    // folder used instead. Filling all three at once keeps percent signs in a path from being read
    // as markers.
    showProgramWarning(
        QCoreApplication::translate("Messages",
                                    "The settings folder %1 (from %2) cannot be used: it is not "
                                    "a folder TallyPad can make its own folder in. The settings "
                                    "are kept in %3 instead.")
            .arg(QString::fromLocal8Bit(folder), QString::fromStdString(variable),
                 QString::fromLocal8Bit(used)));
}
