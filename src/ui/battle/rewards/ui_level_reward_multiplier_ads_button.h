#pragma once

#include <vector>

#include "core/context/disposable_list.h"
#include "core/events/event.h"
#include "model/money/money_batch.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "ui/battle/rewards/level_reward_modifier.h"
#include "ui/framework/views.h"

namespace engine {
class Tween;
class UiImage;
}  // namespace engine

namespace zavudu {

class Context;

/// One background of the ad button, shown for the offers whose bits `multiplierType` holds.
struct MultiplierBackgroundType {
  void Fields(engine::FieldList& fields) {
    fields.Add("multiplierType", multiplierType);
    fields.Add("background", background);
  }
  void SetActive(bool active) const;

  /// `ShowAfterLevel` flags.
  int32_t multiplierType = 0;
  Ref<engine::UiImage> background;
};

/// A tickets ad button with the multiplier and the reward's icon.
struct UILevelRewardMultiplierAdsButtonHierarchy final : TicketsRewardedButtonHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> multiplierLabel;
  Ref<engine::SceneObject> multiplierObject;
  Ref<engine::UiImage> icon;
  std::vector<MultiplierBackgroundType> multiplierBackgrounds;
};

/// The ad button of a claim block (placement "level_reward_multiply"): a tickets rewarded button,
/// with the booster wheel when its view has one. A press locks it; an ad closed without its reward
/// unlocks it again. A locked button looks it: it stays dimmed, whatever the ads' loading does.
class UILevelRewardMultiplierAdsButton final : public DisposableList {
 public:
  UILevelRewardMultiplierAdsButton(UILevelRewardMultiplierAdsButtonHierarchy& view,
                                   Context& context, Action onRewarded);

  /// Sets the labels, the icon and `Reward` for an offer.
  void SetModifier(const Modifier& modifier, const MoneyBatch& rewards);
  /// To alpha 1 or 0 over `seconds`, shown or hidden at the end; 0 is at once.
  void Fade(bool visible, float seconds);
  void SetLocked(bool locked);
  /// The ad's delay and the wheel over the reward's last currency; none hides the wheel.
  void SetupBooster(RowRef<AdBoostersEntry> booster, const MoneyBatch& reward);
  /// The booster wheel's multiplier; 1 without a wheel.
  int32_t TryGetBoostModifier() const;
  /// Where the reward's icons start their flight: the icon's world position.
  engine::Vec2 IconPosition() const;

  /// The fixed kinds' extra; empty for the multipliers.
  MoneyValue Reward;
  /// Runs once an ad was asked for; not for a ticket, which rewards at once.
  Event<> Clicked;

 private:
  void ShowFixedReward(const Modifier& modifier);
  void ShowBackgrounds(const Modifier& modifier);
  /// The currency's icon; the template's own without one.
  void ShowIcon(const MoneyValue& money);
  void HandleAdClosed();
  /// A locked button stays not interactable, which dims it.
  void KeepLocked();

  Ref<UILevelRewardMultiplierAdsButtonHierarchy> view_;
  Context& context_;
  Ref<TicketsRewardedButton> ad_;
  Ref<engine::Tween> fadeTween_;
  bool locked_ = false;
  /// A press has asked for an ad or a ticket that has not paid yet.
  bool adPending_ = false;
};

}  // namespace zavudu
