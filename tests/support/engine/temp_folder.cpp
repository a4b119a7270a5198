/*
 * Owns a uniquely named folder under the system's temporary directory and reads and writes files
 * by their path inside it.
 */
#include "support/engine/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "zavudu-XXXXXX") {
  // `mkdtemp` replaces the X's in place, so `path_` holds the real name from here on.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code keeps a failed deletion from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

std::string TempFolder::operator/(std::string_view relative) const {
  return fs::path(path_) / relative;
}

std::string TempFolder::Write(std::string_view relative, std::string_view bytes) const {
  const fs::path file = *this / relative;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

std::string TempFolder::Read(std::string_view relative) const {
  std::ostringstream bytes;
  bytes << std::ifstream(*this / relative, std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace engine::testing
