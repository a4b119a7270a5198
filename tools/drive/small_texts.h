#pragma once

#include <string>
#include <vector>

namespace zavudu::drive {

/// The texts on screen whose letters stand under `minPixels` high, as a line each: the size in
/// pixels, the object's path and the text. Hidden, faded-out and empty texts are left out.
std::vector<std::string> SmallTexts(float minPixels);

}  // namespace zavudu::drive
