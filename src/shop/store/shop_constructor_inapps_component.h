#pragma once

#include "shop/widgets/shop_widget_constructor.h"

namespace zavudu {

class InappPurchaseController;

/// The button of one real-money option: its label shows the store's price.
struct ShopConstructorInappHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  /// The option: the in-app rows of this index.
  int32_t index = 0;
  Ref<UILabeledButton> button;
};

/// Sells the item's in-app rows for real money, one button per view: the first row of the view's
/// index whose condition holds. A button whose product the store does not know stays locked and
/// says so; a view without a row is hidden. The purchase event follows the store's payment and the
/// accepted grant, in the frame of the store's answer.
class ShopConstructorInappsComponent final
    : public ShopConstructorComponent<ShopConstructorInappHierarchy>,
      public IShopConstructorPurchaseComponent {
 public:
  Subscription SubscribeOnPurchase(
      Delegate<void(IShopConstructorPurchaseComponent&, int32_t)> handler) override {
    return OnPurchase.Subscribe(std::move(handler));
  }

 private:
  using Self = ShopConstructorInappsComponent;

  void OnInit(const std::vector<ShopConstructorInappHierarchy*>& views) override;
  RowRef<ShopItemInappsEntry> FindOption(int32_t index) const;
  void Add(ShopConstructorInappHierarchy& view, RowRef<ShopItemInappsEntry> option);
  void Buy(const Ref<ShopConstructorInappHierarchy>& view,
           const RowRef<ShopItemInappsEntry>& option);
  void HandlePurchased(const Ref<ShopConstructorInappHierarchy>& view, int32_t index, bool granted);

  Event<IShopConstructorPurchaseComponent&, int32_t> OnPurchase;
  Ref<InappPurchaseController> purchases_;
};

}  // namespace zavudu
