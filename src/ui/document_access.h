#pragma once

// A text browser reads to assistive tools as a document whose links are its children: a
// screen reader lists them, tells where each one is and follows one on request. Qt's own
// face for a read-only browser is a label that hides its links.

// Installs the face for every QTextBrowser made from now on. Installing again changes nothing.
void installDocumentAccess();
