#pragma once

#include "model/bonuses/bonus_element_controller.h"
#include "tables/economy/item_tables.h"
#include "tables/economy/money_tables.h"

namespace zavudu {

struct AdsSharedLogicBonusElementType {
  static constexpr const char* NoAds = "no_ads";
};

/// An amount of a currency.
class MoneyBonusElementModelController final : public BonusElementModelController<MoneyEntry> {
 public:
  const std::type_info* ModelType() const override;
  bool TryGroup(const ItemModel& group, const ItemModel& itemModel, BonusCombineMode& mode,
                const BonusRollArgs& args) const override;
  void AddToModel(const BonusRollArgs& args, const ItemModel& bonusItemModel) override;

 private:
  void OnCreate(const BonusRollArgs* args, ItemModel& itemModel) override;
};

/// An inventory item, which is owned or not: the count plays no part.
class ItemBonusElementModelController final : public BonusElementModelController<IItemEntry> {
 public:
  const std::type_info* ModelType() const override;
  void AddToModel(const BonusRollArgs& args, const ItemModel& bonusItemModel) override;
};

class NoAdsBonusElementModelController final : public BonusElementController {
 public:
  void AddToModel(const BonusRollArgs& args, const ItemModel& bonusItemModel) override;
};

/// Another bonus. Only what is rolled from it ever reaches the model.
class BonusAsBonusElementController final : public BonusElementController {
 public:
  bool GroupByDefault() const override { return false; }
  void AddToModel(const BonusRollArgs&, const ItemModel&) override {}
  ExtractMode GetExtractMode(const BonusRollArgs& args, const ItemModel& itemModel) const override;
};

/// For types without a controller. Adding such an item throws, unless the roll is `silent`.
class DefaultBonusElementController final : public BonusElementController {
 public:
  bool GroupByDefault() const override { return false; }
  void AddToModel(const BonusRollArgs& args, const ItemModel& bonusItemModel) override;
};

}  // namespace zavudu
