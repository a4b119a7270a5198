/*
 * Turns a mob into a shootable city target with a panel for text, bar and message. The constructor
 * sets the mob's health, creates the panel, hangs it on the mob's text anchor and attaches the
 * attract effect. After that SetState is the one place that changes what is visible and whether
 * the mob can be hit, while SetText drives the label and the bar. Panel, hierarchy and effect may
 * each be missing, and the methods then skip that part.
 */
#include "meta/city/city_target_view_controller.h"

#include <cmath>

#include "animation/effects/fx_manager.h"
#include "animation/effects/surface_object.h"
#include "assets/sprites/icons_manager.h"
#include "core/context/context.h"
#include "engine/assets/asset_source.h"
#include "engine/physics/collider.h"
#include "engine/templates/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/stats/stat_model.h"
#include "meta/city/city_settings.h"
#include "meta/city/target_hierarchy.h"
#include "tables/battle/effect_tables.h"
#include "tables/economy/money_tables.h"
#include "tables/ids/battle_ids.h"
#include "tables/ids/stat_ids.h"
#include "tables/levels/city_tables.h"
#include "ui/framework/screen_views.h"

namespace zavudu {
namespace {

/// 2 to the power 31: more than any shot takes.
constexpr float kEndlessHealth = 2147483648.0f;
constexpr float kLazyBarStep = 0.05f;
constexpr float kBarSeconds = 0.5f;
constexpr float kEmptyBar = 0.001f;

}  // namespace

CityTargetViewController::CityTargetViewController(Context& context, MobController& mob, int mode,
                                                   RowRef<MoneyEntry> money)
    : mobInstance(mob.Instance()), mob_(&mob), context_(&context) {
  settings_ = CitySettings(context);
  mob.GetStat(GameStats::Hp)->SetValue(kEndlessHealth);
  // The panel is made first and hung on the mob further down, once the mob's hierarchy has been
  // found; without a text anchor it is not attached.
  MakePanel(mode, money);
  if (mobInstance) hierarchy = mobInstance->GetComponentInChildren<TargetHierarchy>();
  if (hierarchy && hierarchy->targetGrey) {
    for (engine::Collider* collider :
         hierarchy->targetGrey->GetComponentsInChildren<engine::Collider>(
             engine::Inactive::Include)) {
      collider->Object().GetOrAddComponent<SurfaceObject>().surface = SurfaceTypeEnum::None;
    }
  }
  if (hierarchy && hierarchy->textAnchor && uiHierarchy_) {
    uiHierarchy_->Object().SetParent(hierarchy->textAnchor.Get(), engine::Keep::Local);
  }
  LoadAttractFx();
}

CityTargetViewController::~CityTargetViewController() {
  // The effect instance was taken from its controller in LoadAttractFx and is given up here.
  if (attractFx_) attractFx_->Dispose();
}

void CityTargetViewController::MakePanel(int mode, const RowRef<MoneyEntry>& money) {
  const auto panel = engine::Resources().Find<engine::Template>("ui/city/TargetPanel");
  if (!panel) return;
  uiHierarchy_ = engine::Instantiate(*panel).GetComponent<UiShootingTargetHierarchy>();
  if (!uiHierarchy_) return;
  widgetMode_ = uiHierarchy_->Get(mode);
  // A mode without a widget hides the bar as well.
  if (uiHierarchy_->slider) uiHierarchy_->slider->Object().SetActive(widgetMode_ != nullptr);
  SetSlider(0);
  if (money && widgetMode_ && widgetMode_->icon) {
    context_->GetSharedObject<IconsManager>()->AssignIcon(money->Icon, *widgetMode_->icon);
  }
}

void CityTargetViewController::LoadAttractFx() {
  if (!settings_ || !hierarchy || !hierarchy->target) return;
  FXController* fx = context_->GetSharedObject<FXManager>()->TryGetFX(settings_->AttractFx.Id());
  if (!fx) return;
  FXInstance& instance = fx->GetInstance();
  // Stored before the object is tested, so the destructor disposes of the instance even when it
  // has no object.
  attractFx_ = &instance;
  engine::SceneObject* object = instance.Object();
  if (!object) return;
  object->SetParent(hierarchy->target.Get(), engine::Keep::Local);
  object->SetLocalPosition(engine::Vec3(0));
  object->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  object->SetActive(currentState == ActivatorState::Attracting);
}

bool CityTargetViewController::SetState(ActivatorState state, bool lazy) {
  const bool visible = state != ActivatorState::Hidden;
  // A lazy call with an unchanged state does nothing, which lets the owner call this on each
  // update; a call that is not lazy applies the state again.
  if (lazy && state == currentState) return visible;
  const ActivatorState previous = currentState;
  currentState = state;
  // Switched off for each new state and on again only for Attracting, so no other state has to
  // clear it.
  ToggleFx(false);
  if (mob_)
    mob_->Interactable = state == ActivatorState::Active || state == ActivatorState::Attracting;
  switch (state) {
    case ActivatorState::Hidden:
      if (mob_) mob_->Stop();
      break;
    case ActivatorState::Active: Toggle(true); break;
    case ActivatorState::Inactive: Toggle(false); break;
    case ActivatorState::Attracting:
      Toggle(true);
      ToggleFx(true);
      break;
    case ActivatorState::Undefined: break;
  }
  if (mobInstance && visible != mobInstance->ActiveSelf()) {
    // The effect plays when the target vanishes and when it comes back, but not for the first
    // state it is given. It runs before the mob's object is switched.
    if (previous != ActivatorState::Undefined && settings_ && hierarchy && hierarchy->target) {
      PlayFx(settings_->TargetHideFx.Entry(), hierarchy->target.Get());
    }
    mobInstance->SetActive(visible);
  }
  // Comes after the object has been activated; Hidden has already stopped the mob above.
  if (visible && mob_) mob_->Start();
  return visible;
}

void CityTargetViewController::SetText(const std::string& text, float progress, bool lazy,
                                       bool animate) {
  const auto label = widgetMode_ && uiHierarchy_ ? widgetMode_->text : nullptr;
  if (label && (!lazy || label->GetText() != text)) label->SetText(text);
  // Compares with the bar's present fill, which may be midway through a tween. From 0.40, a target
  // of 0.44 is ignored and 0.46 moves the bar. The label has been updated by then either way.
  if (lazy && std::abs(Slider() - progress) <= kLazyBarStep) return;
  // The old tween is ended first, or it would go on writing over the new value.
  if (sliderTween_) engine::tween::Kill(sliderTween_);
  if (!animate || !uiHierarchy_ || !uiHierarchy_->slider) return SetSlider(progress);
  sliderTween_ = &engine::tween::Fill(*uiHierarchy_->slider, progress, kBarSeconds)
                      .OnComplete({this, &CityTargetViewController::TryPlayResetFxMaybe});
}

void CityTargetViewController::TryPlayResetFxMaybe() {
  if (!enableZeroFx || Slider() >= kEmptyBar || !settings_ || !hierarchy) return;
  PlayFx(settings_->LevelUpBarFx.Entry(), hierarchy->textAnchor.Get());
}

void CityTargetViewController::SetMessage(bool active) {
  if (uiHierarchy_ && uiHierarchy_->message) uiHierarchy_->message->Object().SetActive(active);
}

void CityTargetViewController::SetMessageText(const std::string& text) {
  if (uiHierarchy_ && uiHierarchy_->message) uiHierarchy_->message->SetText(text);
}

// Gives the text only while the message is really on screen in the hierarchy: an inactive parent
// also makes it empty. Text, by contrast, returns the label whether it is shown or not.
std::string CityTargetViewController::Message() const {
  if (!uiHierarchy_ || !uiHierarchy_->message) return {};
  const engine::Text& message = *uiHierarchy_->message;
  return message.Object().ActiveInHierarchy() ? message.GetText() : std::string();
}

// The coloured and the grey target are opposites, so at most one of them is active after this
// call.
void CityTargetViewController::Toggle(bool active) {
  if (!hierarchy) return;
  if (hierarchy->target) hierarchy->target->SetActive(active);
  if (hierarchy->targetGrey) hierarchy->targetGrey->SetActive(!active);
}

void CityTargetViewController::ToggleFx(bool active) {
  if (attractFx_ && attractFx_->Object()) attractFx_->Object()->SetActive(active);
}

void CityTargetViewController::PlayFx(const RowRef<EffectsEntry>& effect,
                                      engine::SceneObject* at) const {
  if (!effect || !at) return;
  if (FXController* fx = context_->GetSharedObject<FXManager>()->TryGetFX(effect)) {
    fx->PlayParticle(*at);
  }
}

std::string CityTargetViewController::Text() const {
  return widgetMode_ && uiHierarchy_ && widgetMode_->text ? widgetMode_->text->GetText() : "";
}

float CityTargetViewController::Slider() const {
  return uiHierarchy_ && uiHierarchy_->slider ? uiHierarchy_->slider->FillAmount() : 0;
}

void CityTargetViewController::SetSlider(float value) {
  if (uiHierarchy_ && uiHierarchy_->slider) uiHierarchy_->slider->SetFillAmount(value);
}

}  // namespace zavudu
