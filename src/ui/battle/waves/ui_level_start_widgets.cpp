#include "ui/battle/waves/ui_level_start_widgets.h"

#include <cmath>
#include <utility>

#include "core/context/context.h"
#include "core/time/engine_timer_manager.h"
#include "engine/loop/engine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/text/format.h"
#include "gameplay/aiming/aim_events.h"
#include "gameplay/heroes/marlo_level_services.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/shooting/shooting_events.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/ids/economy_ids.h"
#include "tables/ids/ui_ids.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

/// At or below this width over height the hint goes under the middle.
constexpr float kTallScreen = 0.5f;
/// The plate behind the hint, which stays dark as the hint pulses, by its name beside the hint.
constexpr std::string_view kHintPlate = "TapAimPlate";
/// How long a contract's panels stay before its battle has the view: past the caption's slide
/// across (2.9 s), and long enough to read the card's target.
constexpr float kContractPanelsSeconds = 3.5f;
/// How long the hint of a gun that the last level did not hand the player stays under enemy fire:
/// long enough to read its three lines.
constexpr float kNewWeaponHintSeconds = 3;

/// The hint's text for a sight: how the gun in hand fires. A sight that fires by itself on a
/// target, or all the while the scope is held, fires nothing on the finger's release.
const char* HintKey(const AimSightEntry* sight) {
  if (sight && sight->AutoShoot) return "UI_LevelStart_TapToAimAutoLabel";
  if (sight && sight->Continuous) return "UI_LevelStart_TapToAimContinuousLabel";
  return "UI_LevelStart_TapToAimLabel";
}

/// The gun in the player's hands, which a level's kind of weapon or a trial may have changed since
/// the last wave; none while no gun is held.
RowRef<ItemEntry> WeaponInHand(const ShootingController& shooting) {
  const Ref<MobController> player = shooting.PlayerMob();
  const RowRef<ItemEntry>* weapon =
      player ? player->Items.Find(ZavuduInventorySlots::Weapon) : nullptr;
  return weapon ? *weapon : RowRef<ItemEntry>();
}

/// The line that names the gun in the player's hands; empty while no gun is held.
std::string WeaponLine(const ShootingController& shooting) {
  const RowRef<ItemEntry> weapon = WeaponInHand(shooting);
  if (!weapon) return {};
  return Format(UiText("UI_LevelStart_WeaponInHand"), weapon->Title()) + "\n";
}

/// Puts the hint, and its plate when it has one, at `position`.
void PlaceHint(engine::SceneObject& hint, engine::Vec2 position) {
  engine::RectTransform::Of(hint).SetAnchoredPosition(position);
  engine::SceneObject* parent = hint.Parent();
  if (engine::SceneObject* plate = parent ? parent->Find(kHintPlate) : nullptr)
    engine::RectTransform::Of(*plate).SetAnchoredPosition(position);
}

}  // namespace

std::string UILevelStartWidgetsController::ElementId() const {
  return ZavuduUiUiElement::LevelStart;
}

void UILevelStartWidgetsController::OnInit() {
  const UILevelStartWidgetsHierarchy& view = *hierarchy_;
  if (view.levelStartTextLabel) view.levelStartTextLabel->SetAlpha(0);
  AddDisposable(context->events.Subscribe<EnemyShotEvent>(
      this, &UILevelStartWidgetsController::HandleEnemyShot));
  AddDisposable(context->events.Subscribe<AimSightSetEvent>(
      this, &UILevelStartWidgetsController::RefreshHint));
  // Another gun of the same kind keeps the sight, and only its name changes.
  AddDisposable(context->events.Subscribe<WeaponChangedEvent>(
      this, &UILevelStartWidgetsController::RefreshHint));
  if (!view.tapAimLabel) return;
  tapAimLabelOffset_ =
      std::abs(engine::RectTransform::Of(view.tapAimLabel->Object()).AnchoredPosition().y);
  startTextShowed_ = false;
}

