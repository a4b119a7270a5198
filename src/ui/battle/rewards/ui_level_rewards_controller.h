#pragma once

#include <string>
#include <vector>

#include "core/context/disposable_list.h"
#include "engine/base/delegate.h"
#include "model/money/money_batch.h"
#include "ui/framework/views.h"

namespace engine {
class Tween;
}

namespace zavudu {

class Context;

/// The level's reward and the contract's reward, each an amount with its icon.
struct UILevelRewardsHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override {
    fields.Add("levelReward", levelReward);
    fields.Add("contractReward", contractReward);
  }

  Ref<LabelIconHierarchy> levelReward;
  Ref<LabelIconHierarchy> contractReward;
};

/// A reward button with its notification mark.
struct LevelRewardButtonHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override { fields.Add("notif", notif); }

  Ref<engine::SceneObject> notif;
};

/// The rewards a level pays, what it collected and its fixed reward (a contract's), one currency to
/// a text ("+100" and its inline icon), in the order of the currencies' "sort". Texts without a
/// reward are hidden.
class UILevelRewardsController final : public DisposableList {
 public:
  UILevelRewardsController(std::vector<Ref<engine::Text>> texts, Context& context);
  UILevelRewardsController(const Ref<engine::Text>& text, Context& context);

  /// Flies each shown reward to its header widget while the texts count down to 0, then runs
  /// `callback` with the first flight; at once when there is no flight.
  void ClaimRewards(Action callback);

  std::vector<MoneyValue> Rewards;

 private:
  void ShowTexts();
  /// Keeps the rewards off the header's bar until the claim flies them.
  void HoldBackInHeader();
  void CountDown();
  std::string LineOf(int32_t amount, size_t index) const;

  std::vector<Ref<engine::Text>> hierarchy_;
  Context& context_;
  /// The inline icon tag of each text's currency.
  std::vector<std::string> iconSprite_;
  Ref<engine::Tween> countTween_;
};

}  // namespace zavudu
