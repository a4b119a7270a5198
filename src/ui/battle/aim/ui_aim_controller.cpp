#include "ui/battle/aim/ui_aim_controller.h"

#include <algorithm>

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "core/input/input_manager.h"
#include "core/input/input_model.h"
#include "core/time/engine_events.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "gameplay/aiming/aim_events.h"
#include "gameplay/aiming/auto_aiming.h"
#include "gameplay/aiming/auto_raycaster.h"
#include "gameplay/aiming/camera_input_movement.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/outcome/win_lose_status_tracker.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/shooting/shooting_events.h"
#include "gameplay/states/level_events.h"
#include "tables/battle/aim_sight_tables.h"
#include "ui/battle/aim/interactive_sprite.h"
#include "ui/battle/hud/boss_leaving_text.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/actions/back_key.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"

namespace zavudu {
namespace {

// The lens of the scope's mask, as its picture draws it: a circle in the middle whose radius is
// 0.13 of the picture's width, clear out to 0.88 of that radius and wholly dark from 0.96 of it.
constexpr float kLensRadius = 0.13f;
constexpr float kLensClear = 0.88f;
constexpr float kLensShut = 0.96f;
/// Half the side of the square about the aim point that the hit numbers keep off, in radii of the
/// lens: a number of the last hit gives way to the next target as the player turns to it.
constexpr float kAimPointClear = 0.3f;

}  // namespace

void UIAimHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("darker", darker);
  fields.Add("aimCancelButton", aimCancelButton);
  fields.Add("bossLeaving", bossLeaving);
}

UIAimController::UIAimController(UIAimHierarchy& hierarchy)
    : UIAimBaseController(hierarchy.Object(), ZavuduUiUiElement::AimView), hierarchy_(hierarchy) {
  container = hierarchy.Object();
  // The view outlives the level, so the last level's sight may have left the surround on: each
  // level's overlay starts with it off, as the template has it, until a sight asks for it.
  if (hierarchy.darker) {
    hierarchy.darker->Object().SetActive(false);
    authoredScale_ = hierarchy.darker->Object().LocalScale();
  }
}

UIAimController::~UIAimController() {
  sightSet_.Dispose();
  shot_.Dispose();
  playerLoaded_.Dispose();
  statsCollected_.Dispose();
  lifted_.Dispose();
  moved_.Dispose();
  zoomingOut_.Dispose();
}

void UIAimController::OnSetContext() {
  UIAimBaseController::OnSetContext();
  // One subscription each for the element's life: each sight disposes what the previous one added.
  sightSet_ =
      context->events.Subscribe<AimSightSetEvent>(this, &UIAimController::FollowShootingSight);
  shot_ = context->events.Subscribe<PlayerShotEvent>(this, &UIAimController::Shoot);
  playerLoaded_ =
      context->events.Subscribe<PlayerLoadedEvent>(this, &UIAimController::FollowPlayerStats);
  if (const auto input = TryGetSharedObject<InputManager>()) {
    lifted_ = input->PointerUp.Subscribe(this, &UIAimController::CancelOnLiftOverButton);
    moved_ = input->Updated.Subscribe(this, &UIAimController::HoldTurnOverButton);
  }
  FollowShootingSight();
}

void UIAimController::FollowPlayerStats() {
  // The player's stats are made anew as his view loads, and again for each item he takes during
  // the level, a weapon of the same kind too: the ammo display counts the latest.
  statsCollected_.Dispose();
  const auto holder = TryGetSharedObject<PlayerMobHolder>();
  if (holder && holder->Mob)
    statsCollected_ = holder->Mob->StatsCollected.Subscribe(this, [this] {
      if (entry_) HandOnAll();
    });
  if (entry_) HandOnAll();
}

void UIAimController::FollowShootingSight() {
  if (heldSight_) return HandOnAll();
  const auto shooting = TryGetSharedObject<ShootingController>();
  if (shooting && shooting->Sight()) SetAimMode(shooting->Sight());
}

void UIAimController::HoldSight(const RowRef<AimSightEntry>& sight) {
  heldSight_ = sight;
  if (sight && sight != entry_) SetAimMode(sight);
}

