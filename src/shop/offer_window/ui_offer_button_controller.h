#pragma once

#include "core/context/disposable_list.h"
#include "shop/offer_window/offer_views.h"
#include "tables/economy/shop_item_tables.h"

namespace zavudu {

class Context;
class ISharedCommandsManager;
class ISharedModelManager;
class ITimeManager;
class ZavuduOfferModel;

/// One button of an offer, or of a shop item alone, with the countdown of the item's discount.
/// The item's record is looked up at every tick, since a purchase replaces it; an offer's discount
/// starts once that record is there.
class UIOfferButtonController final : public DisposableList {
 public:
  UIOfferButtonController(UIOfferButtonHierarchy& hierarchy, Context& context);

  void Init(ZavuduOfferModel& offer);
  void Init(RowRef<ShopItemsEntry> item);
  void SetActive(bool active);
  /// Forgets the offer and hides the button.
  void Reset();
  /// The same as a click.
  void Handle();

 private:
  using Self = UIOfferButtonController;

  void Tick();

  Ref<ITimeManager> timeManager_;
  Ref<ISharedModelManager> manager_;
  Ref<ISharedCommandsManager> commandsManager_;
  Ref<UIOfferButtonHierarchy> hierarchy_;
  Context* context_;
  Ref<ZavuduOfferModel> offer_;
  RowRef<ShopItemsEntry> item_;
};

}  // namespace zavudu
