/*
 * Holds one reward from its creation to its display order. Create leaves the making of the item to
 * the controller of its element's type; the roller then sets the flags and the count range, which
 * GetCount and TryGetDefaultCount complete from the element's value. The element must be there for
 * nearly all of this, although TypeEntry copes without one.
 */
#include "model/bonuses/item_model.h"

#include <compare>

#include "foundation/text/format.h"
#include "model/bonuses/bonus_elements_utils.h"

namespace zavudu {
namespace {

int Sign(std::strong_ordering order) { return order < 0 ? -1 : order > 0; }

std::pair<int32_t, int32_t> TypeOrder(const ItemModel& item) {
  // A type without a row sorts as 0, and the id separates types with an equal sort.
  const auto type = item.TypeEntry();
  return {type ? type->Sort : 0, item.typeId()};
}

}  // namespace

void ItemModelComponentBase::Init(ItemModel& master) {
  // Set before OnInit, so that a component can use its item there.
  master_ = &master;
  OnInit();
}

void ItemModelComponentBase::OnRelease() {
  // Cleared first, so whatever runs during disposal finds no item.
  master_ = nullptr;
  Dispose();
}

int ItemModelComponentBase::CompareTo(const ItemModelComponentBase& other) const {
  return Sign(Priority() <=> other.Priority());
}

std::shared_ptr<ItemModel> ItemModel::Create(const BonusRollArgs& args,
                                             const BonusElementsEntry& itemEntry) {
  const auto utils = args.context->GetSharedObject<BonusElementsUtils>();
  return utils->Get(itemEntry.Type.Id()).CreateItem(args, itemEntry);
}

ItemModel::ItemModel(Ref<Context> context, RowRef<BonusElementsEntry> entry)
    : bonusItemEntry(std::move(entry)), context(std::move(context)) {}

ItemModel::~ItemModel() = default;

RowRef<BonusElementTypeEntry> ItemModel::TypeEntry() const {
  return bonusItemEntry ? bonusItemEntry->Type.Entry() : nullptr;
}

bool ItemModel::TryCombineOnReceive() const {
  const auto type = TypeEntry();
  return type && type->GroupOnReceive.value != 0;
}

BonusElementsUtils& ItemModel::Utils() const {
  return *context->GetSharedObject<BonusElementsUtils>();
}

int32_t ItemModel::GetCount() const {
  if (count() != 0) return count();
  // For an element value of 0 this gives 1, or 0 once received; a value of 5 gives 5 either way.
  return bonusItemEntry->Value == 0 && !received ? 1 : bonusItemEntry->Value;
}

void ItemModel::TryGetDefaultCount(bool force) {
  // A range that is already filled stays, which keeps the sum of a combined item.
  if (!countRange.IsZero()) return;
  const int32_t value = bonusItemEntry->Value;
  countRange = {force || guaranteed || received ? value : 0, value};
}

int ItemModel::CompareTo(const ItemModel& other) const {
  if (this == &other) return 0;
  if (const int byType = Sign(TypeOrder(*this) <=> TypeOrder(other))) return byType;
  if (const int byController = Utils().Get(*this).Compare(*this, other)) return byController;
  // The operands are swapped to put the higher rarity first: 3 against 1 compares 1 with 3 and
  // gives -1.
  return Sign(other.levelRarity.ResultRarity() <=> levelRarity.ResultRarity());
}

void ItemModel::Sync() {
  const auto overridenRarity = levelRarity.overridenRarity;
  ForEachComponents<ISyncComponent>([](ISyncComponent& component) { component.Sync(); });
  levelRarity.overridenRarity = overridenRarity;
}

std::string ItemModel::ToString() const {
  return Format("Bonus Roulette Item - Entry:{0} Result item: {1}", *bonusItemEntry, typeId());
}

}  // namespace zavudu
