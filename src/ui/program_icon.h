#pragma once

#include <QIcon>

// The program's own icon: a small calculator, drawn in the sizes a desktop asks for.
QIcon programIcon();
