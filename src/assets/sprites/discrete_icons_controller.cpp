/*
 * Serves single-sprite icon bundles from a map keyed by full bundle path. The public calls look
 * there first; on a miss they go through Request, whose load callback lets TryGetSprite take the
 * sprite out of the bundle, store it and pass it on. The map is filled only when a load ends, so a
 * second call for the same path before then makes a request of its own.
 */
#include "assets/sprites/discrete_icons_controller.h"

#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/events/safe_invoke.h"
#include "engine/assets/bundle.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/ui_image.h"

namespace zavudu {

using engine::Asset;
using engine::Sprite;

void DiscreteIconsController::OnInit() {
  filesManager_ = GetSharedObject<FilesManager>();
  spriteCache_.clear();
}

Asset<Sprite> DiscreteIconsController::Cached(const std::string& bundlePath) const {
  const auto found = spriteCache_.find(bundlePath);
  return found == spriteCache_.end() ? nullptr : found->second;
}

void DiscreteIconsController::AssignSpriteUponLoad(const SpritesEntry& icon, engine::UiImage& image,
                                                   Action callback) {
  const std::string path = icon.GetFullBundlePath();
  if (Asset<Sprite> sprite = Cached(path)) {
    image.SetSprite(std::move(sprite));
    return SafeInvoke(callback);
  }
  // Remembered before the image is disabled, so that an image that was already off is not switched
  // on by the load.
  const bool wasEnabled = image.Enabled();
  image.SetEnabled(false);
  // The load may outlast the image, so the callback holds a Ref and tests it instead of keeping
  // the reference.
  const Ref<engine::UiImage> target = &image;
  Request(path, true, {this, [target, wasEnabled, callback](const Asset<Sprite>& sprite) {
                         if (target) {
                           // Without a sprite the image keeps the one it had, but is still enabled
                           // again.
                           if (sprite) target->SetSprite(sprite);
                           if (wasEnabled) target->SetEnabled(true);
                         }
                         SafeInvoke(callback);
                       }});
}

void DiscreteIconsController::LoadIcon(const SpritesEntry& icon, SpriteCallback callback) {
  const std::string path = icon.GetFullBundlePath();
  if (Asset<Sprite> sprite = Cached(path)) return SafeInvoke(callback, sprite);
  Request(path, false, callback);
}

void DiscreteIconsController::AssignTextureUponLoad(const SpritesEntry& icon,
                                                    engine::Renderer& renderer, Action callback) {
  const Ref<engine::Renderer> target = &renderer;
  LoadIcon(icon, {this, [target, callback](const Asset<Sprite>& sprite) {
                    // A renderer without materials has nothing to take the texture, so it is left
                    // alone, and the callback still runs.
                    if (target && sprite && !target->SharedMaterials().empty()) {
                      target->OwnMaterial().SetMainTexture(sprite->texture);
                    }
                    SafeInvoke(callback);
                  }});
}

void DiscreteIconsController::Request(const std::string& bundlePath, bool allowSync,
                                      SpriteCallback done) {
  LoadFileArgs request(bundlePath, FileType::UncompressedBundle);
  request.allowSyncBundleLoad = allowSync;
  // The path is captured by value because the caller's string may be gone when the load ends.
  request.callback = {this, [this, bundlePath, done](const std::shared_ptr<FileHolder>& holder) {
                        SafeInvoke(done, TryGetSprite(holder, bundlePath));
                      }};
  filesManager_->AddLoadTask(std::move(request));
}

Asset<Sprite> DiscreteIconsController::TryGetSprite(const std::shared_ptr<FileHolder>& holder,
                                                    const std::string& bundlePath) {
  // A missing holder, a missing bundle and a bundle without sprites all end as an empty list and
  // share one report.
  const std::vector<std::string> names = holder && holder->loadedAssetBundle
                                             ? holder->loadedAssetBundle->NamesOf<Sprite>()
                                             : std::vector<std::string>();
  if (names.empty()) {
    Exc::Report(1, "Loaded empty bundle from path: " + bundlePath);
    return nullptr;
  }
  // Several sprites are reported but not refused: the first name is used.
  if (names.size() > 1) {
    Exc::Report(1, "Discrete icon bundle [" + bundlePath + "] contains more than one sprite");
  }
  Asset<Sprite> sprite = holder->loadedAssetBundle->Load<Sprite>(names.front());
  // The mark is added only if the name lacks it, so taking the same texture again does not pile up
  // prefixes.
  if (sprite->texture && sprite->texture->Name().find("DiscreteIcons") == std::string::npos) {
    sprite->texture->SetName("[DiscreteIcons]" + sprite->texture->Name());
  }
  // Only a found sprite is stored. After a failure the path stays absent, and the next request
  // loads again.
  spriteCache_[bundlePath] = sprite;
  return sprite;
}

}  // namespace zavudu
