/*
 * Builds a purchase button for each price row whose index matches a view, and turns a press into a
 * purchase command. The button's index is the option index, which also selects the rolled items in
 * the bonuses part. After the command, OnPurchase tells the other parts which option was bought.
 */
#include "shop/widgets/shop_constructor_purchase_component.h"

#include "content/localisation/localisation.h"
#include "core/context/context.h"
#include "model/commands/shared_commands_manager.h"
#include "model/shop/shop_commands.h"
#include "shop/widgets/shop_constructor_bonuses_component.h"

namespace zavudu {

void ShopConstructorPurchaseComponent::OnInit(
    const std::vector<UniversalPurchaseButtonHierarchy*>& views) {
  commandsManager_ = master_->GetContext().GetSharedObject<ISharedCommandsManager>();
  for (UniversalPurchaseButtonHierarchy* view : views) {
    for (const RowRef<ShopItemPriceEntry>& price : master_->Entry()->Price.Items()) {
      if (price->Index == view->index) Add(*view, *price);
    }
  }
}

void ShopConstructorPurchaseComponent::Add(UniversalPurchaseButtonHierarchy& view,
                                           const ShopItemPriceEntry& price) {
  auto button = std::make_unique<UniversalPurchaseButton>(view, master_->GetContext());
  button->Init(price.Price);
  // A price row without its own ads trigger is reported under "shop_item".
  button->SetAdsTriggerAndName(price.AdsTrigger.empty() ? "shop_item" : price.AdsTrigger,
                               master_->Entry()->AdminTitle);
  button->SetLocalization({.commonLabel = Localisation::Get("UI_Shop_Buy"),
                           .adsLabel = Localisation::Get("UI_Shop_Free"),
                           .forTicketsLabel = Localisation::Get("UI_Shop_Get")});
  AddDisposable(button->OnPurchase.Subscribe(this, &Self::PurchaseHandler));
  buttons_[view.index] = AddDisposable(std::move(button));
}

void ShopConstructorPurchaseComponent::PurchaseHandler(UniversalPurchaseButton& button) {
  const int32_t index = button.Index();
  auto* bonuses = master_->TryGetComponent<ShopConstructorBonusesComponent>();
  // TryAddBonuses adds the command itself when it returns true, so just one command is added per
  // press. The plain command without a list of items serves options that were never rolled.
  if (!bonuses || !bonuses->TryAddBonuses(index))
    commandsManager_->Add(
        PurchaseShopItemCommand{.shopItemId = master_->Entry()->Id, .bonusIndex = index});
  // Raised after the command has been added, because timers recount in response and read the
  // purchase time from the shared record.
  OnPurchase.SafeInvoke(*this, index);
}

}  // namespace zavudu
