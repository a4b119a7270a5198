/*
 * Drives the player's health widget from two stats, health and shields, read from the player that
 * MobsManager holds. OnInit binds at once if there is a player and otherwise waits for
 * PlayerLoadedEvent; StatsCollected later binds both stats anew. A health change goes through
 * HandleHealthChanged, which works out the damage and the critical state before the bar, the
 * damage number and the death overlay are updated. Both subscriptions live in statBindings_, which
 * BindHealth empties, so health has to be bound before shields.
 */
#include "ui/battle/hud/ui_player_health.h"

#include <string>

#include "assets/audio/audio_manager.h"
#include "assets/sprites/icons_manager.h"
#include "assets/tables/audio_tables.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/text/format.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/states/level_events.h"
#include "gameplay/stats/stat_model.h"
#include "tables/battle/mob_tables.h"
#include "tables/ids/stat_ids.h"
#include "ui/battle/hud/ui_player_shields.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {

void UIPlayerHealthHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("slider", slider);
  fields.Add("sliderEcho", sliderEcho);
  fields.Add("heartIcon", heartIcon);
  fields.Add("brokenHeart", brokenHeart);
  fields.Add("icon", icon);
  fields.Add("damageLabel", damageLabel);
  fields.Add("animateKill", animateKill);
  fields.Add("deathFader", deathFader);
  fields.Add("skullImage", skullImage);
  fields.Add("animationRect", animationRect);
  fields.Add("killedText", killedText);
  fields.Add("shieldsSlider", shieldsSlider);
  fields.Add("shields", shields);
}

UIPlayerHealthController::UIPlayerHealthController() = default;
UIPlayerHealthController::~UIPlayerHealthController() = default;

std::string UIPlayerHealthController::ElementId() const { return ZavuduUiUiElement::Health; }

// Records the resting places before a tween has moved anything: ResetKill and ShowDamage later
// return the overlay and the label to them. The base call comes first because the view's fields
// are read right after it.
bool UIPlayerHealthController::TryInitializeHierarchy(engine::SceneObject& parent) {
  if (!UIElementControllerOf::TryInitializeHierarchy(parent)) return false;
  if (hierarchy_->animationRect)
    contentInitialPosY_ = hierarchy_->animationRect->AnchoredPosition().y;
  if (hierarchy_->damageLabel) damageLabelHome_ = hierarchy_->damageLabel->Object().LocalPosition();
  return true;
}

// Clears the numbers only; the heart is redrawn by the next SetHp. lastValue_ can stay, since
// BindHealth sets it anew.
void UIPlayerHealthController::ResetValues() {
  critical_ = false;
  topDamage_ = 0;
}

void UIPlayerHealthController::OnInit() {
  ResetValues();
  mobsManager_ = TryGetSharedObject<MobsManager>();
  if (hierarchy_->damageLabel) hierarchy_->damageLabel->SetAlpha(0);
  AddDisposable(context->events.Subscribe<WeaponChangedEvent>(
      this, &UIPlayerHealthController::RefreshPortrait));
  if (hierarchy_->killedText) hierarchy_->killedText->SetText(UiText("UI_PlayerKilled"));
  // Has to exist before BindToPlayer below: the first UpdateShields draws the badge's tier through
  // it, and later changes write only the number.
  if (hierarchy_->shields)
    shieldsController_ = std::make_unique<UIPlayerShieldsController>(*hierarchy_->shields);
  if (mobsManager_ && mobsManager_->Player())
    BindToPlayer();
  else
    AddDisposable(context->events.Subscribe<PlayerLoadedEvent>(
        this, &UIPlayerHealthController::BindToPlayer));
}

void UIPlayerHealthController::OnEnable() { ResetKill(); }