void UIAimController::SetAimMode(const RowRef<AimSightEntry>& sight) {
  Clear();
  UIAimBaseController::SetAimMode(sight);
  // The dispose hook of the base step gave the screens their world back; a scope that is up keeps
  // it away.
  if (IsActive()) RaiseOverScreens(true);
  HandOnAll();
  autoRaycaster_ = GetSharedObject<AutoRaycaster>();
  autoRaycaster_->autoShootDelay = sight->AutoShootDelay;
  autoRaycaster_->autoShoot = static_cast<bool>(sight->AutoShoot);
  if (GetAutoAimSpeed(*sight) > 0) autoAiming_ = context->shared.Add<AutoAiming>();
}

void UIAimController::HandOnAll() {
  for (const char* id :
       {ZavuduUiUiElement::AimCross, ZavuduUiUiElement::AimButton, ZavuduUiUiElement::Bullets})
    HandOn(id);
}

void UIAimController::HandOn(const char* elementId) {
  const auto manager = TryGetSharedObject<UIManager>();
  const auto element = manager ? manager->TryGetElement<UIAimBaseController>(elementId) : nullptr;
  // Only the base step: the hand-on is this overlay's own.
  if (element) element->UIAimBaseController::SetAimMode(entry_);
}

float UIAimController::GetAutoAimSpeed(const AimSightEntry& sight) {
  if (sight.AutoAimSpeed > 0) return sight.AutoAimSpeed;
  for (const RowRef<InteractiveSpriteEntry>& sprite : sight.InteractiveSprite) {
    if (!sprite) continue;
    for (const RowRef<SpriteReactionEntry>& reaction : sprite->SpriteReaction)
      if (reaction && reaction->Trigger == Trigger::AUTO_AIM && reaction->Duration > 0)
        return reaction->Duration;
  }
  return 0;
}

void UIAimController::OnSetAimMode() {
  const auto actionsBus = GetSharedObject<ActionsBusController>();
  shootingController_ = TryGetSharedObject<ShootingController>();
  // Owned by the element, so that the next sight replaces the handler instead of adding another.
  if (hierarchy_->aimCancelButton)
    cancel_ = AddDisposable(actionsBus->Register(ZavuduUiUiElement::AimCloseButton,
                                                 *hierarchy_->aimCancelButton,
                                                 {this, [this] { AimCancelClickHandler(); }}));
  if (entry_->DarkBackground && hierarchy_->darker) {
    hierarchy_->darker->Object().SetActive(true);
    if (entry_->Mask) ApplyMask();
  }
  AddSprites();
}

void UIAimController::ApplyMask() {
  engine::UiImage& darker = *hierarchy_->darker;
  backup_ = darker.GetSprite();
  if (iconsManager_)
    iconsManager_->AssignIcon(entry_->Mask, darker, {this, &UIAimController::HandleMask});
}

void UIAimController::HandleMask() {
  if (!hierarchy_->darker) return;
  // The engine smooths every mipmapped texture, so the mask needs no filter of its own.
  hierarchy_->darker->SetNativeSize();
  FitMask();
}

void UIAimController::FitMask() {
  // The authored scale fits the view to an upright phone's width. A wider screen's canvas keeps
  // its height instead, so the view grows with the shorter side and takes the same share of it.
  const engine::Canvas* canvas = engine::Canvas::Of(hierarchy_->Object());
  if (!canvas) return;
  const engine::Vec2 size = engine::RectTransform::Of(hierarchy_->Object()).Size();
  const float grow = std::max(1.0f, std::min(size.x, size.y) / canvas->ReferenceResolution().x);
  hierarchy_->darker->Object().SetLocalScale(authoredScale_ * grow);
  FollowLens();
}

void UIAimController::FollowLens() {
  std::optional<engine::ScreenOpening> opening;
  std::vector<engine::Rect> keepClear;
  // At the end the view may be gone before its controller.
  const UIAimHierarchy* view = hierarchy_.Get();
  const engine::UiImage* darker = view ? view->darker.Get() : nullptr;
  if (raised_ && backup_ && darker && darker->Object().ActiveInHierarchy()) {
    const engine::Rect rect = engine::RectTransform::Of(darker->Object()).WorldRect();
    const float radius = kLensRadius * rect.width;
    opening = engine::ScreenOpening{rect.Center(), radius * kLensClear, radius * kLensShut};
    const float half = radius * kAimPointClear;
    keepClear.push_back({rect.Center().x - half, rect.Center().y - half, 2 * half, 2 * half});
    // The hit numbers make way for the boss's warning.
    if (view->bossLeaving && view->bossLeaving->ActiveInHierarchy())
      keepClear.push_back(engine::RectTransform::Of(*view->bossLeaving).WorldRect());
  }
  engine::Ui& ui = engine::Get<engine::Ui>();
  ui.SetOverScreenOpening(opening);
  ui.SetOverScreenKeepClear(std::move(keepClear));
}

