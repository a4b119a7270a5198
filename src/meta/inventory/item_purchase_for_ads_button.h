#pragma once

#include <memory>

#include "core/context/disposable_list.h"
#include "core/ownership.h"

namespace zavudu {

class Context;
class TicketsRewardedButton;
struct TicketsRewardedButtonHierarchy;

/// The armory preview's rewarded button, "item_purchase", labelled "UI_Ads_ReceiveItem". While no
/// ad is loaded its blocker tells the player so.
class ItemPurchaseForAdsButton final : public DisposableList {
 public:
  ItemPurchaseForAdsButton(TicketsRewardedButtonHierarchy& view, Context& context, Action rewarded);
  ~ItemPurchaseForAdsButton() override;

  /// Re-reads whether an ad is loaded.
  void Update();

 private:
  std::unique_ptr<TicketsRewardedButton> button_;
};

}  // namespace zavudu
