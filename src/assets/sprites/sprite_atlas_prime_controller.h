#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "assets/sprites/sprite_atlas_controller.h"
#include "core/context/context_instance.h"

namespace zavudu {

/// The atlases by id. A request for an atlas that has not loaded yet waits for it; waiting
/// requests are served in the order they came. A service of "Permanent".
class SpriteAtlasPrimeController final : public SharedObject {
 public:
  /// Reads the atlas from `holder` and serves the requests that wait for it.
  void Add(int32_t atlasId, FileHolder& holder);

  /// At once when the atlas has loaded, else when it does. An image that is gone by then is left.
  void AssignSpriteUponLoad(int32_t atlasId, const std::string& spriteName, engine::UiImage& image);
  void AssignSpriteUponLoad(int32_t atlasId, const std::string& spriteName,
                            SpriteCallback callback);
  /// Only for a loaded atlas.
  void AssignSprite(int32_t atlasId, const std::string& spriteName, engine::UiImage& image) const;

  /// The icon's sprite from the first loaded atlas that has it; each that lacks it reports so.
  std::optional<SpriteHolderRecord> TryGetRecord(const SpritesEntry& entry) const;

  /// Null until the atlas has loaded.
  const SpriteAtlasController* Atlas(int32_t atlasId) const;

 private:
  struct ImageLoadInfo {
    int32_t AtlasId;
    std::string SpriteName;
    Ref<engine::UiImage> Image;
    SpriteCallback Callback;
    bool forImage = false;
  };

  void OnAtlasLoaded(const SpriteAtlasController& atlas);

  std::map<int32_t, std::unique_ptr<SpriteAtlasController>> iconAtlases_;
  std::vector<ImageLoadInfo> loadQueue_;
};

}  // namespace zavudu
