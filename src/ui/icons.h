#pragma once

#include <QIcon>

// The keypad's icons 101 to 109, drawn as grey shapes with a light edge, in the 16 and
// 20 pixel sizes. An unknown id gives an empty icon.
QIcon keypadIcon(int id);
