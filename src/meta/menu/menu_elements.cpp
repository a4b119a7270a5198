#include "meta/menu/menu_elements.h"

#include <vector>

#include "engine/scene/scene_object.h"
#include "meta/menu/ui_back_buttons.h"
#include "meta/menu/ui_main_menu_controller.h"
#include "ui/framework/elements/ui_manager.h"

namespace zavudu {

namespace {

/// The views of that name under `view`, of the given kind.
template <class View>
std::vector<View*> FindViews(engine::SceneObject& view, std::string_view name) {
  std::vector<View*> views;
  for (View* found : view.GetComponentsInChildren<View>(engine::Inactive::Include)) {
    if (found->Object().Name() == name) views.push_back(found);
  }
  return views;
}

/// The first of them.
template <class View>
View* FindView(engine::SceneObject& view, std::string_view name) {
  const std::vector<View*> views = FindViews<View>(view, name);
  return views.empty() ? nullptr : views.front();
}

}  // namespace

void RegisterMenuElements(UIManager& manager, engine::SceneObject& view) {
  if (auto* bar = FindView<UIMainMenuHierarchy>(view, "MainMenu"))
    manager.Add<UIFullMainMenuController>(*bar, "FULL_MAIN_MENU");
  if (auto* bar = FindView<UIMainMenuHierarchy>(view, "ShortMainMenu"))
    manager.Add<UIMainMenuController>(*bar, "LEVEL_MENU");
  // Each meta screen carries its own pair of back buttons, shown with that screen.
  for (auto* back : FindViews<UIBackButtonHierarchy>(view, "BackButton"))
    manager.Add<UIBackButtonController>(*back, "BACK_BUTTON");
  for (auto* back : FindViews<UILabeledButton>(view, "BackButtonAb2"))
    manager.Add<UIBackButtonAb2Controller>(*back, "BACK_BUTTON_AB2");
}

}  // namespace zavudu
