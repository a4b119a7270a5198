#pragma once

#include <string>

#include "core/ownership.h"
#include "meta/city/city_enums.h"
#include "tables/row_types.h"

namespace engine {
class SceneObject;
class Tween;
}  // namespace engine

namespace zavudu {

class Context;
class FXInstance;
class MobController;
class TargetHierarchy;
struct UiShootingTargetHierarchy;
struct UiShootingTargetMode;
struct ZavuduBuildingSettingsEntry;

/// The look of a shootable city target: its boards, its floating bar and its effects. Shared by the
/// building targets, the income bag and the train. Its owner disposes it.
class CityTargetViewController final : public Tracked {
 public:
  /// Bar modes.
  static constexpr int kBuilding = 0;
  static constexpr int kIncome = 1;
  static constexpr int kTrain = 2;

  /// Gives the mob a health that no shot can use up, hangs the "TargetPanel" bar under its text
  /// anchor in `mode`'s look, with the icon of `money` (none for the train).
  CityTargetViewController(Context& context, MobController& mob, int mode,
                           RowRef<MoneyEntry> money);
  ~CityTargetViewController() override;

  /// True when the target is visible, that is, in any state but Hidden. With `lazy` an unchanged
  /// state does nothing.
  bool SetState(ActivatorState state, bool lazy);
  /// With `lazy` the text is set only when it differs, and the bar only when it moves by more than
  /// 0.05. With `animate` the bar slides there in 0.5 s.
  void SetText(const std::string& text, float progress, bool lazy, bool animate);
  /// Plays the emptied-bar effect when enabled and the bar stands at empty.
  void TryPlayResetFxMaybe();
  void SetMessage(bool active);
  void SetMessageText(const std::string& text);
  /// The message over the bar while it is shown; empty when it is hidden or there is none.
  std::string Message() const;
  /// The coloured board when `active`, else the grey one.
  void Toggle(bool active);
  void ToggleFx(bool active);
  /// What the bar says and how full it stands; empty and 0 without a bar.
  std::string Text() const;
  float Progress() const { return Slider(); }

  ActivatorState currentState = ActivatorState::Undefined;
  Ref<engine::SceneObject> mobInstance;
  bool enableZeroFx = false;
  Ref<TargetHierarchy> hierarchy;

 private:
  void MakePanel(int mode, const RowRef<MoneyEntry>& money);
  void LoadAttractFx();
  void PlayFx(const RowRef<EffectsEntry>& effect, engine::SceneObject* at) const;
  float Slider() const;
  void SetSlider(float value);

  Ref<MobController> mob_;
  Ref<FXInstance> attractFx_;
  Ref<UiShootingTargetHierarchy> uiHierarchy_;
  const UiShootingTargetMode* widgetMode_ = nullptr;
  Ref<engine::Tween> sliderTween_;
  Ref<Context> context_;
  RowRef<ZavuduBuildingSettingsEntry> settings_;
};

}  // namespace zavudu
