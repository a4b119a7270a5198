#pragma once

#include "assets/sprites/discrete_icons_controller.h"
#include "assets/sprites/sprite_atlas_prime_controller.h"
#include "content/rows/content_link.h"

namespace zavudu {

/// Puts the icon of a "sprites" row into an image, from the project atlas or from the icon's own
/// bundle. The one service that screens call for icons.
class IconsManager final : public SharedObject {
 public:
  /// An atlas icon is shown once the atlas is there, and the callback runs at once; a discrete
  /// icon calls back once its bundle has arrived. A link without a row is reported, and nothing
  /// runs.
  void AssignIcon(const CachedContentLink<SpritesEntry>& iconLink, engine::UiImage& image,
                  Action callback = nullptr);
  /// The sprite of that name in the project atlas.
  void AssignIcon(const std::string& iconPath, engine::UiImage& image);
  /// Gives the image the sprite's own size once it is there.
  void AssignIconAndResize(const CachedContentLink<SpritesEntry>& iconLink, engine::UiImage& image);
  void GetIcon(const SpritesEntry& icon, SpriteCallback callback);

 private:
  void OnInit() override;

  Ref<SpriteAtlasPrimeController> atlasController_;
  Ref<DiscreteIconsController> iconsController_;
};

}  // namespace zavudu
