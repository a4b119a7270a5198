#include "app/level_wiring.h"
#include "core/context/context.h"
#include "engine/assets/asset_source.h"
#include "engine/scene/scenes.h"
#include "engine/templates/template.h"
#include "ui/framework/elements/ui_manager.h"

namespace zavudu {
namespace {

/// The views outlive the levels: made once, then found again by each level.
Ref<engine::SceneObject>& LevelScreensView() {
  static Ref<engine::SceneObject> view;
  return view;
}

}  // namespace

void RegisterLevelScreens(Context& level, const LevelArgs&) {
  Ref<engine::SceneObject>& view = LevelScreensView();
  if (!view) {
    const auto screens = engine::Resources().Find<engine::Template>("ui/battle/level_screens");
    if (!screens) return;
    view = &engine::Instantiate(*screens);
    engine::MakePersistent(*view);
  }
  level.GetSharedObject<UIManager>()->RegisterFoundElements(*view);
}

}  // namespace zavudu
