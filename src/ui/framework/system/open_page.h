#pragma once

#include <string>

namespace zavudu {

/// Opens a web page outside the game and says so in a short notice, or that it could not be
/// opened; the game itself stays where it is.
void OpenPage(const std::string& url);

}  // namespace zavudu
