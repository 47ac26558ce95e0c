#pragma once

#include <span>

// The program's own help pages, one per panel id of the help table. Texts are HTML in UTF-8;
// a link to another page is written href="help:<panel>", to the list of pages "help:contents".
struct HelpPage {
    int panel;
    const char* title;
    const char* text;
};

std::span<const HelpPage> helpPages();
// Nullptr for a panel without a page.
const HelpPage* findHelpPage(int panel);
