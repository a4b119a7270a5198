#include "assets/sprites/icons_sprite_manager.h"

#include <stdexcept>

#include "assets/sprites/sprite_atlas_prime_controller.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "core/errors/exc.h"
#include "core/errors/exc_map.h"
#include "engine/text/inline_sprites.h"
#include "foundation/text/format.h"

namespace zavudu {

namespace {

/// The glyph of a `width` by `height` sprite: as wide as it advances, and standing on the baseline
/// so that a square one reaches a third of its height above its middle at scale 1.
engine::SpriteMetrics GlyphMetrics(engine::Vec2 size, float scale) {
  const float w = size.x, h = size.y;
  return {.width = w, .height = h, .bearingY = h / w * (h * 0.5f + h / 3 / scale), .advance = w};
}

}  // namespace

std::string IconsSpriteManager::GetIconSprite(const CachedContentLink<SpritesEntry>& iconLink,
                                              float scale) {
  const SpritesEntry* icon = iconLink.Get();
  try {
    if (icon && !icon->spriteGenerated) SetIconSprite(*icon, scale);
  } catch (const std::logic_error& error) {
    // A text shows no icon rather than failing the screen that asked for it.
    Exc::Report(ExcMap::RUNTIME_ERROR, Format("{0}: {1}", error.what(), icon->Id));
    icon->spriteGenerated = true;
  }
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
    const engine::Vec2 size = record->sprite ? record->sprite->Size() : engine::Vec2(0);
    engine::InlineSprite sprite{.sprite = record->sprite, .scale = scale};
    if (size.x > 0 && size.y > 0) sprite.metrics = GlyphMetrics(size, scale);
    engine::Get<engine::InlineSprites>().Register(record->spriteAsset, std::move(sprite));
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
