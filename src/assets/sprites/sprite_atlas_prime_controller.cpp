#include "assets/sprites/sprite_atlas_prime_controller.h"

#include "assets/tables/sprite_tables.h"
#include "engine/ui/graphics/ui_image.h"

namespace zavudu {

void SpriteAtlasPrimeController::Add(int32_t atlasId, FileHolder& holder) {
  auto atlas = std::make_unique<SpriteAtlasController>(atlasId);
  atlas->BundleLoaded(holder);
  const SpriteAtlasController& added = *atlas;
  Retire(std::exchange(iconAtlases_[atlasId], std::move(atlas)));
  OnAtlasLoaded(added);
}

const SpriteAtlasController* SpriteAtlasPrimeController::Atlas(int32_t atlasId) const {
  const auto found = iconAtlases_.find(atlasId);
  return found == iconAtlases_.end() ? nullptr : found->second.get();
}

void SpriteAtlasPrimeController::AssignSpriteUponLoad(int32_t atlasId,
                                                      const std::string& spriteName,
                                                      engine::UiImage& image) {
  if (const SpriteAtlasController* atlas = Atlas(atlasId))
    return atlas->AssignSprite(spriteName, image);
  loadQueue_.push_back(
      {.AtlasId = atlasId, .SpriteName = spriteName, .Image = &image, .forImage = true});
}

void SpriteAtlasPrimeController::AssignSpriteUponLoad(int32_t atlasId,
                                                      const std::string& spriteName,
                                                      SpriteCallback callback) {
  if (const SpriteAtlasController* atlas = Atlas(atlasId)) {
    return atlas->AssignSprite(spriteName, callback);
  }
  loadQueue_.push_back({.AtlasId = atlasId, .SpriteName = spriteName, .Callback = callback});
}

void SpriteAtlasPrimeController::AssignSprite(int32_t atlasId, const std::string& spriteName,
                                              engine::UiImage& image) const {
  if (const SpriteAtlasController* atlas = Atlas(atlasId)) atlas->AssignSprite(spriteName, image);
}

std::optional<SpriteHolderRecord> SpriteAtlasPrimeController::TryGetRecord(
    const SpritesEntry& entry) const {
  for (const auto& [id, atlas] : iconAtlases_) {
    if (auto record = atlas->GetRecord(entry)) return record;
  }
  return std::nullopt;
}

void SpriteAtlasPrimeController::OnAtlasLoaded(const SpriteAtlasController& atlas) {
  // Served in the order they came, so an image asked twice while its atlas was loading ends with
  // the sprite it was asked for last, as it does once the atlas is in. Served the other way round,
  // a screen that changed its icon during the wait would keep showing the stale one.
  std::vector<ImageLoadInfo> served;
  std::erase_if(loadQueue_, [&](ImageLoadInfo& info) {
    if (info.AtlasId != atlas.AtlasId) return false;
    served.push_back(std::move(info));
    return true;
  });
  for (const ImageLoadInfo& info : served) {
    if (!info.forImage) {
      atlas.AssignSprite(info.SpriteName, info.Callback);
    } else if (info.Image) {
      atlas.AssignSprite(info.SpriteName, *info.Image);
    }
  }
}

}  // namespace zavudu
