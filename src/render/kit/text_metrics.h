#pragma once
// How much room a text takes when a QtCanvas draws it, for boxes that must hold their text
// whole (tuning labels) and for keeping lines clear of text drawn over them.

#include <string_view>

#include "render/kit/canvas.h"

namespace kanata {

// The advance width of one line of text in the given font, rounded up, in px.
int textWidth(std::string_view utf8, const Font& font);

// The ink of one line of horizontal text drawn with its top-left corner at origin; empty for
// text that leaves no ink.
Rect textInk(Point origin, std::string_view utf8, const Font& font);

// The width of a label box at least minWidth px wide that holds its text with a little room on
// both sides: the tuning boxes grow to their labels instead of cutting them.
int labelBoxWidth(std::string_view utf8, const Font& font, int minWidth);

}  // namespace kanata
