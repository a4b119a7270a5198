#include "ui/framework/register_ui_framework.h"

#include "core/developer/debug_method.h"
#include "engine/scene/component_catalog.h"
#include "ui/framework/actions/hold_button.h"
#include "ui/framework/elements/ui_main_hierarchy.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/tweens/dynamic_tween_constructor.h"
#include "ui/framework/views.h"
#include "ui/framework/widgets/invert_mask_image.h"
#include "ui/framework/widgets/ui_drag_panel.h"

namespace zavudu {

void RegisterUiFramework(TypeRegistry& registry) {
  registry.AddSwitches("UiDeveloperSettings", {{"logHudState", &UiDeveloperSettings::logHudState},
                                               {"logWindow", &UiDeveloperSettings::logWindow}});
  registry.AddSwitches("DynamicTweenConstructorDeveloperSettings",
                       {{"reloadTween", &DynamicTweenConstructorDeveloperSettings::reloadTween}});
  AddDebugMethod(registry, "UIManager.UpdateHudDebug", &UIManager::UpdateHudDebug, {"id", "layer"});
  AddDebugArguments(registry, "UIManager.UpdateHudDebugArgs", &UIManager::UpdateHudDebugArgs);
}

void RegisterUiFrameworkComponents(engine::ComponentCatalog& catalog) {
  catalog.Add<UIMainHierarchy, UILabeledButton, CloseButtonHierarchy, LabelIconHierarchy,
              OfferDiscountHierarchy, UIPopupHierarchy, UIMessageWindowHierarchy>();
  catalog.Add<HoldButton, UIDragPanel, InvertMaskImage>();
}

}  // namespace zavudu
