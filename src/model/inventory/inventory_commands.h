#pragma once

#include <memory>
#include <string>

#include "model/bonuses/item_model.h"
#include "model/commands/shared_command.h"
#include "model/money/money_batch.h"
#include "model/schema/inventory_models.h"

namespace zavudu {

/// Buys a row of the armoury; refused without the money.
struct PurchaseInventoryItemCommand : SharedCommand {
  using Controller = class PurchaseInventoryItemCommandController;
  int32_t InventoryItemId = 0;
  /// Paid for by an ad.
  bool forAds = false;
};

class PurchaseInventoryItemCommandController final
    : public SharedCommandController<PurchaseInventoryItemCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;

 private:
  MoneyBatch price_;
  ItemList items_;
};

/// Refused for an item that is not owned.
struct EquipInventoryItemCommand : SharedCommand {
  using Controller = class EquipInventoryItemCommandController;
  /// The key of the owned item.
  std::string itemId{};
  /// The id of the inventory tab.
  int32_t itemType = 0;
};

class EquipInventoryItemCommandController final
    : public SharedCommandController<EquipInventoryItemCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;

 private:
  std::shared_ptr<ZavuduInventoryItemSharedModel> itemModel_;
};

/// Gives a player who has nothing yet the default items, and equips them.
class InitializeInventoryCommandController final : public ISharedLogicCreateUserController {
 public:
  static bool CheckInitialized(const ISharedModelManager& manager);
  void Create(Context& context, ISharedModelManager& modelManager) override;
};

}  // namespace zavudu
