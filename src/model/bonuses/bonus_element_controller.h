#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/bonuses/bonus_roll_args.h"

namespace zavudu {

/// The tech titles of element types.
struct BonusElementType {
  static constexpr const char* None = "None";
  static constexpr const char* Bonus = "bonus";
  static constexpr const char* Money = "money";
  /// Not a row: the name of the controller for types that have none.
  static constexpr const char* Default = "default";
  static constexpr int32_t TotalCount = 5;
};

enum class ExtreactSubBonusesResult { Extract, ReturnAsItem, ReturnCombinedItem, Skip };

/// What the roll is to do with an item.
struct ExtractMode {
  ExtreactSubBonusesResult result = ExtreactSubBonusesResult::ReturnAsItem;
  RowRef<BonusEntry> subBonus{};
};

/// The meaning of one element type. It is registered under the type's tech title, and shared by all
/// items of that type.
class BonusElementController {
 public:
  virtual ~BonusElementController() = default;

  std::shared_ptr<ItemModel> CreateItem(const BonusRollArgs& args, const BonusElementsEntry& entry);
  /// A received item for an entry of the player model; null when the type cannot make one.
  std::shared_ptr<ItemModel> CreateFromModel(std::shared_ptr<const AbstractSharedModel> node);

  /// The class of the model entries that its items become; null for none.
  virtual const std::type_info* ModelType() const { return nullptr; }
  virtual bool GroupByDefault() const { return true; }
  /// Whether `group` may absorb the item. It may raise `mode`.
  virtual bool TryGroup(const ItemModel& group, const ItemModel& itemModel, BonusCombineMode& mode,
                        const BonusRollArgs& args) const;
  /// The rows that an element stands for.
  virtual RowRef<ContentItem> GetMainLinkedItem(const BonusElementsEntry&) const { return {}; }
  virtual std::vector<RowRef<ContentItem>> GetLinkedItems(const BonusElementsEntry&) const {
    return {};
  }
  /// Writes to the model of `args`, and so needs a command.
  virtual void AddToModel(const BonusRollArgs& args, const ItemModel& bonusItemModel) = 0;
  virtual ExtractMode GetExtractMode(const BonusRollArgs&, const ItemModel&) const { return {}; }
  virtual int Compare(const ItemModel&, const ItemModel&) const { return 0; }

  /// The name that it is registered under.
  std::string TypeId;

 protected:
  /// `args` is null for an item that is made from the model.
  virtual void OnCreate(const BonusRollArgs* /*args*/, ItemModel&) {}
  virtual std::shared_ptr<ItemModel> InnerCreateFromModel(const AbstractSharedModel&) {
    return nullptr;
  }

 private:
  void InitItem(const BonusRollArgs* args, ItemModel& itemModel);
};

/// For element types whose `Object` is the id of a row of `TEntry`.
template <class TEntry>
class BonusElementModelController : public BonusElementController {
 public:
  /// Empty when the element names no such row.
  static RowRef<TEntry> GetMainEntry(const ItemModel& itemModel) {
    return itemModel.bonusItemEntry->GetLink<TEntry>().Entry();
  }

  RowRef<ContentItem> GetMainLinkedItem(const BonusElementsEntry& entry) const override {
    return entry.GetLink<TEntry>().Entry();
  }
  std::vector<RowRef<ContentItem>> GetLinkedItems(const BonusElementsEntry& entry) const override {
    return {GetMainLinkedItem(entry)};
  }
};

/// Adds components to the new items of one controller class.
class IBonusElementComponentAssigner {
 public:
  virtual ~IBonusElementComponentAssigner() = default;
  /// Hears of every new item, and leaves those of other controllers alone.
  virtual void TryAddComponent(ItemModel& item, BonusElementController& controller) = 0;
};

}  // namespace zavudu
