#pragma once

#include "model/bonuses/bonus_element_view_controller.h"
#include "model/bonuses/element_controllers.h"

namespace zavudu {

/// Switching the ads off is granted but never shown: no view data, so no slot and no flight.
class NoAdsBonusElementViewController final : public BonusElementViewController {
 public:
  std::shared_ptr<ItemViewData> GetData(const ItemModel&) override { return nullptr; }
  void Init(BonusElementController& controller) override {
    ModelController = dynamic_cast<NoAdsBonusElementModelController*>(&controller);
  }

  NoAdsBonusElementModelController* ModelController = nullptr;
};

}  // namespace zavudu
