#pragma once

#include <QByteArray>
#include <QIcon>
#include <array>

class QPainter;

// The program's own icon, a small calculator: a dark case, a light display and a 3 x 3
// keypad with a green key. One table of shapes on a 16 x 16 grid feeds the painted icon
// and the SVG file, so the two cannot drift apart.

// The sizes of the installed icon set (hicolor NxN folders).
inline constexpr std::array<int, 8> ProgramIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// Paints the icon on the 16 x 16 grid.
void paintProgramIcon(QPainter& painter);
// Painted at whatever size and device-pixel ratio it is asked for; it offers the sizes up to
// 64 px as its available ones.
QIcon programIcon();
// The same shapes as a scalable SVG document.
QByteArray programIconSvg();
