/*
 * Turns two battle events into warnings on the player's screen. HandleMobDamaged projects the
 * attacker's position onto the screen and lights one of four corner images, which then fades out
 * by itself. HandlePlayerHealth starts or stops a looping pulse on the criticalDamage group, and
 * criticalTween_ records whether that pulse is running. Both handlers are subscribed only between
 * OnEnable and OnDisable, and each of those calls StopCritical, so no pulse carries over from one
 * showing to the next.
 */
#include "ui/battle/hud/ui_damage_indicator.h"

#include "core/context/context.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/stats/stat_model.h"
#include "ui/framework/ui_names.h"

namespace zavudu {
namespace {

// Compared with <=, so 25 health left of an initial 100 gives 0.25 and already counts as critical.
constexpr float kCritical = 0.25f;

}  // namespace

void UIDamageIndicatorHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("damageHighlight1", damageHighlight1);
  fields.Add("damageHighlight2", damageHighlight2);
  fields.Add("damageHighlight3", damageHighlight3);
  fields.Add("damageHighlight4", damageHighlight4);
  fields.Add("criticalDamage", criticalDamage);
}

std::string UIDamageIndicatorController::ElementId() const {
  return ZavuduUiUiElement::DamageIndicator;
}

bool UIDamageIndicatorController::TryInitializeHierarchy(engine::SceneObject& parent) {
  if (!UIElementControllerOf::TryInitializeHierarchy(parent)) return false;
  UIDamageIndicatorHierarchy& view = *hierarchy_;
  // The images start at alpha 0 rather than inactive, because the handlers only ever change alpha.
  // An image missing from the layout is skipped here and in the handlers.
  for (const auto& image :
       {view.damageHighlight1, view.damageHighlight2, view.damageHighlight3, view.damageHighlight4})
    if (image) image->SetAlpha(0);
  if (view.criticalDamage) view.criticalDamage->SetAlpha(0);
  return true;
}

std::unique_ptr<TweenPreset> UIDamageIndicatorController::GetAppearanceTween() {
  return std::make_unique<FaderTween>(hierarchy_->Object(), 0.2f);
}

void UIDamageIndicatorController::OnEnable() {
  health_ = context->events.Subscribe<PlayerHealthEvent>(
      this, &UIDamageIndicatorController::HandlePlayerHealth);
  damaged_ = context->events.Subscribe<MobWasDamagedEvent>(
      this, &UIDamageIndicatorController::HandleMobDamaged);
  StopCritical();
}

void UIDamageIndicatorController::OnDisable() {
  StopCritical();
  health_.Dispose();
  damaged_.Dispose();
}

void UIDamageIndicatorController::Dispose() {
  // Runs before the base class disposes, because StopCritical still reads hierarchy_.
  OnDisable();
  UIElementControllerOf::Dispose();
}

void UIDamageIndicatorController::StopCritical() {
  // The exchange empties criticalTween_ as well as killing the tween; a leftover reference would
  // make HandlePlayerHealth believe a pulse is still running and never start another.
  engine::tween::Kill(std::exchange(criticalTween_, nullptr));
  // A pulse stopped midway would leave the rim red, also after a revive.
  if (hierarchy_->criticalDamage) hierarchy_->criticalDamage->SetAlpha(0);
}

void UIDamageIndicatorController::HandleMobDamaged() {
  const DamageArgs& hit = MobWasDamagedEvent::args;
  // Only hits on the hero that have a known source pass, since the direction comes from the
  // source's position.
  if (!hit.targetMob || !hit.targetMob->IsHero() || !hit.sourceMob) return;
  const engine::SceneObject* attacker = hit.sourceMob->Instance();
  const auto scene = TryGetSharedObject<LevelSceneController>();
  if (!attacker || !scene || !scene->MainCamera) return;
  const engine::Vec3 point = scene->MainCamera->WorldToScreenPoint(attacker->Position());
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  const float hw = static_cast<float>(screen.width / 2);
  const float hh = static_cast<float>(screen.height / 2);
  UIDamageIndicatorHierarchy& view = *hierarchy_;
  // Screen y grows upward here. On a 1920x1080 screen the middle is (960, 540): an attacker at
  // (1200, 700) lights the upper right image, one at (1200, 300) the lower right. A point exactly
  // on the middle falls through to damageHighlight3.
  const Ref<engine::UiImage>& quarter =
      point.y > hh ? (point.x < hw ? view.damageHighlight4 : view.damageHighlight1)
                   : (point.x > hw ? view.damageHighlight2 : view.damageHighlight3);
  if (!quarter) return;
  quarter->SetAlpha(1);
  engine::tween::Fade(*quarter, 0, 1);
}

void UIDamageIndicatorController::HandlePlayerHealth() {
  const std::shared_ptr<StatModel>& health = PlayerHealthEvent::health;
  // A null health model counts as not critical, so it ends a running pulse.
  const bool critical = health && health->FromInitialProgress() <= kCritical;
  engine::CanvasGroup* group = hierarchy_->criticalDamage.Get();
  if (!group) return;
  if (!critical) return StopCritical();
  // Health events keep coming while health is low; without this test each would stack another
  // endless tween on the group.
  if (criticalTween_) return;
  criticalTween_ = &engine::tween::Fade(*group, 1, 1)
                        .From(0.2f)
                        .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
}

}  // namespace zavudu
