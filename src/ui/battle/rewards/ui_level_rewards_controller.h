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

/// The rewards a level pays, one currency to a text ("+100" and its inline icon), in the order of
/// the currencies' "sort": what it collected and its fixed reward (a finished contract's) together,
/// or, given texts of its own for the fixed reward, each on its own texts, so that the player sees
/// which is which. Texts without a reward are hidden.
class UILevelRewardsController final : public DisposableList {
 public:
  UILevelRewardsController(std::vector<Ref<engine::Text>> texts, Context& context,
                           std::vector<Ref<engine::Text>> fixedTexts = {});
  UILevelRewardsController(const Ref<engine::Text>& text, Context& context);

  /// Flies each shown reward to its header widget while the texts count down to 0, then runs
  /// `callback` with the first flight; at once when there is no flight.
  void ClaimRewards(Action callback);
  /// Before the claim: every line shows, holds back and flies `times` its amount, as a watched
  /// boost has paid it into the purse.
  void Multiply(int32_t times);
  /// True when the fixed reward shows on texts of its own.
  bool ShowsFixedApart() const { return fixedApart_; }

  /// Everything that the level pays, its fixed reward included.
  std::vector<MoneyValue> Rewards;

 private:
  /// A reward on its text, with its currency's inline icon tag; the text may be missing.
  struct Line {
    Ref<engine::Text> text;
    MoneyValue reward;
    std::string icon;
  };

  /// Puts `rewards`, sorted, on `texts` one to a text, and hides the texts left over.
  void ShowLines(const std::vector<Ref<engine::Text>>& texts, std::vector<MoneyValue> rewards);
  /// Keeps the rewards off the header's bar until the claim flies them.
  void HoldBackInHeader();
  void CountDown();

  std::vector<Line> lines_;
  Context& context_;
  bool fixedApart_ = false;
  Ref<engine::Tween> countTween_;
};

}  // namespace zavudu
