#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "ui/framework/actions/hold_button.h"
#include "ui/framework/views.h"

namespace zavudu {

// The views of the HUD's small screens, which only point at the parts of their templates.

struct UIAimButtonHierarchy final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  Ref<HoldButton> Button;
  /// Where an aim sight's own button icon goes.
  Ref<engine::RectTransform> anchor;
};

struct UILevelResultHeaderHierarchy final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> Title;
  Ref<engine::Text> OptionalTitle;
  Ref<engine::Text> ResultLabel;
  Ref<engine::Text> NextLabel;
  Ref<engine::UiImage> ribbon;
};

struct UIShootingHierarchy final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  /// Hidden in release builds.
  Ref<engine::SceneObject> adminButtons;
  Ref<engine::Button> nextLevel;
  Ref<engine::Button> prevLevel;
  Ref<engine::Button> settingsButton;
  Ref<engine::Button> restartButton;
};

struct CityBuilderHeaderHierarchy final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::SceneObject> TitleBar;
  Ref<engine::Text> Title;
  Ref<engine::Text> HintFixed;
  Ref<engine::Text> HintAnim1;
  Ref<engine::Text> HintAnim2;
};

/// One look of the shooting target's bar.
struct UiShootingTargetMode {
  void Fields(engine::FieldList& fields);

  engine::Color fillColor;
  Ref<engine::Text> text;
  Ref<engine::UiImage> icon;
};

struct UiShootingTargetHierarchy final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  /// Hides the message and shows the mode of that index, colouring the fill; nothing when the index
  /// is out of range, but every mode is hidden then.
  const UiShootingTargetMode* Get(int index) const;

  Ref<engine::UiImage> slider;
  Ref<engine::UiImage> fillArea;
  Ref<engine::Text> message;
  std::vector<UiShootingTargetMode> modes;
};

}  // namespace zavudu
