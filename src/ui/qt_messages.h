#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "base/messages.h"

class QString;
class QWidget;

// A message of the message table in a message box owned by the desktop, with the table's
// title, text and buttons; returns the reply (ReplyOk, ReplyYes or ReplyNo).
int showMessage(unsigned style, int id, std::initializer_list<MessageArg> args = {});
// With the style the table gives the message.
int showMessage(int id, std::initializer_list<MessageArg> args = {});
// The same with a detail (code page 850) under the text, such as where an import stopped.
int showMessage(int id, std::initializer_list<MessageArg> args, const std::string& detail);

// A warning of the program's own, outside the message table (code page 850 text).
void showWarning(const std::string& text);
// One already in the user's language.
void showWarning(const QString& text);

// Told when the profile or the history file cannot be written: at start-up (the profile's
// directory, or the profile while another program holds its lock), once a run when a write
// fails (the file), and when a write as the window closes fails. The place is in the host's
// encoding.
// Variables and Functions: the profile was written, but without another window's symbols of
// that kind, the names (code page 850), as it keeps 64 and this window's come first.
enum class Unsaved { Settings, History, Variables, Functions };
enum class UnsavedMoment {
    Running,  // the run goes on, but what it changes there will not be kept
    Busy,     // the profile's lock is held now; later writes try again
    Closing,  // what the window wrote as it closed is lost
};
void showNotSaved(Unsaved what, const std::string& place,
                  UnsavedMoment moment = UnsavedMoment::Running,
                  const std::vector<std::string>& names = {});

// Told at start-up when the settings folder that a variable gives cannot be used, so that
// "HOME" keeps the settings instead.
void showUnusablePlace(const std::string& variable, const std::string& folder,
                       const std::string& used);
