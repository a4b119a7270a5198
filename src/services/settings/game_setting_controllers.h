#pragma once

#include <string>

#include "core/context/disposable_list.h"
#include "services/settings/game_setting.h"
#include "ui/framework/views.h"

namespace engine {
class Button;
class Slider;
class Text;
class Toggle;
class UiImage;
}  // namespace engine

namespace zavudu {

// Controls of the options screens, each bound to one player setting by its id. Each shows the
// title of the setting's row, writes the player's changes into the setting and follows the changes
// made elsewhere. A setting that is missing, of another type or without its row is reported, and
// the control then does nothing.

struct SliderGameSettingHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::UiImage> icon;
  Ref<engine::Text> title;
  Ref<engine::Slider> slider;
};

struct ToggleGameSettingHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> title;
  Ref<engine::Toggle> toggle;
};

/// Shows `activeButton` while the setting is on and `inactiveButton` while it is off.
struct ToggledButtonsGameSettingHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> title;
  Ref<engine::Button> activeButton;
  Ref<engine::Button> inactiveButton;
};

/// A slider for a float setting: each value the player slides to is applied, announced and stored.
class SliderGameSettingController final : public DisposableList {
 public:
  SliderGameSettingController(SliderGameSettingHierarchy& view, std::string settingId,
                              Context& context);
  void Dispose() override;

 private:
  std::string settingId_;
  Ref<SliderGameSettingHierarchy> hierarchy_;
  Ref<GameSettingBase<float>> setting_;
};

/// A check box for a flag setting.
class ToggleGameSettingController final : public DisposableList {
 public:
  ToggleGameSettingController(ToggleGameSettingHierarchy& view, std::string settingId,
                              Context& context);
  void Dispose() override;

 private:
  std::string settingId_;
  Ref<ToggleGameSettingHierarchy> hierarchy_;
  Ref<GameSettingBase<bool>> setting_;
};

/// An on/off pair of buttons for a flag setting, on the actions bus: pressing the shown one
/// switches the setting, and so the pair.
class ToggledButtonsGameSettingController final : public DisposableList {
 public:
  ToggledButtonsGameSettingController(ToggledButtonsGameSettingHierarchy& view,
                                      std::string settingId, Context& context);

 private:
  void Show(bool on);

  std::string settingId_;
  Ref<ToggledButtonsGameSettingHierarchy> hierarchy_;
  Ref<GameSettingBase<bool>> setting_;
};

}  // namespace zavudu
