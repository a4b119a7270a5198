#pragma once

#include "shop/widgets/shop_widget_constructor.h"

namespace zavudu {

/// Fills each label view from the label row of its type and index, and hides the rest.
class ShopConstructorLabelsComponent final : public ShopConstructorComponent<ShopConstructorLabel> {
 private:
  void OnInit(const std::vector<ShopConstructorLabel*>& views) override;
};

}  // namespace zavudu
