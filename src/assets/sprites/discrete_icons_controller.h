#pragma once

#include <map>
#include <memory>
#include <string>

#include "assets/sprites/sprite_atlas_controller.h"
#include "core/context/context_instance.h"

namespace engine {
class Renderer;
}

namespace zavudu {

class FilesManager;

/// Icons that come in bundles of their own, one sprite each. A bundle is fetched on first use;
/// its sprite is kept, and later requests are served from memory. A service of "Permanent".
class DiscreteIconsController final : public SharedObject {
 public:
  /// The image is disabled while the bundle loads, and enabled again afterwards if it was; an
  /// image that is gone by then is left. The callback runs in any case.
  void AssignSpriteUponLoad(const SpritesEntry& icon, engine::UiImage& image, Action callback);
  /// The sprite, or null, to the callback.
  void LoadIcon(const SpritesEntry& icon, SpriteCallback callback);
  /// The sprite's texture becomes the main texture of the renderer's first material.
  void AssignTextureUponLoad(const SpritesEntry& icon, engine::Renderer& renderer, Action callback);

  /// The bundle's sprite, which is then kept under `bundlePath`; problems are reported.
  engine::Asset<engine::Sprite> TryGetSprite(const std::shared_ptr<FileHolder>& holder,
                                             const std::string& bundlePath);

 private:
  void OnInit() override;
  void DisposeIfInitialized() override { spriteCache_.clear(); }
  engine::Asset<engine::Sprite> Cached(const std::string& bundlePath) const;
  void Request(const std::string& bundlePath, bool allowSync, SpriteCallback done);

  Ref<FilesManager> filesManager_;
  std::map<std::string, engine::Asset<engine::Sprite>> spriteCache_;
};

}  // namespace zavudu