void UILevelStartWidgetsController::OnEnable() {
  shown_ = true;
  RefreshHint();
  if (const Ref<engine::Text>& hint = hierarchy_->tapAimLabel) {
    const engine::ScreenSize screen = engine::Engine::Current().Screen();
    const bool tall =
        static_cast<float>(screen.width) / static_cast<float>(screen.height) <= kTallScreen;
    PlaceHint(hint->Object(), {0, tall ? -tapAimLabelOffset_ : tapAimLabelOffset_});
    engine::tween::Kill(tapAimTween_);
    hint->SetAlpha(0.8f);
    tapAimTween_ = engine::tween::Fade(*hint, 0.4f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  const auto scene = TryGetSharedObject<LevelSceneController>();
  const bool contract = scene && scene->levelArgs.type == GameStateEnum::Contract;
  if (contract) StartContractTimer();
  if (startTextShowed_ || !hierarchy_->levelStartTextLabel) return;
  hierarchy_->levelStartTextLabel->SetAlpha(0);
  if (!contract) return;
  const LevelArgs& level = scene->levelArgs;
  const char* key = level.isLastLevel()    ? "UI_ContractStart_FinalLevelLabel"
                    : level.levelIndex > 0 ? "UI_ContractStart_NextLevelLabel"
                                           : "UI_ContractStart_FirstLevelLabel";
  hierarchy_->levelStartTextLabel->SetText(UiText(key));
  PlayStartText();
  startTextShowed_ = true;
}

void UILevelStartWidgetsController::RefreshHint() {
  const Ref<engine::Text>& hint = hierarchy_->tapAimLabel;
  if (!hint) return;
  const auto shooting = TryGetSharedObject<ShootingController>();
  const std::string how = UiText(HintKey(shooting ? shooting->Sight().Get() : nullptr));
  hint->SetText(shooting ? WeaponLine(*shooting) + how : how);
  if (shooting && shown_) NoteHintedWeapon(*shooting);
}

void UILevelStartWidgetsController::NoteHintedWeapon(const ShootingController& shooting) {
  const RowRef<ItemEntry> weapon = WeaponInHand(shooting);
  const auto marlo = TryGetSharedObject<MarloDataProvider>();
  const auto timers = TryGetSharedObject<EngineTimerManager>();
  if (!weapon || !marlo || marlo->HintedWeapon == weapon.Id()) return;
  marlo->HintedWeapon = weapon.Id();
  if (!timers) return;
  if (newWeaponTimer_) newWeaponTimer_->Stop();
  // On the level's clock, as the contract's panels are.
  newWeaponTimer_ = timers->SetTimer(kNewWeaponHintSeconds)
                        ->SetTimeMode(TimeMode::ScaledTime)
                        ->Subscribe(this, &UILevelStartWidgetsController::EndNewWeaponHold);
}

void UILevelStartWidgetsController::EndNewWeaponHold() {
  newWeaponTimer_ = nullptr;
  if (std::exchange(shotWhileHeld_, false)) LeaveToTheBattle();
}

void UILevelStartWidgetsController::HandleEnemyShot() {
  if (newWeaponTimer_) {
    shotWhileHeld_ = true;
    return;
  }
  LeaveToTheBattle();
}

void UILevelStartWidgetsController::StartContractTimer() {
  StopContractTimer();
  const auto timers = TryGetSharedObject<EngineTimerManager>();
  if (!timers) return;
  // On the level's clock: a paused level keeps its panels for when it goes on.
  contractTimer_ = timers->SetTimer(kContractPanelsSeconds)
                       ->SetTimeMode(TimeMode::ScaledTime)
                       ->Subscribe(this, &UILevelStartWidgetsController::LeaveToTheBattle);
}

void UILevelStartWidgetsController::StopContractTimer() {
  if (contractTimer_) contractTimer_->Stop();
  contractTimer_ = nullptr;
}

void UILevelStartWidgetsController::LeaveToTheBattle() {
  const Ref<UIManager> ui = TryGetSharedObject<UIManager>();
  if (!ui ||
      ui->HudStateOf(HudLayer::ByBehaviourState) != static_cast<int32_t>(HudStateEnum::LevelStart))
    return;
  ui->UpdateHud(0, HudLayer::ByBehaviourState);
}

void UILevelStartWidgetsController::PlayStartText() {
  if (startTextSequence_) startTextSequence_->Kill();
  engine::Text& label = *hierarchy_->levelStartTextLabel;
  engine::SceneObject& object = label.Object();
  engine::Sequence& sequence = engine::tween::NewSequence(*this);
  sequence.AppendInterval(0.3f);
  sequence.Append(engine::tween::Fade(label, 1, 0.3f));
  sequence.Join(engine::tween::LocalMove(object, engine::tween::Axis::X, 50, 0.3f)
                    .From(700.0f)
                    .SetEase(engine::Ease::OutSine));
  sequence.Append(engine::tween::LocalMove(object, engine::tween::Axis::X, -50, 2)
                      .SetEase(engine::Ease::Linear));
  sequence.Append(engine::tween::Fade(label, 0, 0.3f));
  sequence.Join(engine::tween::LocalMove(object, engine::tween::Axis::X, -700, 0.3f)
                    .SetEase(engine::Ease::InSine));
  startTextSequence_ = sequence;
}

void UILevelStartWidgetsController::OnDisable() {
  StopContractTimer();
  if (newWeaponTimer_) newWeaponTimer_->Stop();
  newWeaponTimer_ = nullptr;
  shotWhileHeld_ = false;
  shown_ = false;
  engine::tween::Kill(tapAimTween_);
  tapAimTween_ = nullptr;
  if (startTextSequence_) startTextSequence_->Kill(true);
  startTextSequence_ = nullptr;
}

}  // namespace zavudu