void UIPlayerHealthController::Dispose() {
  // Tweens go first, or a running shake or death animation could move the label and the overlay
  // again after they are put back.
  KillTweens();
  // The view outlives the level, and the next level's widget takes the label's place from it.
  if (hierarchy_->damageLabel) hierarchy_->damageLabel->Object().SetLocalPosition(damageLabelHome_);
  ResetKill();
  ResetValues();
  // These subscriptions are kept apart from the widget's other disposables so that they can be
  // renewed during its life, hence their own disposal here.
  statBindings_.Dispose();
  UIElementControllerOf::Dispose();
}

void UIPlayerHealthController::KillTweens() {
  for (Ref<engine::Tween>* tween : {&tweener_, &echoTween_, &damageTween_, &killAnimation_})
    engine::tween::Kill(std::exchange(*tween, nullptr));
}

void UIPlayerHealthController::BindToPlayer() {
  MobController* player = mobsManager_ ? mobsManager_->Player() : nullptr;
  if (!player) return;
  // A new collection may bring other StatModel objects, so both are fetched again. The order
  // matters: BindHealth clears statBindings_, and running it second would drop the shields
  // subscription just made.
  AddDisposable(player->StatsCollected.Subscribe(this, [this] {
    BindPlayerHealth();
    BindShields();
  }));
  RefreshPortrait();
  BindPlayerHealth();
  BindShields();
}

// Leaves the present picture alone unless the view, the player's entry, its portrait and the icons
// manager are all there.
void UIPlayerHealthController::RefreshPortrait() {
  MobController* player = mobsManager_ ? mobsManager_->Player() : nullptr;
  const Ref<IconsManager> icons = TryGetSharedObject<IconsManager>();
  if (!hierarchy_->icon || !player || !player->Entry || !player->Entry->PortraitIcon || !icons)
    return;
  icons->AssignIconAndResize(player->Entry->PortraitIcon, *hierarchy_->icon);
}

// Uses mobsManager_ unchecked: it is reached through BindToPlayer, which returns early when there
// is no manager or player.
void UIPlayerHealthController::BindPlayerHealth() {
  MobController* player = mobsManager_->Player();
  BindHealth(player ? player->Health() : nullptr);
}

// Replaces the followed stat. Emptying statBindings_ also ends the following of shields until
// BindShields runs again. With null the widget follows nothing and the bar keeps its last look.
void UIPlayerHealthController::BindHealth(std::shared_ptr<StatModel> health) {
  statBindings_.Dispose();
  health_ = std::move(health);
  if (!health_) return;
  statBindings_.AddDisposable(
      health_->OnValueChanged.Subscribe(this, &UIPlayerHealthController::HandleHealthChanged));
  // The baseline for the next change, so that the gap between the old stat and the new one isn't
  // counted as damage.
  lastValue_ = health_->ValueInt();
  // A stat collected anew (a continue) must not keep the critical state of the one before.
  critical_ = health_->Value() <= static_cast<float>(topDamage_);
  SetHp(health_->FromInitialProgress(), true);
}

void UIPlayerHealthController::SetHp(float progress, bool instant) {
  // Any health left shows at least a twentieth of the bar: progress 0.01 gives 0.0595, 0.5 gives
  // 0.525 and 1 gives 1. Only zero or less empties it.
  const float bar = progress <= 0 ? 0 : 0.05f + 0.95f * progress;
  if (hierarchy_->slider) hierarchy_->slider->SetValue(bar);
  engine::tween::Kill(std::exchange(tweener_, nullptr));
  if (engine::UiImage* heart = hierarchy_->brokenHeart.Get()) {
    // Three states: dead shows the broken heart steadily, not critical hides it, and critical
    // fades it back and forth until the next SetHp kills the loop.
    if (progress <= 0 || !critical_)
      heart->SetAlpha(progress <= 0 ? 1 : 0);
    else
      tweener_ = &engine::tween::Fade(*heart, 1, 0.35f)
                      .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo)
                      .SetEase(engine::Ease::Linear);
  }
  // The echo is optional and comes last, so a view without it still gets its bar and heart.
  if (!hierarchy_->sliderEcho) return;
  engine::tween::Kill(std::exchange(echoTween_, nullptr));
  // Binding places the echo at once, as there is no loss to show. A change waits a second and then
  // slides for another, leaving the lost part visible meanwhile.
  if (instant)
    hierarchy_->sliderEcho->SetValue(bar);
  else
    echoTween_ = &engine::tween::Slide(*hierarchy_->sliderEcho, bar, 1)
                      .SetDelay(1)
                      .SetEase(engine::Ease::InQuad);
}

