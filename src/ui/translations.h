#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The program's texts in the desktop's language: its own translation, found beside the
// program in the build tree or under the installed data, and Qt's own for the standard
// buttons and file dialogs, in the same language. English, the source language, loads none.
void loadTranslations(QCoreApplication& application);
// From the given folders instead of the program's own.
void loadTranslations(QCoreApplication& application, const QStringList& folders);

// A table's text (marked with QT_TRANSLATE_NOOP in its row) in the user's language; a text
// without a translation is the table's own, read as code page 850.
QString translated(const char* context, const char* text);
