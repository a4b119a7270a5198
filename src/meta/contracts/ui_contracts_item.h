#pragma once

#include <memory>

#include "core/context/disposable_list.h"
#include "foundation/pools/rent_pool.h"
#include "gameplay/contracts/contract_data.h"
#include "meta/contracts/ui_contracts_views.h"

namespace engine {
class Tween;
}

namespace zavudu {

class UIContractUpdateAdsButton;
class UIRarityWidget;

/// One contract slot's card: locked by campaign progress, in play (take, continue or find the item
/// it needs), or complete with a countdown to the next contract and, where allowed, a refresh for
/// a rewarded ad. A released card hides itself; disposing it destroys its object.
class UIContractsItemController final : public DisposableList, public IRollPoolItem {
 public:
  UIContractsItemController(UIContractsItemHierarchy& hierarchy, Context& context);
  ~UIContractsItemController() override;

  void Set(const ContractData& contract);
  void SetActive(bool active) { hierarchy_->SetActive(active); }
  /// Puts the card after the others in its list, where the list's layout shows it last.
  void SetAsLastSibling() { hierarchy_->Object().SetAsLastSibling(); }
  /// Each frame while complete: the time left until the slot's next contract.
  void UpdateCountdown();
  /// The card comes in from the right.
  engine::Tween& Slide();
  void OnRelease() override { SetActive(false); }

  /// The time of the slot's next contract: its update time after completion, at the latest the
  /// next local midnight.
  int32_t NextUpdateTime() const;

  Delegate<void(ContractData&)> takeAction;
  ContractData Data;

 protected:
  void OnDispose() override;

 private:
  void SetLocked();
  void SetComplete();
  void SetInPlay();
  void ShowRequiredItem();
  void ShowRewards();
  void SetGrey(bool grey);
  void ShowOnly(const Ref<engine::SceneObject>& group);
  void SetUpRefresh();
  void Refresh();
  void HandleTake();

  Ref<UIContractsItemHierarchy> hierarchy_;
  Ref<Context> context_;
  std::unique_ptr<UIContractUpdateAdsButton> updateAdsButton_;
  std::unique_ptr<UIRarityWidget> rarityWidget_;
};

}  // namespace zavudu
