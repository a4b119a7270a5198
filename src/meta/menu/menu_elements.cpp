#include "meta/menu/menu_elements.h"

#include "engine/scene/scene_object.h"
#include "meta/menu/ui_back_buttons.h"
#include "meta/menu/ui_main_menu_controller.h"
#include "ui/framework/elements/ui_manager.h"

namespace zavudu {

namespace {

/// The view of that name under `view`, of the given kind.
template <class View>
View* FindView(engine::SceneObject& view, std::string_view name) {
  for (View* found : view.GetComponentsInChildren<View>(engine::Inactive::Include)) {
    if (found->Object().Name() == name) return found;
  }
  return nullptr;
}

}  // namespace

void RegisterMenuElements(UIManager& manager, engine::SceneObject& view) {
  if (auto* bar = FindView<UIMainMenuHierarchy>(view, "MainMenu"))
    manager.Add<UIFullMainMenuController>(*bar, "FULL_MAIN_MENU");
  if (auto* bar = FindView<UIMainMenuHierarchy>(view, "ShortMainMenu"))
    manager.Add<UIMainMenuController>(*bar, "LEVEL_MENU");
  if (auto* back = FindView<UIBackButtonHierarchy>(view, "BackButton"))
    manager.Add<UIBackButtonController>(*back, "BACK_BUTTON");
  if (auto* back = FindView<UILabeledButton>(view, "BackButtonAb2"))
    manager.Add<UIBackButtonAb2Controller>(*back, "BACK_BUTTON_AB2");
}

}  // namespace zavudu
