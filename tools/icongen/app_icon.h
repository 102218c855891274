#pragma once
// The program's icon, drawn from outlines and flat fills so that every size and the SVG come
// from the same shapes rather than from a scaled bitmap.

class QPainter;

namespace kanata::icongen {

// The sizes desktops look for in the hicolor theme, in pixels a side.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The side of the square the icon is drawn in, in its own units; scale the painter to the size.
inline constexpr double kIconUnits = 256.0;

// Paints the icon into (0, 0) .. (kIconUnits, kIconUnits). pixels is the size the result is shown
// at (0 for a scalable picture): below 32 px the fine lines are left out and the character is
// thickened so that it stays legible.
void paintAppIcon(QPainter& painter, int pixels);

}  // namespace kanata::icongen
