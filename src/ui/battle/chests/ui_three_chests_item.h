#pragma once

#include "core/context/disposable_list.h"
#include "core/events/event.h"
#include "model/money/money_batch.h"
#include "ui/framework/views.h"

namespace engine {
class Sequence;
}

namespace zavudu {

class Context;
class TicketsRewardedButton;
struct BonusEntry;
struct DisplayRoll;
struct TicketsRewardedButtonHierarchy;

/// One chest: closed with its open button, or opened with what it paid.
struct UIThreeChestsItemHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::SceneObject> idleState;
  Ref<engine::SceneObject> claimedState;
  Ref<engine::CanvasGroup> canvasGroup;
  Ref<UILabeledButton> freeButton;
  Ref<TicketsRewardedButtonHierarchy> adButton;
  Ref<engine::UiImage> moneyIcon;
  Ref<engine::Text> count;
  Ref<engine::SceneObject> animatedObject;
  Ref<engine::SceneObject> safeIcon;
  Ref<engine::RectTransform> moneyWidgetRect;
  Ref<engine::RectTransform> checkmark;
};

/// Runs one chest. The first chest opens for free; the others for a rewarded ad ("three_chests")
/// or an ad ticket.
class UIThreeChestsItemController final : public DisposableList {
 public:
  enum class State : int32_t { None = 0, Free = 1, ForAds = 2, Opened = 3 };

  /// `getOpenedChestsCountFunc` gives the number of chests opened so far.
  UIThreeChestsItemController(UIThreeChestsItemHierarchy& hierarchy, Context& context,
                              int32_t index, Delegate<int32_t()> getOpenedChestsCountFunc);
  ~UIThreeChestsItemController() override;

  /// Fades in after `delay`, then punches.
  void Show(float delay, float duration);
  void SetState(State state);
  void SetLocked(bool locked);
  /// Rolls the bonus once and shows what the chest pays; answers the roll, which is what to give.
  DisplayRoll SetBonus(const BonusEntry& bonus);
  /// Shows what the chest pays from a roll made earlier.
  void SetBonus(const DisplayRoll& rolled);
  void Reset();
  /// An ad asked for on this chest waits while `condition` answers true.
  void HoldAdWhile(Delegate<bool()> condition);

  const int32_t Index;
  const MoneyValue& Money() const { return moneyValue_; }
  /// From the opening until its pay sets off for the header's counter.
  bool PayOnTheWay() const { return payOnTheWay_; }

  Event<UIThreeChestsItemController&> OnOpened;
  Event<UIThreeChestsItemController&> OnClick;
  Event<UIThreeChestsItemController&> OnAnimationComplete;
  /// A rewarded ad of this chest has closed, paid or not.
  Event<UIThreeChestsItemController&> OnAdClosed;

 private:
  using Self = UIThreeChestsItemController;

  void HandleFree();
  void HandlePreClick();
  void HandleOpened();
  void SendFlyingIcons();
  void CompleteTween();

  Ref<UIThreeChestsItemHierarchy> hierarchy_;
  Context& context_;
  Ref<TicketsRewardedButton> adButton_;
  MoneyValue moneyValue_;
  Ref<engine::Sequence> tween_;
  Delegate<int32_t()> getOpenedChestsCountFunc_;
  bool payOnTheWay_ = false;
};

}  // namespace zavudu
