#pragma once

#include <memory>
#include <optional>

#include "model/bonuses/item_model.h"
#include "model/commands/shared_command.h"
#include "model/money/money_batch.h"
#include "model/schema/shop_models.h"

namespace zavudu {

/// Takes the price of one purchase option, if it has any, and gives its bonus. Of a subscription it
/// takes only the price. Refused without the money, and for an item that can be bought only once.
struct PurchaseShopItemCommand : SharedCommand {
  using Controller = class PurchaseShopItemCommandController;
  int32_t shopItemId = 0;
  /// The purchase option.
  int32_t bonusIndex = 0;
  /// Given in place of the option's bonus: the very items that the widget shows.
  std::optional<ItemList> customBonusesList{};
};

class PurchaseShopItemCommandController final
    : public SharedCommandController<PurchaseShopItemCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;

 private:
  /// Nothing when the option's bonus cannot be rolled.
  std::optional<ItemList> ItemsToGive() const;

  RowRef<ShopItemsEntry> shopItem_;
  MoneyBatch price_;
  ItemList items_;
};

/// Refused for an item without a record. A record whose discount has already started keeps it.
struct SetShopItemDicountTimerCommand : SharedCommand {
  using Controller = class SetShopItemDicountTimerCommandController;
  int32_t shopItemId = 0;
  /// When the discount ends.
  int32_t timestamp = 0;
};

class SetShopItemDicountTimerCommandController final
    : public SharedCommandController<SetShopItemDicountTimerCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;

 private:
  std::shared_ptr<ShopItemSharedModel> sharedModel_;
};

/// Counts a purchase for real money.
struct IncrementIapIndexCommand : SharedCommand {
  using Controller = class IncrementIapIndexCommandController;
};

class IncrementIapIndexCommandController final
    : public SharedCommandController<IncrementIapIndexCommand> {
 public:
  void Execute() override;
};

}  // namespace zavudu
