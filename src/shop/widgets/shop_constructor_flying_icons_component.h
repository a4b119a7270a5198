#pragma once

#include "core/context/disposable_list.h"
#include "shop/widgets/shop_widget_constructor.h"

namespace zavudu {

/// Flies the money that an option has just granted from its bonus slots to the header.
class ShopConstructorFlyingIconsComponent final : public DisposableList,
                                                  public virtual IShopConstructorComponent {
 public:
  void Init(ShopWidgetConstructor& master) override { master_ = &master; }
  void OnRelease() override {}
  void Dispose() override { DisposableList::Dispose(); }

  /// The callback goes with the first icons, and runs once they have landed; at once when no
  /// currency of the option is shown. One purchase sound plays when icons fly.
  void SendFlyingIcons(int32_t index, Action callback);

 private:
  ShopWidgetConstructor* master_ = nullptr;
};

}  // namespace zavudu
