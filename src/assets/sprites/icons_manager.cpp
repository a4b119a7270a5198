/*
 * Routes each icon by its row: an atlas icon goes to the atlas controller with its FilePath as the
 * sprite name, any other to the discrete icons controller with the whole row. Both controllers are
 * fetched once in OnInit, which must run before any icon is asked for.
 */
#include "assets/sprites/icons_manager.h"

#include "assets/tables/sprite_tables.h"
#include "core/config/compile_constants.h"
#include "core/errors/exc_map.h"
#include "core/events/safe_invoke.h"
#include "core/names/content_ids.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/text/format.h"

namespace zavudu {
namespace {

/// The project's icons are atlas 1.
constexpr int32_t kProjectIcons = SpriteAtlases::ProjectIcons;

}  // namespace

void IconsManager::OnInit() {
  atlasController_ = GetSharedObject<SpriteAtlasPrimeController>();
  iconsController_ = GetSharedObject<DiscreteIconsController>();
}

void IconsManager::AssignIcon(const CachedContentLink<SpritesEntry>& iconLink,
                              engine::UiImage& image, Action callback) {
  const SpritesEntry* icon = iconLink.Get();
  if (!icon) {
    Exc::Report(ExcMap::RUNTIME_WARNING,
                Format("Icon with ID: <{0}> does not exist", iconLink.ToString()));
    return;
  }
  if (icon->IsAtlasIcon()) {
    AssignIcon(icon->FilePath, image);
    return SafeInvoke(callback);
  }
  // With this constant set, a discrete icon is reported and the image stays as it was. The
  // callback still runs, so a caller waiting for it goes on.
  if (CompileConstants::PREVENT_ICON_BUNDLE_LOAD) {
    Exc::Report(ExcMap::RUNTIME_WARNING,
                Format("Icon: [{0}] has been prevented from loading.", icon->Id));
    return SafeInvoke(callback);
  }
  iconsController_->AssignSpriteUponLoad(*icon, image, callback);
}

void IconsManager::AssignIcon(const std::string& iconPath, engine::UiImage& image) {
  atlasController_->AssignSpriteUponLoad(kProjectIcons, iconPath, image);
}

void IconsManager::AssignIconAndResize(const CachedContentLink<SpritesEntry>& iconLink,
                                       engine::UiImage& image) {
  // A discrete icon may arrive after the image is gone, so the callback checks a Ref before it
  // resizes.
  const Ref<engine::UiImage> target = &image;
  AssignIcon(iconLink, image, {this, [target] {
                                 if (target) target->SetNativeSize();
                               }});
}

// Hands over the sprite itself instead of changing an image, by the same choice between atlas and
// bundle as AssignIcon.
void IconsManager::GetIcon(const SpritesEntry& icon, SpriteCallback callback) {
  if (icon.IsAtlasIcon()) {
    atlasController_->AssignSpriteUponLoad(kProjectIcons, icon.FilePath, callback);
  } else {
    iconsController_->LoadIcon(icon, callback);
  }
}

}  // namespace zavudu
