#pragma once

#include <map>

#include "shop/widgets/shop_widget_constructor.h"
#include "shop/widgets/universal_purchase_button.h"

namespace zavudu {

class ISharedCommandsManager;

/// One button per price option; a paid option is bought with `PurchaseShopItemCommand`, which
/// grants the very items that the bonus slots show.
class ShopConstructorPurchaseComponent final
    : public ShopConstructorComponent<UniversalPurchaseButtonHierarchy>,
      public IShopConstructorPurchaseComponent {
 public:
  Subscription SubscribeOnPurchase(
      Delegate<void(IShopConstructorPurchaseComponent&, int32_t)> handler) override {
    return OnPurchase.Subscribe(std::move(handler));
  }

 private:
  using Self = ShopConstructorPurchaseComponent;

  void OnInit(const std::vector<UniversalPurchaseButtonHierarchy*>& views) override;
  void Add(UniversalPurchaseButtonHierarchy& view, const ShopItemPriceEntry& price);
  void PurchaseHandler(UniversalPurchaseButton& button);

  Event<IShopConstructorPurchaseComponent&, int32_t> OnPurchase;
  std::map<int32_t, Ref<UniversalPurchaseButton>> buttons_;
  Ref<ISharedCommandsManager> commandsManager_;
};

}  // namespace zavudu
