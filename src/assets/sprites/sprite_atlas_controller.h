#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/ownership.h"
#include "engine/images/sprite.h"
#include "foundation/time/date_time.h"

namespace engine {
class UiImage;
}

namespace zavudu {

class FileHolder;
struct SpritesEntry;

using SpriteCallback = Delegate<void(const engine::Asset<engine::Sprite>&)>;

struct SpriteAtlasModel {
  /// The bundle's first sprite atlas; null before it has loaded, and when the bundle has none.
  engine::Asset<engine::SpriteAtlas> spriteHolder;
  std::string spriteHolderName;
  /// From the stamp in the bundle's file name; none when the name has no valid one.
  std::optional<DateTime> atlasCreationTime;
};

/// One sprite found in an atlas.
struct SpriteHolderRecord {
  /// As it was asked for.
  std::string name;
  engine::Asset<engine::Sprite> sprite;
  /// The name under which texts show it inline; empty until one is made.
  std::string spriteAsset;
};

/// One loaded atlas.
class SpriteAtlasController final : public Tracked {
 public:
  /// The stamp and the bundle's ending that close an atlas bundle's name:
  /// "_20310417_093012.zbundle" less its first "_".
  static constexpr size_t ATLAS_PATH_SAFELENGTH = 23;

  explicit SpriteAtlasController(int32_t atlasId) : AtlasId(atlasId) {}

  /// Reads the creation time from the name of the holder's file and takes the bundle's first
  /// sprite atlas.
  void BundleLoaded(FileHolder& holder);

  /// Looks the name up without its ".png" and ".jpg"; a miss is reported, and gives none.
  std::optional<SpriteHolderRecord> GetRecord(const std::string& spriteName) const;
  std::optional<SpriteHolderRecord> GetRecord(const SpritesEntry& icon) const;

  /// Shows a found sprite and enables the image; on a miss the image shows none.
  void AssignSprite(const std::string& spriteName, engine::UiImage& image) const;
  /// Hands the found sprite, or null, to the callback.
  void AssignSprite(const std::string& spriteName, const SpriteCallback& callback) const;

  SpriteAtlasModel model;
  int32_t AtlasId;
};

/// The date and time of "..._yyyyMMdd_HHmmss" followed by an eight-character ending, read as local
/// time; none when the name is too short or the digits make no valid date.
std::optional<DateTime> ReadAtlasStamp(std::string_view fileName);

}  // namespace zavudu
