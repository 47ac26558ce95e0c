#pragma once

#include <QByteArray>
#include <QIcon>
#include <array>

// The program's own icon, a small calculator: a dark case in a mid-grey rim, a light display
// and a 3 x 3 keypad with a green key. The rim keeps at least 3:1 against light and dark
// panels alike, where the case alone vanishes on a dark one. One table of layouts feeds the
// painted icon and the SVG file: the small sizes have rows of their own, fitted to whole
// pixels, and the 32-pixel row is also the scalable drawing for every other size.

// The sizes of the installed icon set (hicolor NxN folders).
inline constexpr std::array<int, 8> ProgramIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// Painted at whatever size and device-pixel ratio it is asked for; it offers the sizes up to
// 64 px as its available ones.
QIcon programIcon();
// The scalable drawing as an SVG document.
QByteArray programIconSvg();