void UIPlayerHealthController::HandleHealthChanged(StatModel& health) {
  const int32_t value = health.ValueInt();
  const int32_t damage = lastValue_ - value;
  // The largest hit has to be updated before the critical test. From 100 to 60 the hit is 40, and
  // 60 is above it: not critical. From 60 to 35 the hit is 25, the largest stays 40, and 35 is
  // within it: critical.
  if (damage > topDamage_) topDamage_ = damage;
  lastValue_ = value;
  critical_ = health.Value() <= static_cast<float>(topDamage_);
  SetHp(health.FromInitialProgress(), false);
  // A rise (a continue, a restore) is no damage to show.
  if (damage > 0) ShowDamage(damage);
  if (value == 0) PlayKill();
}

// Shows the latest hit alone, not a sum. The label shakes for 0.4 seconds, rests for 1 and fades
// for 1, so it is gone 2.4 seconds after the last hit.
void UIPlayerHealthController::ShowDamage(int32_t damage) {
  engine::Text* label = hierarchy_->damageLabel.Get();
  if (!label) return;
  label->SetText(Format("-{0}", damage));
  label->SetAlpha(1);
  engine::tween::Kill(std::exchange(damageTween_, nullptr));
  // A shake cut short by the next hit would leave the label off its place, and the next would
  // shake it from there.
  label->Object().SetLocalPosition(damageLabelHome_);
  const engine::tween::Shake shake{
      .strength = engine::Vec3(10), .vibrato = 20, .randomness = 90, .fadeOut = true};
  // The fade eases in: the number keeps its strength through most of the second and is gone at its
  // end, where easing out took it to a faint ghost within half a second and left it there for the
  // other half.
  damageTween_ = &engine::tween::NewSequence(*this)
                      .Append(engine::tween::ShakePosition(label->Object(), 0.4f, shake))
                      .AppendInterval(1)
                      .Append(engine::tween::Fade(*label, 0, 1).SetEase(engine::Ease::InQuad));
}

// Runs after BindHealth and adds to the same list. A player without the stat gets the heart icon
// in place of the shield bar.
void UIPlayerHealthController::BindShields() {
  if (!hierarchy_->shieldsSlider) return;
  MobController* player = mobsManager_->Player();
  shields_ = player ? player->GetStat(ZavuduGameMainGameStats::Shields) : nullptr;
  if (!shields_) return ShowShields(false);
  statBindings_.AddDisposable(
      shields_->OnValueChanged.Subscribe(this, &UIPlayerHealthController::HandleShieldsChanged));
  UpdateShields(*shields_, true);
}

void UIPlayerHealthController::HandleShieldsChanged(StatModel& shields) {
  UpdateShields(shields, false);
}

void UIPlayerHealthController::UpdateShields(const StatModel& shields, bool initial) {
  const float fraction = shields.FromInitialProgress();
  if (fraction > 0) ShowShields(true);
  engine::Slider& bar = *hierarchy_->shieldsSlider;
  // On binding, the badge takes its tier, colour and number at once, the bar jumps to its value,
  // and an empty shield is hidden without animation.
  if (initial) {
    if (shieldsController_) shieldsController_->SetValueWithState(shields.ValueInt());
    bar.SetValue(fraction);
    if (fraction == 0) ShowShields(false);
    return;
  }
  // A later change touches the number only; the badge keeps the overlays and colour chosen at
  // binding.
  if (shieldsController_) shieldsController_->SetOnlyValue(shields.ValueInt());
  if (hierarchy_->shields && hierarchy_->shields->shieldsValue)
    engine::tween::PunchScale(hierarchy_->shields->shieldsValue->Object(), {1.1f, 1.4f, 1}, 0.3f,
                              10, 1);
  // Hiding waits for the slide to end, so that the bar is seen running empty before the heart
  // takes its place.
  engine::tween::Slide(bar, fraction, 0.2f).OnComplete({this, [this, fraction] {
                                                          if (fraction == 0) ShowShields(false);
                                                        }});
}

