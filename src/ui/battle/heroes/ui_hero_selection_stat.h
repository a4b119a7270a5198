#pragma once

#include "core/context/disposable_list.h"
#include "ui/framework/views.h"

namespace engine {
class Slider;
}

namespace zavudu {

class Context;
class IconsManager;
struct GameStatsEntry;

/// One stat of the hero: its value now, and behind it its value after the next upgrade.
struct UIHeroSelectionStatHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::UiImage> icon;
  Ref<engine::Text> title;
  Ref<engine::Slider> baseSlider;
  Ref<engine::Slider> deltaSlider;
  Ref<engine::SceneObject> fx;
};

/// Slider values are the stat values divided by 100.
class UIHeroSelectionStatController final : public DisposableList {
 public:
  UIHeroSelectionStatController(Context& context, UIHeroSelectionStatHierarchy& hierarchy);

  void UpdateEntry(const GameStatsEntry& stat);
  /// Animated, the sliders glide over 0.2 s and the effect flashes when the value changes.
  void SetValue(int32_t current, int32_t upgraded, bool animated);
  void SetValue(int32_t value) { SetValue(value, value, false); }
  void SetActive(bool active) { hierarchy_->SetActive(active); }

 private:
  Ref<UIHeroSelectionStatHierarchy> hierarchy_;
  Ref<IconsManager> iconsManager_;
};

}  // namespace zavudu
