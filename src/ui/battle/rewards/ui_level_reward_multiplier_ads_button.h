#pragma once

#include <vector>

#include "core/context/disposable_list.h"
#include "core/events/event.h"
#include "model/money/money_batch.h"
#include "ui/battle/rewards/level_reward_modifier.h"
#include "ui/framework/views.h"

namespace engine {
class Tween;
class UiImage;
}  // namespace engine

namespace zavudu {

class Context;
class RewardedAdButton;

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

/// A labelled button with the ad's icon, the multiplier and the reward's icon.
struct UILevelRewardMultiplierAdsButtonHierarchy final : UILabeledButton {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> multiplierLabel;
  Ref<engine::SceneObject> multiplierObject;
  Ref<engine::UiImage> icon;
  std::vector<MultiplierBackgroundType> multiplierBackgrounds;
};

/// The ad button of a claim block (placement "level_reward_multiply"); see `RewardedAdButton`.
class UILevelRewardMultiplierAdsButton final : public DisposableList {
 public:
  UILevelRewardMultiplierAdsButton(UILevelRewardMultiplierAdsButtonHierarchy& view,
                                   Context& context, Action onRewarded);

  /// Sets the labels, the icon and `Reward` for an offer.
  void SetModifier(const Modifier& modifier, const MoneyBatch& rewards);
  /// To alpha 1 or 0 over `seconds`, shown or hidden at the end; 0 is at once.
  void Fade(bool visible, float seconds);
  void SetLocked(bool locked);
  bool Locked() const;
  /// The booster wheel's multiplier; 1 without a wheel.
  int32_t TryGetBoostModifier() const { return 1; }
  /// Where the reward's icons start their flight: the icon's world position.
  engine::Vec2 IconPosition() const;

  /// The fixed kinds' extra; empty for the multipliers.
  MoneyValue Reward;
  /// Runs on a press, before the ad.
  Event<> Clicked;

 private:
  void ShowFixedReward(const Modifier& modifier);
  void ShowBackgrounds(const Modifier& modifier);
  /// The currency's icon; the template's own without one.
  void ShowIcon(const MoneyValue& money);

  Ref<UILevelRewardMultiplierAdsButtonHierarchy> view_;
  Context& context_;
  Ref<RewardedAdButton> ad_;
  Ref<engine::Tween> fadeTween_;
};

}  // namespace zavudu
