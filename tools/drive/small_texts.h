#pragma once

#include <string>
#include <vector>

namespace zavudu::drive {

/// What a phone of 360 x 640 pixels needs to be read: letters whose em, as drawn, is at least this
/// many pixels high, and whose capitals are at least this many.
inline constexpr float kReadableEmPixels = 12;
inline constexpr float kReadableCapitalPixels = 9;

/// The texts on screen with a letter too small to read, as a line each: the em and the capital
/// height of the smallest letter as drawn, after any shrinking to fit, size tags and every scale
/// above it, the object's path and the text. `scale` is the screen's size against 360 x 640, by
/// which the bar grows. Hidden, faded-out and empty texts, and texts in the world, are left out.
std::vector<std::string> SmallTexts(float scale);

}  // namespace zavudu::drive
