#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "core/context/disposable_list.h"
#include "core/events/event.h"
#include "shop/widgets/ui_label_icon_bonus_slot.h"
#include "ui/battle/chests/ui_three_chests_item.h"

namespace zavudu {

struct LevelArgs;

struct UIThreeChestsHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::CanvasGroup> canvasGroup;
  std::vector<Ref<UIThreeChestsItemHierarchy>> items;
  Ref<engine::Text> headerLabel;
  Ref<engine::Text> bestRewardLabel;
  Ref<engine::UiImage> bestRewardIcon;
  Ref<UILabeledButton> declineButton;
  Ref<UILabeledButton> continueButton;
};

/// Three chests after a level. Each pays the next bonus of the "three_chests" row in the order the
/// player opens them: the first for free, the others for an ad or a ticket. "No thanks" shows once
/// a chest is open and "next" once all are; both hide the chests, and `OnHided` follows the fade.
/// Every chest pays exactly what it shows, and the chests take no tap from an opening until the
/// opened chest shows its pay. An ad tapped on the next chest then waits until the opened chests'
/// pay has reached the header's counter, so that the ad hides no count.
class UIThreeChestsController final : public DisposableList {
 public:
  using State = UIThreeChestsItemController::State;

  UIThreeChestsController(UIThreeChestsHierarchy& hierarchy, Context& context);
  ~UIThreeChestsController() override;

  /// A campaign level whose chapter-level row shows the chests.
  static bool ShouldShow(const LevelArgs& level);
  /// The chests fade in at once, over 0.3 s, each chest then popping in after a short delay.
  void Show();
  void Hide();
  void Reset();
  State GetItemState(int32_t index) const;
  int32_t GetOpenedChestsCount() const { return static_cast<int32_t>(openedItems_.size()); }
  /// From `Show` to `Hide` or `Reset`: the chests stand, or come in, in front of the claim.
  bool Shown() const { return shown_; }

  Event<> OnHided;

 protected:
  void OnDispose() override;

 private:
  using Self = UIThreeChestsController;

  void UpdateStates();
  void SetLocked(bool locked);
  void ShowBestReward();
  void HandleOpened(UIThreeChestsItemController& item);
  /// A chest has shown what it paid.
  void HandleRevealed();
  void HandleAdClosed(UIThreeChestsItemController& item);
  /// An opened chest's pay is still on its way to the header's counter, or counting up there.
  bool PayCounting();
  void SendStatistics();

  Ref<UIThreeChestsHierarchy> hierarchy_;
  Context& context_;
  std::vector<Ref<UIThreeChestsItemController>> items_;
  std::set<int32_t> openedItems_;
  /// The third chest's bonus, rolled when the chests show: the best reward, and what that chest
  /// pays.
  std::optional<DisplayRoll> bestRoll_;
  /// From `Show` to `Hide` or `Reset`: only then may a closed ad unlock the chests.
  bool shown_ = false;
  /// Chests opened whose pay is not shown yet; the chests stay locked until it is.
  int32_t revealing_ = 0;
};

}  // namespace zavudu
