/*
 * Shows one stat as a pair of sliders, with a title and an icon. UpdateEntry fills the labels and
 * SetValue moves the sliders, at once or by tweens. The second slider stays visible only while the
 * upgraded value differs from the current one.
 */
#include "ui/battle/heroes/ui_hero_selection_stat.h"

#include <cmath>

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/ui_tweens.h"
#include "tables/battle/stat_tables.h"

namespace zavudu {
namespace {

constexpr float kSlideSeconds = 0.2f;

// The cast comes before the division, so 45 gives 0.45 and not the 0 of an integer division.
float SliderValue(int32_t stat) { return static_cast<float>(stat) / 100; }

}  // namespace

void UIHeroSelectionStatHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("icon", icon);
  fields.Add("title", title);
  fields.Add("baseSlider", baseSlider);
  fields.Add("deltaSlider", deltaSlider);
  fields.Add("fx", fx);
}

UIHeroSelectionStatController::UIHeroSelectionStatController(
    Context& context, UIHeroSelectionStatHierarchy& hierarchy)
    : hierarchy_(hierarchy), iconsManager_(context.GetSharedObject<IconsManager>()) {}

void UIHeroSelectionStatController::UpdateEntry(const GameStatsEntry& stat) {
  if (hierarchy_->title) hierarchy_->title->SetText(stat.Title());
  if (hierarchy_->icon && stat.Icon) iconsManager_->AssignIcon(stat.Icon, *hierarchy_->icon);
}

void UIHeroSelectionStatController::SetValue(int32_t current, int32_t upgraded, bool animated) {
  const UIHeroSelectionStatHierarchy& view = *hierarchy_;
  // Hidden first, so that a second change in a row switches the effect from off to on again.
  if (view.fx) view.fx->SetActive(false);
  const bool grows = current != upgraded;
  if (!animated) {
    if (view.baseSlider) view.baseSlider->SetValue(SliderValue(current));
    if (view.deltaSlider) {
      view.deltaSlider->SetValue(SliderValue(upgraded));
      view.deltaSlider->Object().SetActive(grows);
    }
    return;
  }
  if (view.baseSlider) {
    // Ends a slide still running from an earlier call, so that two tweens do not drive one slider.
    engine::tween::KillAllOf(*view.baseSlider);
    // Compares with what the slider shows, so it has to run before the new slide starts. One stat
    // point is 0.01 here, far above the tolerance, which only absorbs float rounding.
    if (std::abs(view.baseSlider->Value() - SliderValue(current)) > 1e-5f && view.fx)
      view.fx->SetActive(true);
    engine::tween::Slide(*view.baseSlider, SliderValue(current), kSlideSeconds);
  }
  if (!view.deltaSlider) return;
  engine::Slider& delta = *view.deltaSlider;
  engine::tween::KillAllOf(delta);
  // Visibility changes on completion, so a slider about to be hidden first glides to its final
  // value.
  engine::tween::Slide(delta, SliderValue(upgraded), kSlideSeconds)
      .OnComplete({this, [this, grows] {
                     if (hierarchy_->deltaSlider)
                       hierarchy_->deltaSlider->Object().SetActive(grows);
                   }});
}

}  // namespace zavudu
