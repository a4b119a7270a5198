#pragma once

#include <memory>

#include "core/context/disposable_list.h"
#include "core/ownership.h"

namespace zavudu {

class Context;
class TicketsRewardedButton;
struct TicketsRewardedButtonHierarchy;

/// A contract card's refresh for a rewarded ad, "contract_change". While no ad is loaded its
/// blocker tells the player so.
class UIContractUpdateAdsButton final : public DisposableList {
 public:
  UIContractUpdateAdsButton(TicketsRewardedButtonHierarchy& view, Context& context,
                            Action rewarded);
  ~UIContractUpdateAdsButton() override;

  void SetActive(bool active);
  /// Re-reads whether an ad is loaded.
  void Update();

 private:
  std::unique_ptr<TicketsRewardedButton> button_;
};

}  // namespace zavudu
