#include "app/qt_messages.h"

#include <QMessageBox>

#include "ui/cp850_text.h"

namespace {

QMessageBox::Icon boxIcon(unsigned style) {
    if (style & MessageError) return QMessageBox::Critical;
    if (style & MessageWarning) return QMessageBox::Warning;
    return QMessageBox::NoIcon;
}

int show(const MessageBoxText& message, const std::string& detail = {}) {
    const bool question = (message.style & 0x000F) == MessageYesNo;
    QMessageBox box(boxIcon(message.style), fromCp850(message.title), fromCp850(message.text),
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    // Shown at once, not behind a button: the line is what the user needs to mend the file.
    if (!detail.empty()) box.setInformativeText(fromCp850(detail));
    int reply = box.exec();
    if (!question) return ReplyOk;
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

void showNotSaved(Unsaved what, const std::string& place) {
    const QString text =
        what == Unsaved::Settings
            ? QStringLiteral(
                  "Settings cannot be saved: %1 cannot be written. TallyPad goes on, "
                  "but options, symbols, layout and history changed in this run will "
                  "be lost when it ends.")
            : QStringLiteral(
                  "The input history cannot be saved: %1 cannot be written. TallyPad "
                  "goes on, but the lines entered in this run will be lost when it "
                  "ends.");
    QMessageBox box(QMessageBox::Warning, QStringLiteral("TallyPad"),
                    text.arg(QString::fromLocal8Bit(place)), QMessageBox::Ok);
    box.exec();
}
