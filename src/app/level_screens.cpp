#include "app/level_wiring.h"
#include "core/config/compile_constants.h"
#include "core/context/context.h"
#include "devtools/levels/debug_level_ui_controller.h"
#include "engine/assets/asset_source.h"
#include "engine/scene/scenes.h"
#include "engine/templates/template.h"
#include "meta/menu/menu_elements.h"
#include "meta/social/ui_social_links.h"
#include "ui/battle/aim/ui_aim_button_controller.h"
#include "ui/battle/aim/ui_aim_controller.h"
#include "ui/battle/aim/ui_bullets_controller.h"
#include "ui/battle/aim/ui_crosshair_controller.h"
#include "ui/battle/hud/register_ui_hud.h"
#include "ui/framework/elements/ui_main_hierarchy.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/elements/ui_shooting_controller.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/views.h"

namespace zavudu {
namespace {

/// The views outlive the levels: made once, then found again by each level.
Ref<engine::SceneObject>& LevelScreensView() {
  static Ref<engine::SceneObject> view;
  return view;
}

/// The scope's elements are built on their views; the overlay comes last, since it hands each sight
/// on to the others.
void RegisterAimElements(UIManager& manager, engine::SceneObject& view) {
  constexpr auto kInactive = engine::Inactive::Include;
  if (const auto button = view.GetComponentInChildren<UIAimButtonHierarchy>(kInactive))
    manager.RegisterElement(std::make_unique<UIAimButtonController>(*button));
  if (const auto cross = view.GetComponentInChildren<UICrosshairHierarchy>(kInactive))
    manager.RegisterElement(std::make_unique<UICrosshairController>(cross->Object()));
  if (const auto bullets = view.GetComponentInChildren<UIBulletsHierarchy>(kInactive))
    manager.RegisterElement(std::make_unique<UIBulletsController>(*bullets));
  if (const auto aim = view.GetComponentInChildren<UIAimHierarchy>(kInactive))
    manager.RegisterElement(std::make_unique<UIAimController>(*aim));
}

/// The shooting screen's developer buttons, in builds that show them.
void OfferLevelButtons(engine::SceneObject& view) {
  if (CompileConstants::RELEASE) return;
  if (const auto bar = view.GetComponentInChildren<UIShootingHierarchy>(engine::Inactive::Include))
    DebugLevelUiController::OfferOnFirstPress(*bar);
}

/// A notice left up from before the level, such as the locked game's, goes once a level is built.
void HideMessageWindow(Context& level) {
  const Ref<CanvasHolder> holder = level.TryGetSharedObject<CanvasHolder>();
  if (!holder || !holder->mainHierarchy) return;
  if (const auto window = holder->mainHierarchy->MessageWindow.As<UIMessageWindowHierarchy>())
    window->Object().SetActive(false);
}

}  // namespace

void RegisterLevelScreens(Context& level, const LevelArgs& args) {
  Ref<engine::SceneObject>& view = LevelScreensView();
  if (!view) {
    const auto screens = engine::Resources().Find<engine::Template>("ui/battle/level_screens");
    if (!screens) return;
    view = &engine::Instantiate(*screens);
    engine::MakePersistent(*view);
    OfferLevelButtons(*view);
  }
  const Ref<UIManager> manager = level.GetSharedObject<UIManager>();
  manager->RegisterFoundElements(*view);
  RegisterAimElements(*manager, *view);
  if (const auto bar = view->GetComponentInChildren<UIShootingHierarchy>(engine::Inactive::Include))
    manager->RegisterElement(std::make_unique<UIShootingController>(*bar));
  RegisterHudElements(*manager, *view, args);
  RegisterMenuElements(*manager, *view);
  HideMessageWindow(level);
  MakeSocialNetworkLinks(level, *view);
}

}  // namespace zavudu
