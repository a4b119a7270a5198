#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_source.h"
#include "engine/files/archive/zip_archive.h"
#include "engine/platform/outcome.h"

namespace engine {

/// The files of a zip archive, checked and unpacked into memory, in their stored order. Destroying
/// it unloads it; assets in use live on. `Scenes::AddSource` makes its scenes loadable.
class Bundle final : public AssetSource {
 public:
  // Both throw `DataError`, starting with the name, for a bundle that is missing or bad.
  static std::shared_ptr<Bundle> FromFile(const std::string& path);
  static std::shared_ptr<Bundle> FromMemory(std::string_view bytes, std::string name = "bundle");

  Bundle(std::string name, std::vector<ZipEntry> entries);

  /// The path, or the name given with the bytes.
  const std::string& Name() const { return name_; }

  std::vector<std::string> FileNames() const override { return names_; }
  bool HasFile(std::string_view path) const override { return files_.contains(path); }
  std::string ReadFile(std::string_view path) const override;

 private:
  std::string name_;
  std::vector<std::string> names_;
  std::map<std::string, std::string, std::less<>> files_;
};

/// A bundle being loaded off the main thread, to be polled. It is done on a later frame at the
/// earliest. Destroying the request drops the result.
class BundleRequest final : public Tracked {
 public:
  static std::unique_ptr<BundleRequest> FromFile(std::string path);
  static std::unique_ptr<BundleRequest> FromMemory(std::string bytes, std::string name = "bundle");

  bool IsDone() const { return bundle_ || !error_.empty(); }
  /// Null until done, and after a failure.
  const std::shared_ptr<Bundle>& Result() const { return bundle_; }
  /// Empty unless it failed.
  const std::string& Error() const { return error_; }

 private:
  template <class Load>
  static std::unique_ptr<BundleRequest> Start(Load load);
  void Finish(Outcome<std::shared_ptr<Bundle>>& outcome);

  std::shared_ptr<Bundle> bundle_;
  std::string error_;
};

}  // namespace engine
