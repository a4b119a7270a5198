#include "assets/sprites/icons_sprite_manager.h"

#include <stdexcept>

#include "assets/sprites/sprite_atlas_prime_controller.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "engine/text/inline_sprites.h"
#include "foundation/text/format.h"

namespace zavudu {

std::string IconsSpriteManager::GetIconSprite(const CachedContentLink<SpritesEntry>& iconLink,
                                              float scale) {
  const SpritesEntry* icon = iconLink.Get();
  if (icon && !icon->spriteGenerated) SetIconSprite(*icon, scale);
  return Format("<sprite=\"icon{0}\" index=0>", iconLink.Id());
}

void IconsSpriteManager::SetIconSprite(const SpritesEntry& icon, float scale) {
  if (!icon.Atlas) {
    throw std::logic_error("need to add support for downloading discrete icons first");
  }
  if (icon.spriteGenerated) return;
  const auto atlases = GetSharedObject<SpriteAtlasPrimeController>();
  if (std::optional<SpriteHolderRecord> record = atlases->TryGetRecord(icon)) {
    record->spriteAsset = "icon" + std::to_string(icon.Id);
    engine::Get<engine::InlineSprites>().Register(record->spriteAsset,
                                                  {.sprite = record->sprite, .scale = scale});
    assets_.push_back(record->spriteAsset);
  }
  icon.spriteGenerated = true;
}

void IconsSpriteManager::DisposeIfInitialized() {
  if (assets_.empty()) return;
  for (const std::string& name : assets_) engine::Get<engine::InlineSprites>().Unregister(name);
  assets_.clear();
  if (const auto content = context->FindContent()) {
    for (const RowRef<SpritesEntry>& row : content->GetMap<SpritesEntry>()) {
      row->spriteGenerated = false;
    }
  }
}

}  // namespace zavudu
