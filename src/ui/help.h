#pragma once

class QWidget;

// The program's own help pages, one per panel id, in one help window.

// Shows the panel's page; a panel without a page shows nothing.
void showHelpPanel(QWidget* context, int panelId);
// "Help contents" (2003).
void showHelpContents(QWidget* context);
