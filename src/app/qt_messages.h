#pragma once

#include <initializer_list>

#include "app/messages.h"

class QWidget;

// A message of the message table in a message box owned by the desktop, with the table's
// title, text and buttons; returns the reply (ReplyOk, ReplyYes or ReplyNo).
int showMessage(unsigned style, int id, std::initializer_list<MessageArg> args = {});
// With the style the table gives the message.
int showMessage(int id, std::initializer_list<MessageArg> args = {});