void UIAimController::AddSprites() {
  std::vector<RowRef<InteractiveSpriteEntry>> rows(entry_->InteractiveSprite.begin(),
                                                   entry_->InteractiveSprite.end());
  std::erase(rows, nullptr);
  std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
  for (const RowRef<InteractiveSpriteEntry>& row : rows)
    for (int32_t copy = 0; copy < std::max(1, row->RepeatCount); ++copy) AddSprite(*row, copy);
}

void UIAimController::AddSprite(const InteractiveSpriteEntry& row, int32_t copyIndex) {
  auto sprite = std::make_unique<InteractiveSprite>(*context, *container, row, copyIndex);
  if (sprite->hasAutoAim) autoAimPointSprite_ = sprite.get();
  AddDisposable(*sprite);
  sprites_.push_back(std::move(sprite));
}

void UIAimController::Shoot() {
  for (const auto& sprite : sprites_) sprite->Fix();
}

engine::Vec2 UIAimController::AutoAimPoint() const {
  // A sprite that follows the target without the auto-aiming service aims at the centre.
  if (!autoAimPointSprite_ || !autoAiming_) return {0, 0};
  const engine::Vec3 local = autoAimPointSprite_->image().Object().LocalPosition();
  return engine::Vec2(local.x, local.y) * autoAiming_->scale;
}

void UIAimController::OnEnable() {
  for (const auto& sprite : sprites_) sprite->Reset(true);
  RaiseOverScreens(true);
}

void UIAimController::OnDisable() {
  for (const auto& sprite : sprites_) sprite->Reset(false);
  RaiseOverScreens(false);
}

void UIAimController::RaiseOverScreens(bool raised) {
  // The hit numbers read over the scope's images while it is up, and under the screens after it.
  // The world's own panels, such as a city target's bar, would fill the zoomed view: they wait.
  // The surround hides all of the world but its lens, so the numbers keep whole inside that.
  raised_ = raised;
  engine::Get<engine::Ui>().SetTextsOverScreen(raised);
  ShowWorldPanelsOnceOut();
  FollowLens();
}

void UIAimController::ShowWorldPanelsOnceOut() {
  // The zoom follows the aim on the frame after the aim drops, however short its way out.
  const bool zoomed = aimingController_ && aimingController_->Progress() > 0;
  const bool waiting = raised_ || zoomed;
  engine::Get<engine::Ui>().SetWorldCanvasesShown(!waiting);
  if (!waiting || raised_) return zoomingOut_.Dispose();
  if (!zoomingOut_ && context)
    zoomingOut_ = context->events.Subscribe<EngineUpdateEvent>(
        this, &UIAimController::ShowWorldPanelsOnceOut);
}

float UIAimController::Charge() const {
  if (!shootingController_) return 0;
  const GunModel& gun = shootingController_->Gun();
  return gun.IsReloading() || !gun.HasAmmo() ? 0 : gun.FireRateProgress();
}

void UIAimController::OnUpdate() {
  ShowBossWarning();
  FollowLens();
  // Nothing to drive before the first sight.
  if (!entry_) return;
  LeaveOnBackKey();
  const float raycast = autoRaycaster_ && autoRaycaster_->Success ? 1.0f : 0.0f;
  const float charge = Charge();
  const float zoom = aimingController_ ? aimingController_->Progress() : 0;
  for (const auto& sprite : sprites_) sprite->TryReact(raycast, charge, zoom);
  if (autoAiming_) {
    const engine::Vec2 target = autoAiming_->targetScreenPosition;
    for (const auto& sprite : sprites_)
      sprite->TryReact(Trigger::AUTO_AIM, engine::Vec3(target.x, target.y, 0));
    autoAiming_->aimPoint = AutoAimPoint();
  }
}

