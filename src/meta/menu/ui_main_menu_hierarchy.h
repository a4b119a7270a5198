#pragma once

#include <vector>

#include "meta/menu/main_ui_model.h"
#include "ui/framework/views.h"

namespace zavudu {

/// One tab button of a tab bar.
struct UIMainMenuButtonHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  MainUiModel::Tab tab = MainUiModel::Tab::Nothing;
  Ref<engine::Button> button;
  Ref<engine::UiImage> icon;
  Ref<engine::Text> label;
  /// The badge; optional.
  Ref<engine::SceneObject> notification;
  Ref<engine::UiImage> lockIcon;
  engine::Color lockedColor = engine::Color::White();
  engine::Color selectedLabelColor = engine::Color::White();
  Ref<engine::UiImage> highlight;
};

/// A tab bar. The buttons of the shop, inventory, contracts and city stand at positions 0 to 3,
/// so that a badge can be addressed by the tab's value; the campaign's follows.
struct UIMainMenuHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  std::vector<Ref<UIMainMenuButtonHierarchy>> buttons;
};

}  // namespace zavudu
