#pragma once

#include <string>
#include <vector>

namespace zavudu::drive {

/// What a phone of 360 x 640 pixels needs to be read: capitals, and so digits, at least this many
/// pixels high as drawn, from the foot of the face to its top, with a bold letter's growth on
/// both and without its outline. It is the height that a player reads off a letter; an em is
/// about a third more.
inline constexpr float kReadableCapitalPixels = 12;

/// The texts on screen with a letter too small to read, as a line each: the capital height of the
/// smallest letter as drawn, after any shrinking to fit, size tags and every scale above it, the
/// object's path and the text. A text in the world, on a canvas or by itself, counts as the main
/// camera shows it, wherever its letters are on screen. `scale` is the screen's size against
/// 360 x 640, by which the bar grows. Hidden, faded-out and empty texts are left out.
std::vector<std::string> SmallTexts(float scale);

}  // namespace zavudu::drive
