/*
 * Tells the type registry and the component catalog what the UI framework contributes. The
 * registry gets developer switches, classes filed under the interface they are looked up by, and a
 * debug method with its choices. The catalog gets the component classes that carry view fields or
 * behaviour. Nothing is created here; code such as `UIManager::RegisterFoundElements` later makes
 * instances from what was registered.
 */
#include "ui/framework/register_ui_framework.h"

#include "core/developer/debug_method.h"
#include "engine/scene/component_catalog.h"
#include "ui/framework/actions/hold_button.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/elements/ui_localised_text.h"
#include "ui/framework/elements/ui_main_hierarchy.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/system/exception_dialog_controller.h"
#include "ui/framework/system/notice_places.h"
#include "ui/framework/system/ui_broadcast_hierarchy.h"
#include "ui/framework/system/ui_loading_screen.h"
#include "ui/framework/system/ui_system_canvas.h"
#include "ui/framework/system/version_info_providers.h"
#include "ui/framework/tweens/dynamic_tween_alpha_controller.h"
#include "ui/framework/tweens/dynamic_tween_constructor.h"
#include "ui/framework/views.h"
#include "ui/framework/widgets/canvas_scaler_adjuster.h"
#include "ui/framework/widgets/dialog_cover.h"
#include "ui/framework/widgets/invert_mask_image.h"
#include "ui/framework/widgets/landscape_layout.h"
#include "ui/framework/widgets/ui_drag_panel.h"
#include "ui/framework/windows/ui_game_options_window.h"

namespace zavudu {

void RegisterUiFramework(TypeRegistry& registry) {
  // Addresses are passed, not values: `UIManager` reads `logHudState` afresh at each HUD change,
  // so flipping the switch takes effect from the next one.
  registry.AddSwitches("UiDeveloperSettings", {{"logHudState", &UiDeveloperSettings::logHudState},
                                               {"logWindow", &UiDeveloperSettings::logWindow}});
  registry.AddSwitches("DynamicTweenConstructorDeveloperSettings",
                       {{"reloadTween", &DynamicTweenConstructorDeveloperSettings::reloadTween}});
  registry.AddSwitches("UISystemDeveloperSettings",
                       {{"hideVersionLabel", &UISystemDeveloperSettings::hideVersionLabel}});
  // Filed as an `IUIInitializer`, the window needs no `Add` call: `RegisterFoundElements` makes
  // one and keeps it only if it finds its view under the given root.
  registry.Add<IUIInitializer, UIGameOptionsWindow>();
  registry.Add<DynamicTweenAlphaController, UiDynamicTweenAlphaController>();
  registry.Add<ICurrentVersionInfoProvider, OfflineModeInfoProvider>();
  registry.Add<ICurrentVersionInfoProvider, ContentTypeInfoProvider>();
  registry.Add<ICurrentVersionInfoProvider, CurrentBuildVersionInfoProvider>();
  registry.Add<ICurrentVersionInfoProvider, DeployVersionInfoProvider>();
  registry.Add<ICurrentVersionInfoProvider, EditorCurrentVersionInfoProvider>();
  registry.Add<ICurrentVersionInfoProvider, PlatformCurrentVersionInfoProvider>();
  // The names follow the parameter order of `UpdateHudDebug`. The companion below supplies choices
  // for the first argument only, starting with "Clear" as 0, so the layer is passed as a plain
  // number.
  AddDebugMethod(registry, "UIManager.UpdateHudDebug", &UIManager::UpdateHudDebug, {"id", "layer"});
  AddDebugArguments(registry, "UIManager.UpdateHudDebugArguments", &UIManager::UpdateHudDebugArgs);
}

void RegisterUiFrameworkComponents(engine::ComponentCatalog& catalog) {
  // Classes are listed by type, so a new component has to be added by hand. `UiShootingTargetMode`
  // is absent because it is no component, just a value inside `UiShootingTargetHierarchy`.
  catalog.Add<UIMainHierarchy, UILabeledButton, CloseButtonHierarchy, LabelIconHierarchy,
              OfferDiscountHierarchy, UIPopupHierarchy, UIMessageWindowHierarchy>();
  catalog.Add<HoldButton, UIDragPanel, InvertMaskImage, CanvasScalerAdjuster, LandscapeLayout,
              UILocalisedText, UIDialog, UIGivesWayToDialogs>();
  catalog.Add<UISystemCanvasHierarchy, UILoadingScreenHierarchy, UIBroadcastHierarchy,
              UINoticePlaces, UIKeptClearOfNotices, ExceptionDialogHierarchy, UIGDPRHierarchy>();
  catalog.Add<UIGameOptionsWindowHierarchy, ToggledButtonsGameSettingHierarchy,
              ToggleGameSettingHierarchy, SliderGameSettingHierarchy>();
  catalog.Add<UIAimButtonHierarchy, UILevelResultHeaderHierarchy, UIShootingHierarchy,
              CityBuilderHeaderHierarchy, UiShootingTargetHierarchy>();
}

}  // namespace zavudu
