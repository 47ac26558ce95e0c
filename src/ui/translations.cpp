#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/cp850_text.h"

namespace {

// The build tree keeps the compiled translations beside the program, an installed tree
// under its data folder.
QStringList translationFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program + QStringLiteral("/translations"),
            program + QStringLiteral("/../share/tallypad/translations")};
}

bool install(QCoreApplication& application, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (translator->load(file, folder) && application.installTranslator(translator)) return true;
    delete translator;
    return false;
}

}  // namespace

// The first of the desktop's languages that the program speaks wins; English, its own, ends
// the search (so "en_GB:de" stays English).
void loadTranslations(QCoreApplication& application) {
    loadTranslations(application, translationFolders());
}

void loadTranslations(QCoreApplication& application, const QStringList& folders) {
    for (QString language : QLocale::system().uiLanguages()) {
        language.replace(u'-', u'_');
        if (language == u'C' || language.startsWith(QStringLiteral("en"))) return;
        for (const QString& folder : folders) {
            if (!install(application, QStringLiteral("tallypad_") + language, folder)) continue;
            install(application, QStringLiteral("qtbase_") + language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}

QString translated(const char* context, const char* text) {
    if (!text || !*text) return {};
    const QString shown = QCoreApplication::translate(context, text);
    return shown == QLatin1String(text) ? fromCp850(text) : shown;
}
