#pragma once

#include <string>
#include <vector>

#include "content/rows/content_link.h"
#include "core/context/context_instance.h"

namespace zavudu {

struct SpritesEntry;

/// Lets texts show icons of the project atlas inline: the first use of an icon registers its
/// sprite under "icon" + id, and the tag names it. Disposal unregisters them all.
class IconsSpriteManager final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// "<sprite=\"icon{0}\" index=0>" with the link's id; the sprite is registered first if it has
  /// not been tried yet. `scale` 1 is as high as a line.
  std::string GetIconSprite(const CachedContentLink<SpritesEntry>& iconLink, float scale = 1);
  /// Throws std::logic_error for an icon that is not in an atlas. Tried once per row: an icon that
  /// no atlas has shows nothing.
  void SetIconSprite(const SpritesEntry& icon, float scale);

 private:
  void Initialize() override { assets_.clear(); }
  void DisposeIfInitialized() override;

  /// The names registered.
  std::vector<std::string> assets_;
};

}  // namespace zavudu