void UIAimController::OnDispose() {
  // Both flags are the engine's: a level that ends with the scope up, or zooming out, must not
  // leave them to the next.
  RaiseOverScreens(false);
  zoomingOut_.Dispose();
  engine::Get<engine::Ui>().SetWorldCanvasesShown(true);
  Clear();
}

void UIAimController::Clear() {
  autoAimPointSprite_ = nullptr;
  if (autoAiming_) autoAiming_->aimPoint = {0, 0};
  autoAiming_ = nullptr;
  for (const auto& sprite : sprites_) sprite->Dispose();
  sprites_.clear();
  if (!backup_) return;
  if (hierarchy_->darker) {
    hierarchy_->darker->SetSprite(*backup_);
    hierarchy_->darker->SetNativeSize();
    hierarchy_->darker->Object().SetLocalScale(authoredScale_);
  }
  backup_.reset();
  FollowLens();
}

void UIAimController::ShowBossWarning() {
  const Ref<engine::SceneObject>& warning = hierarchy_->bossLeaving;
  if (!warning) return;
  if (!winLoseStatusTracker_) winLoseStatusTracker_ = TryGetSharedObject<WinLoseStatusTracker>();
  const std::optional<float> setsOffIn =
      winLoseStatusTracker_ ? winLoseStatusTracker_->BossSetsOffIn() : std::nullopt;
  if (setsOffIn) SetBossLeavingText(*warning, *setsOffIn);
  const bool shown = setsOffIn.has_value();
  if (warning->ActiveSelf() == shown) return;
  warning->SetActive(shown);
  // Over the sight's own images, which each sight adds after it.
  if (shown) warning->SetAsLastSibling();
}

void UIAimController::LeaveOnBackKey() {
  // The back key leaves the scope; out of the scope the press is left to the screens behind.
  // A shot holds the scope up a moment, which a release cannot end: a press then is kept for the
  // end of the hold, so that the key is never lost in the scope. A finger that let go ends the
  // scope with the hold by itself: the kept press then goes on to the screens behind (the pause),
  // so that it still takes a step of its own.
  const bool aiming = aimingController_ && aimingController_->IsAiming();
  if (!aiming) leaveAfterLock_ = false;
  if (aiming && BackKey::Take()) leaveAfterLock_ = true;
  if (!leaveAfterLock_ || aimingController_->lockAimDuration > 0) return;
  leaveAfterLock_ = false;
  if (!aimingController_->FingerState()) BackKey::Pass();
  AimCancelClickHandler();
}

void UIAimController::AimCancelClickHandler() {
  if (aimingController_) aimingController_->SetUserAiming(false);
}

bool UIAimController::SlidOntoCancel(const InputInstance& touch) const {
  const engine::Button* button = hierarchy_ ? hierarchy_->aimCancelButton.Get() : nullptr;
  if (!cancel_ || !button || !button->IsUsable()) return false;
  if (!aimingController_ || !aimingController_->IsAiming()) return false;
  return engine::ControlAt(touch.CurrentPosition) == button &&
         engine::ControlAt(touch.StartPressPosition) != button;
}

void UIAimController::HoldTurnOverButton() {
  const auto movement = TryGetSharedObject<CameraInputMovementComponent>();
  const auto input = TryGetSharedObject<InputModel>();
  const InputInstance* touch = input ? input->GetPressedTouch() : nullptr;
  const bool over = touch && SlidOntoCancel(*touch);
  if (movement) movement->HoldTurn(over);
  ShowCancelPressed(over);
}

void UIAimController::ShowCancelPressed(bool over) {
  engine::Button* button = hierarchy_ ? hierarchy_->aimCancelButton.Get() : nullptr;
  if (!button || over == cancelShownPressed_) return;
  cancelShownPressed_ = over;
  button->ShowPressed(over);
}

void UIAimController::CancelOnLiftOverButton(InputEventBroadcaster&, const InputEventArgs& args) {
  if (!args.touch || !SlidOntoCancel(*args.touch)) return;
  if (!GetSharedObject<ActionsBusController>()->CheckEnabled(*cancel_)) return;
  // The slide there was no aim: the view goes back to where the finger rested before it.
  if (const auto movement = TryGetSharedObject<CameraInputMovementComponent>())
    movement->ReturnToRest();
  cancel_->TryInvoke();
}

}  // namespace zavudu
