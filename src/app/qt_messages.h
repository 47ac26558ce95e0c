#pragma once

#include <initializer_list>
#include <string>

#include "app/messages.h"

class QWidget;

// A message of the message table in a message box owned by the desktop, with the table's
// title, text and buttons; returns the reply (ReplyOk, ReplyYes or ReplyNo).
int showMessage(unsigned style, int id, std::initializer_list<MessageArg> args = {});
// With the style the table gives the message.
int showMessage(int id, std::initializer_list<MessageArg> args = {});

// A warning of the program's own, outside the message table (code page 850 text).
void showWarning(const std::string& text);

// Told once at start-up when the profile cannot be written: the run goes on, but nothing it
// changes will be kept. The directory is in the host's encoding.
void showSettingsNotSaved(const std::string& directory);
