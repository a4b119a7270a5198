/*
 * Climbs from the working folder towards the root and reads the first match, so the nearest
 * "data/resources" that has the file wins.
 */
#include "support/content/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zavudu::testing {

std::string ReadDataFile(const std::string& name) {
  for (auto folder = std::filesystem::current_path(); !folder.empty();
       folder = folder.parent_path()) {
    const auto path = folder / "data" / "resources" / name;
    if (std::filesystem::exists(path)) {
      std::ifstream file(path);
      std::stringstream text;
      text << file.rdbuf();
      return text.str();
    }
    // The root is its own parent, so without this check the loop would never end.
    if (folder == folder.parent_path()) break;
  }
  ADD_FAILURE() << "no " << name;
  return {};
}

}  // namespace zavudu::testing
