#pragma once

#include <memory>
#include <vector>

#include "foundation/pools/rent_pool.h"
#include "meta/contracts/ui_contracts_views.h"
#include "ui/framework/elements/ui_element_controller.h"

namespace zavudu {

class UIContractsItemController;
struct ContractData;

/// The daily contracts tab ("CONTRACTS"): a card for each contract slot, in slot order. Opening it
/// marks the contracts as seen, which clears the tab's badge.
class UIContractsController final : public UIElementControllerOf<UIContractsHierarchy> {
 public:
  UIContractsController();
  ~UIContractsController() override;

  std::string ElementId() const override { return "CONTRACTS"; }
  const std::vector<UIContractsItemController*>& Items() const { return items_; }

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  std::unique_ptr<UIContractsItemController> MakeCard();
  void HandleTake(ContractData& contract);
  void PlayFirstView();

  std::unique_ptr<RentPool<UIContractsItemController>> itemsPool_;
  std::vector<UIContractsItemController*> items_;
};

}  // namespace zavudu
