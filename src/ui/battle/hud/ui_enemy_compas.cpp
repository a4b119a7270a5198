/*
 * Keeps a ring of arrows around the screen's centre that turn toward chosen enemies. OnInit builds
 * a pool from the template, OnEnable takes one arrow for each enemy that Points accepts, and
 * OnDisable hands them all back. Step runs each frame once playerDetected_ is set: it drops
 * finished entries from arrows_, lets StepArrow turn and fade the rest, and counts down to the
 * flicker. HandleMobDamaged either pulses the attacker's arrow or restarts that countdown. Enemies
 * that appear after OnEnable get no arrow until the next showing.
 */
#include "ui/battle/hud/ui_enemy_compas.h"

#include <cmath>

#include "content/store/content.h"
#include "core/context/context.h"
#include "core/log/log.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/render/camera.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/mobs_utils.h"
#include "gameplay/mobs/player_detected_by_enemies.h"
#include "gameplay/scene/level_scene_controller.h"
#include "tables/battle/mob_tables.h"
#include "tables/settings/tuning_tables.h"
#include "ui/framework/elements/ui_main_hierarchy.h"
#include "ui/framework/ui_names.h"

namespace zavudu {
namespace {

constexpr int32_t kArrowsInAdvance = 4;
// In canvas units; OnInit multiplies it by the canvas scale before it is compared with distances
// in pixels.
constexpr float kRadius = 340;
constexpr float kFade = 0.5f;

/// Degrees from the screen's up to `d`, counter-clockwise; 0 for a point on the centre.
float AngleFromUp(engine::Vec2 d) {
  // A point on the centre has no direction, so the arrow is simply left pointing up.
  if (std::hypot(d.x, d.y) < 1e-15f) return 0;
  // Negating x makes the angle grow counter-clockwise from up: (0, 1) gives 0, (-1, 0) on the left
  // gives 90, and (1, 0) on the right gives -90.
  return std::atan2(-d.x, d.y) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

void UIEnemyCompasArrowHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("arrow", arrow);
  fields.Add("group", group);
}

void UIEnemyCompasHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("arrowTemplate", arrowTemplate);
  fields.Add("flickeringColor", flickeringColor);
}

UIEnemyCompasController::UIEnemyCompasController() = default;
UIEnemyCompasController::~UIEnemyCompasController() = default;

std::string UIEnemyCompasController::ElementId() const { return ZavuduUiUiElement::EnemyCompas; }

Ref<UIEnemyCompasArrowHierarchy> UIEnemyCompasController::ArrowOf(const MobController& mob) const {
  for (const auto& [owner, arrow] : arrows_)
    if (owner.Get() == &mob) return arrow;
  return nullptr;
}

void UIEnemyCompasController::OnSetContext() {
  arrows_.clear();
  // Detection lasts for the whole context: hiding the compass does not clear it, so a later
  // showing in the same context moves its arrows from the first update.
  playerDetected_ = false;
  AddDisposable(context->events.Subscribe<PlayerDetectedByEnemies>(
      this, &UIEnemyCompasController::HandlePlayerDetected));
}

void UIEnemyCompasController::HandlePlayerDetected() {
  playerDetected_ = true;
  // A hidden compass only remembers the flag; a visible one reacts at once instead of waiting for
  // the next update.
  if (IsActive()) Step();
}

void UIEnemyCompasController::OnInit() {
  mobsManager_ = GetSharedObject<MobsManager>();
  scene_ = TryGetSharedObject<LevelSceneController>();
  canvasHolder_ = TryGetSharedObject<CanvasHolder>();
  if (UIEnemyCompasArrowHierarchy* source = hierarchy_->arrowTemplate.Get()) {
    source->SetActive(false);
    // Read from the template, which is never tinted itself, so that OnEnable can restore the plain
    // colour on reused arrows.
    if (source->arrow) arrowColor_ = source->arrow->GetColor();
    arrowPool_ = std::make_unique<SceneObjectPool<UIEnemyCompasArrowHierarchy>>(
        kArrowsInAdvance, *source, source->Object().Parent());
    arrowPool_->CreateObjects();
  } else {
    Log::Error("The enemy compass has no \"arrowTemplate\": it shows no arrows");
  }
  const auto content = context->FindContent();
  const auto settings = content ? content->GetSettings<ZavuduShootingSettingsEntry>() : nullptr;
  // Without settings the delay is 0, which turns flickering off: OnEnable then builds no sequence
  // and Step leaves before the timer.
  flickeringDelay_ = settings ? settings->CompassFlickeringDelay : 0;
  timerToFlickering_ = flickeringDelay_;
  // The game's canvas, or else the one this compass is drawn on.
  const engine::Canvas* canvas = canvasHolder_ && canvasHolder_->canvas
                                     ? canvasHolder_->canvas.Get()
                                     : engine::Canvas::Of(hierarchy_->Object());
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  // With a canvas scale of 2 the radius becomes 680 pixels, so the inner circle covers the same
  // part of the interface at each scale.
  insideRadius_ = scale * kRadius;
}

void UIEnemyCompasController::OnEnable() {
  arrows_.clear();
  engine::tween::Kill(std::exchange(flickeringTween_, nullptr));
  // No pool means there was no template. Nothing below runs then, not even the damage
  // subscription, and arrows_ stays empty.
  if (!arrowPool_) return;
  // Made anew for each showing, because it holds tints of the arrows taken for this showing.
  if (flickeringDelay_ > 0) flickeringTween_ = &engine::tween::NewSequence(*this);
  for (const auto& mob : mobsManager_->EnemyMobs()) {
    // A level's targets get an arrow while they can be shot; a town's signs keep theirs, faded
    // while closed, so that one that opens later shows the way to it.
    if (mob->IsDead() || !mob->Entry || !Points(*mob) || (!targets_ && !mob->Interactable))
      continue;
    UIEnemyCompasArrowHierarchy& arrow = arrowPool_->GetObject();
    arrow.Object().SetLocalScale(engine::Vec3(1));
    const float size = MobsUtils::IsUniqueMob(*mob->Entry) ? 1.25f : 1;
    if (arrow.arrow) {
      arrow.arrow->Object().SetLocalScale(engine::Vec3(size));
      // The flicker that ended with the last showing left its colour behind.
      arrow.arrow->SetColor(arrowColor_);
    }
    // Starts at exactly 0, the value StepArrow looks for before it fades an arrow in.
    if (arrow.group) arrow.group->SetAlpha(0);
    arrows_.emplace_back(*mob, arrow);
    if (flickeringTween_ && arrow.arrow)
      flickeringTween_->Insert(0,
                               engine::tween::Tint(*arrow.arrow, hierarchy_->flickeringColor, 0.4f)
                                   .SetLoops(2147483647, engine::LoopType::Yoyo));
  }
  // Held still until Step finds that the timer has run out.
  if (flickeringTween_) flickeringTween_->Pause();
  damaged_ = context->events.Subscribe<MobWasDamagedEvent>(
      this, &UIEnemyCompasController::HandleMobDamaged);
}

bool UIEnemyCompasController::Points(const MobController& mob) const {
  return targets_ ? targets_(mob) : MobsUtils::IsLevelTarget(*mob.Entry);
}

void UIEnemyCompasController::OnUpdate() {
  if (playerDetected_) Step();
}

void UIEnemyCompasController::Step() {
  // A dead mob's arrow fades once and leaves the map.
  std::erase_if(arrows_, [this](const Arrow& entry) {
    if (!entry.second) return true;
    if (!entry.first) {
      ReturnToPool(*entry.second);
      return true;
    }
    return !StepArrow(*entry.first, *entry.second);
  });
  // The timer is tested before it is lowered, so the flicker starts on the first step after it has
  // reached 0. It then goes on below 0 until HandleMobDamaged sets it back to the full delay.
  if (flickeringDelay_ <= 0) return;
  if (timerToFlickering_ <= 0 && flickeringTween_ && !flickeringTween_->IsPlaying())
    flickeringTween_->Play();
  timerToFlickering_ -= engine::time::Delta();
}

bool UIEnemyCompasController::StepArrow(MobController& mob, UIEnemyCompasArrowHierarchy& arrow) {
  // An arrow whose mob is still loading keeps its place in the list, untouched.
  if (!mob.IsMobLoaded) return true;
  if (mob.IsDead()) {
    if (!arrow.group) {
      ReturnToPool(arrow);
      return false;
    }
    // Returning false takes the entry out of arrows_ at once, so this fade is started a single
    // time; the view goes back to the pool only when the fade completes. The callback holds a Ref
    // and tests it, as the view may be gone by then.
    engine::tween::Fade(*arrow.group, 0, kFade)
        .OnComplete({this, [this, view = Ref<UIEnemyCompasArrowHierarchy>(arrow)] {
                       if (view) ReturnToPool(*view);
                     }});
    return false;
  }
  engine::SceneObject* body = mob.Instance();
  if (!body || !scene_ || !scene_->MainCamera) return true;
  const engine::Vec3 point = scene_->MainCamera->WorldToScreenPoint(body->Position());
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  const engine::Vec2 d{point.x - static_cast<float>(screen.width / 2),
                       point.y - static_cast<float>(screen.height / 2)};
  arrow.Object().SetLocalEuler({0, 0, AngleFromUp(d)});
  if (!arrow.group) return true;
  // A town's sign closes while it cannot be shot, and opens again.
  const bool faded = std::hypot(d.x, d.y) < insideRadius_ || !mob.Interactable;
  // Fades start only from the two ends. At an alpha of 0.2, between 0 and arrowsAlpha_ (0.4),
  // neither test holds, so a fade under way runs to its end before the opposite one can begin.
  if (faded && arrow.group->Alpha() >= arrowsAlpha_) engine::tween::Fade(*arrow.group, 0, kFade);
  if (!faded && arrow.group->Alpha() == 0) engine::tween::Fade(*arrow.group, arrowsAlpha_, kFade);
  return true;
}

void UIEnemyCompasController::HandleMobDamaged() {
  const DamageArgs& hit = MobWasDamagedEvent::args;
  if (hit.targetMob && hit.targetMob->IsHero()) {
    const Ref<UIEnemyCompasArrowHierarchy> arrow =
        hit.sourceMob ? ArrowOf(*hit.sourceMob) : nullptr;
    if (!arrow) return;
    if (arrow->group)
      engine::tween::Fade(*arrow->group, 1, 0.15f)
          .From(arrowsAlpha_)
          .SetLoops(4, engine::LoopType::Yoyo);
    engine::tween::Scale(arrow->Object(), 1.05f, 0.15f)
        .From(1.0f)
        .SetLoops(4, engine::LoopType::Yoyo);
    return;
  }
  // Reached when the target is not the hero: the flicker goes back to its start and the wait
  // begins again.
  if (flickeringTween_) flickeringTween_->Rewind();
  timerToFlickering_ = flickeringDelay_;
}

void UIEnemyCompasController::ReturnToPool(UIEnemyCompasArrowHierarchy& arrow) {
  arrowPool_->ReturnObject(arrow);
}

void UIEnemyCompasController::OnDisable() {
  // The pool takes its arrows back before the list that refers to them is emptied.
  if (arrowPool_) arrowPool_->FreeObjects();
  arrows_.clear();
  if (flickeringTween_) flickeringTween_->Kill(true);
  flickeringTween_ = nullptr;
  damaged_.Dispose();
}

}  // namespace zavudu
