#pragma once

#include <string>
#include <string_view>

namespace engine::testing {

/// A fresh folder that is deleted with all it holds.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view relative) const;

  /// Writes a file, making its folders, and returns its full path.
  std::string Write(std::string_view relative, std::string_view bytes) const;
  /// Empty when there is no such file.
  std::string Read(std::string_view relative) const;

 private:
  std::string path_;
};

}  // namespace engine::testing
