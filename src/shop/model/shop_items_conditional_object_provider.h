#pragma once

#include "shop/conditions/conditional_object_provider.h"

namespace zavudu {

/// Has the conditions of the shop's inner items and in-app rows tracked, with nobody to hear their
/// results: the shop reads them from the model.
class ShopItemsConditionalObjectProvider final : public ConditionalObjectProvider {
 public:
  void Init(Context& context) override;
};

}  // namespace zavudu
