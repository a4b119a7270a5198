/*
 * Shows the reload of the current gun while the widget is enabled. OnInit sets the caption and
 * icon once, OnEnable empties the bar and starts the caption's pulse, OnUpdate copies the progress
 * from the ShootingController, and OnDisable ends the pulse.
 */
#include "ui/battle/hud/ui_reloading.h"

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/shooting_controller.h"
#include "tables/battle/stat_tables.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

/// The "game_stats" row whose icon stands beside the bar.
constexpr int32_t kReloadIconStat = 31;

}  // namespace

void UIReloadingHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("slider", slider);
  fields.Add("label", label);
  fields.Add("icon", icon);
}

std::string UIReloadingController::ElementId() const { return ZavuduUiUiElement::Reloading; }

void UIReloadingController::OnInit() {
  shootingController_ = TryGetSharedObject<ShootingController>();
  if (hierarchy_->label) hierarchy_->label->SetText(UiText("UI_WeaponReloading"));
  const auto content = context->FindContent();
  const auto stat = content ? content->Get<GameStatsEntry>(kReloadIconStat) : nullptr;
  const Ref<IconsManager> icons = TryGetSharedObject<IconsManager>();
  if (hierarchy_->icon && stat && stat->Icon && icons)
    icons->AssignIconAndResize(stat->Icon, *hierarchy_->icon);
}

void UIReloadingController::OnEnable() {
  // Keeps the fill of the previous reload from showing before the first update.
  if (hierarchy_->slider) hierarchy_->slider->SetValue(0);
  if (!hierarchy_->label) return;
  // Stops a fade still held, so that two never work on the same label. The new one runs from 0.8
  // down to 0.4 and back, one second for the round trip.
  engine::tween::Kill(labelTween_);
  labelTween_ = &engine::tween::Fade(*hierarchy_->label, 0.4f, 0.5f)
                     .From(0.8f)
                     .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
}

void UIReloadingController::OnUpdate() {
  if (hierarchy_->slider && shootingController_)
    hierarchy_->slider->SetValue(shootingController_->Gun().ReloadProgress());
}

// The pulse loops forever and would not end by itself. Clearing the field leaves no stale tween
// for the next OnEnable to kill.
void UIReloadingController::OnDisable() {
  engine::tween::Kill(std::exchange(labelTween_, nullptr));
}

}  // namespace zavudu
