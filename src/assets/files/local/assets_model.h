#pragma once

#include <cstdint>
#include <string>

#include "core/context/context_instance.h"
#include "foundation/collections/ordered_map.h"

namespace zavudu {

/// One packaged file of "AssetsModel.txt".
struct AssetFileData {
  /// Packs from this one on are obsolete; the largest int until content packs say otherwise.
  static inline int obsoleteLimit = 0;

  const std::string& Path() const { return p; }
  int Pack() const { return k; }
  /// Throws std::out_of_range naming "pack" for 0.
  void SetPack(int pack);
  bool Streaming() const { return s; }
  int KiloByteSize() const { return kb; }
  bool Obsolete() const { return k >= obsoleteLimit; }

  int k = 1;
  /// The file ships with the game.
  bool s = false;
  int kb = 0;
  /// The same text as a request's `fileUrl`.
  std::string p;
  /// Set by the content packs' cache scan; not stored.
  bool cached = false;
};

/// The database of the packaged files: "AssetsModel.txt" at the root of the package, or the
/// resource "AssetsPaths" when that cannot be read. A service of "Permanent".
class AssetsModel : public SharedObjectWithDisposeFlagCheck {
 public:
  static constexpr char kFileName[] = "AssetsModel.txt";

  AssetsModel();

  /// Once, and only while empty: every line of the resource "AssetsPaths" is a packaged file of
  /// pack 1.
  void LoadResources();
  /// Replaces the records by those of the text. Throws `engine::DataError` for a bad file.
  void Parse(const std::string& text);
  /// The same file for `deployVersion`, stamped now.
  std::string Render(const std::string& deployVersion) const;

  static std::string GetRelativeFilePath() { return kFileName; }
  static std::string GetFileName() { return kFileName; }
  static std::string GetAbsoluteFilePath();

  /// The record of an address, or null.
  const AssetFileData* Find(const std::string& address) const;

  /// By address, in the order of the file, which decides among stand-ins for one another.
  OrderedMap<std::string, AssetFileData> assets;
  bool loaded = false;
  /// Unix seconds, UTC.
  int64_t creationTime = 0;
  std::string deployVersion;

 private:
  bool loadedFromResources_ = false;
};

}  // namespace zavudu