// The shield bar and the heart icon swap: one is active exactly when the other is not.
void UIPlayerHealthController::ShowShields(bool shown) {
  if (hierarchy_->shieldsSlider) hierarchy_->shieldsSlider->Object().SetActive(shown);
  if (hierarchy_->heartIcon) hierarchy_->heartIcon->Object().SetActive(!shown);
}

void UIPlayerHealthController::PlayKill() {
  if (!hierarchy_->animateKill) return;
  // The old animation is stopped before the reset, or it would go on writing over the starting
  // values that ResetKill sets.
  engine::tween::Kill(std::exchange(killAnimation_, nullptr));
  ResetKill();
  UIPlayerHealthHierarchy& view = *hierarchy_;
  // Times are in seconds from death: the panel slides to y 0 and the fader darkens from 0.5 to 1,
  // the skull lands from 1.5 to 2, and the text from 2 to 2.5.
  engine::Sequence& kill = engine::tween::NewSequence(*this);
  if (view.animationRect)
    kill.Insert(0.5,
                engine::tween::AnchoredMove(*view.animationRect, engine::tween::Axis::Y, 0, 0.5f)
                    .SetEase(engine::Ease::OutQuad));
  if (view.deathFader) kill.Insert(0.5, engine::tween::Fade(*view.deathFader, 1, 0.5f));
  for (auto [at, graphic] : {std::pair<double, engine::Graphic*>{1.5, view.skullImage.Get()},
                             std::pair<double, engine::Graphic*>{2.0, view.killedText.Get()}}) {
    if (!graphic) continue;
    kill.Insert(at, engine::tween::Fade(*graphic, 1, 0.5f));
    kill.Insert(at,
                engine::tween::Scale(graphic->Object(), 1, 0.5f).SetEase(engine::Ease::OutQuad));
  }
  // Timed with the start of the skull's entry. Without animateKill this sequence is not built, so
  // the sound isn't played either.
  kill.InsertCallback(1.5, {this, &UIPlayerHealthController::PlayDeathSound});
  killAnimation_ = &kill;
}

void UIPlayerHealthController::PlayDeathSound() {
  const auto content = context->FindContent();
  const auto settings = content ? content->GetSettings<ZavuduAudioSettingsEntry>() : nullptr;
  const Ref<AudioManager> audio = TryGetSharedObject<AudioManager>();
  if (settings && settings->PlayerDeath && audio)
    audio->PlaySound(SoundArgs(settings->PlayerDeath.Id()));
}

// Puts the overlay into the state PlayKill starts from: panel at its recorded height, fader clear,
// skull and text invisible at three times their size so that they shrink into place. Views without
// animateKill are left untouched.
void UIPlayerHealthController::ResetKill() {
  UIPlayerHealthHierarchy& view = *hierarchy_;
  if (!view.animateKill) return;
  if (view.animationRect)
    view.animationRect->SetAnchoredPosition(
        {view.animationRect->AnchoredPosition().x, contentInitialPosY_});
  for (engine::Graphic* graphic : {static_cast<engine::Graphic*>(view.skullImage.Get()),
                                   static_cast<engine::Graphic*>(view.killedText.Get())}) {
    if (!graphic) continue;
    graphic->Object().SetLocalScale(engine::Vec3(3));
    graphic->SetAlpha(0);
  }
  if (view.deathFader) view.deathFader->SetAlpha(0);
}

}  // namespace zavudu
