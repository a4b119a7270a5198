#pragma once

#include <string>

namespace zavudu::testing {

/// A file of the game's own "data/resources", found from the working folder upwards; a test
/// failure and an empty text when there is none.
std::string ReadDataFile(const std::string& name);

}  // namespace zavudu::testing
