#pragma once

#include "engine/assets/asset_source.h"

namespace engine {

/// The files under a folder, in order of path. A path that leaves the folder names no file.
class FolderSource final : public AssetSource {
 public:
  explicit FolderSource(std::string folder) : folder_(std::move(folder)) {}

  std::vector<std::string> FileNames() const override;
  bool HasFile(std::string_view path) const override;
  std::string ReadFile(std::string_view path) const override;

 private:
  std::string folder_;
};

}  // namespace engine
