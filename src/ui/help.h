#pragma once

class QWidget;

// The program's own help pages, one per panel id, in one help window.

// Shows the panel's page; a panel without a page shows nothing.
void showHelpPanel(QWidget* context, int panelId);
// "Help contents" (2003): every page as a link.
void showHelpContents(QWidget* context);
// F1 everywhere in the program, by the help table. Installing it again changes nothing.
void installHelpKey();

// The help window once it has shown a page, else nullptr.
QWidget* helpWindow();
// The panel the help window shows; 0 for the contents, or when it is not shown.
int shownHelpPanel();
