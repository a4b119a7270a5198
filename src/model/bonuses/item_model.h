#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/components/object_with_components.h"
#include "core/context/disposable_list.h"
#include "model/bonuses/level_rarity.h"
#include "tables/economy/bonus_tables.h"

namespace zavudu {

class AbstractSharedModel;
class BonusElementsUtils;
class Context;
class ItemModel;
struct BonusRollArgs;

using ItemList = std::vector<std::shared_ptr<ItemModel>>;

/// How the items that one result stands for were alike. The values are bits.
enum class BonusCombineMode { None = 0, SameEntry = 4, SameType = 8, Combined = 12 };

/// A part that an `IBonusElementComponentAssigner` adds to an item.
class ItemModelComponentBase : public DisposableList, public IComponent<ItemModel> {
 public:
  void Init(ItemModel& master) final;
  void OnRelease() override;

  virtual int32_t Priority() const { return 0; }
  int CompareTo(const ItemModelComponentBase& other) const;

 protected:
  virtual void OnInit() {}

  ItemModel* master_ = nullptr;
};

/// A part with a say in whether its item absorbs another.
class IGroupableItemComponent {
 public:
  virtual ~IGroupableItemComponent() = default;
  virtual bool TryGroup(const ItemModel& itemModel, BonusCombineMode& mode) = 0;
};

class ISyncComponent {
 public:
  virtual ~ISyncComponent() = default;
  virtual void Sync() = 0;
};

/// One reward. What it means is up to the `BonusElementController` of its element's type.
class ItemModel final : public ObjectWithComponents<ItemModel, ItemModelComponentBase> {
 public:
  /// Needs the context of `args`. The count is still empty.
  static std::shared_ptr<ItemModel> Create(const BonusRollArgs& args,
                                           const BonusElementsEntry& itemEntry);

  ItemModel(Ref<Context> context, RowRef<BonusElementsEntry> entry);
  ~ItemModel() override;

  int32_t typeId() const { return bonusItemEntry->Type.Id(); }
  /// Empty without an element or a type.
  RowRef<BonusElementTypeEntry> TypeEntry() const;
  bool TryCombineOnReceive() const;
  BonusElementsUtils& Utils() const;

  int32_t count() const { return countRange.max; }
  void SetCount(int32_t value) { countRange.max = value; }
  /// The count; when that is 0, the element's value, and then at least 1 unless received.
  int32_t GetCount() const;
  /// Fills an empty range from the element's value. Without `force` the minimum of an uncertain
  /// item stays 0.
  void TryGetDefaultCount(bool force);

  int32_t resultLevel() const { return levelRarity.level; }
  IntRange GetLevel() const { return levelRarity.levelRange.value_or(IntRange()); }
  int32_t GetLevelMin() const { return GetLevel().min; }
  int32_t GetLevelMax() const { return GetLevel().max; }

  bool IsCombined() const { return combineMode != BonusCombineMode::None; }
  bool IsCombinedByType() const { return combineMode >= BonusCombineMode::SameType; }

  /// By the type's sort and id, then by its controller, then the higher rarity first.
  int CompareTo(const ItemModel& other) const;
  /// Runs every `ISyncComponent`; they cannot change the overriding rarity.
  void Sync();
  std::string ToString() const;

  RowRef<BonusElementsEntry> bonusItemEntry;
  Ref<Context> context;
  LevelRarity levelRarity;
  /// `max` is the count, and `min` the part of it that is certain.
  IntRange countRange;
  bool guaranteed = true;
  /// Owned, or being received.
  bool received = false;
  std::optional<bool> displayAsGuaranteed;
  BonusCombineMode combineMode = BonusCombineMode::None;
  /// Stands for a whole sub-bonus, and combines only with its like.
  bool locked = false;
  /// The entry of the player model that it was made from; null for a rolled item.
  std::shared_ptr<const AbstractSharedModel> SharedModelNode;
};

}  // namespace zavudu
