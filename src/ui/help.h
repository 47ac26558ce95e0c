#pragma once

class QWidget;

// The program's own help pages, one per panel id, in one help window.

// Shows the panel's page; a panel without a page shows nothing.
void showHelpPanel(QWidget* context, int panelId);
// "Help contents" (2003): every page as a link.
void showHelpContents(QWidget* context);
// A window that answers help requests with a page of its own names it in this property; F1
// there shows that page instead of the one the help table gives the window.
inline constexpr char HelpPanelProperty[] = "helpPanel";

// F1 everywhere in the program, by the help table. Installing it again changes nothing.
void installHelpKey();

// The help window once it has shown a page, else nullptr.
QWidget* helpWindow();
// The panel the help window shows; 0 for the contents, or when it is not shown.
int shownHelpPanel();
