/*
 * Fills the stat widgets, the stats panel and the rarity widget from content rows. The panel takes
 * an item, asks the snapshot manager for its picture, then goes through its own stat widgets and
 * looks up the item's row for each. A widget gets its row together with a callback into the panel,
 * which it calls only when it has a sections bar, so the scan over all items for a maximum is
 * skipped otherwise. The rarity widget works apart from the panel and reads the whole rarity table
 * to choose its colour and sprite.
 */
#include "meta/items/item_stat_widgets.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/ui/graphics/raw_image.h"
#include "foundation/geometry/color_utils.h"
#include "foundation/text/format.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/items/inventory_snapshot_manager.h"
#include "tables/battle/stat_tables.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/item_tables.h"

namespace zavudu {

// With five sections, a value of 2 and a maximum of 4 fill sections 0 and 1, leave 2 and 3 shown
// but empty, and hide 4. A maximum of 0 or less hides them all. An empty slot is skipped but still
// takes up its index.
void UISectionsProgressWidget::SetProgress(int32_t value, int32_t maximum) {
  for (size_t index = 0; index < hierarchy_->sections.size(); ++index) {
    const Ref<UIProgressSectionHierarchy>& section = hierarchy_->sections[index];
    if (!section) continue;
    const int32_t i = static_cast<int32_t>(index);
    section->SetActive(i < maximum);
    if (i < maximum && section->fill) section->fill->SetActive(i < value);
  }
}

UIItemStatController::UIItemStatController(UIItemStatHierarchy& hierarchy)
    : hierarchy_(&hierarchy) {
  if (hierarchy.sectionsProgress) {
    sectionsProgress_ = std::make_unique<UISectionsProgressWidget>(*hierarchy.sectionsProgress);
  }
}

void UIItemStatController::Init(const ItemStatsEntry& stat, const MaxValueGetter& maxValue) {
  if (hierarchy_->title && stat.Stat) hierarchy_->title->SetText(stat.Stat->Title());
  if (hierarchy_->valueLabel) {
    // With the flag set, 5 reads "+5" and 0 reads "+0"; a negative value goes through the plain
    // branch.
    const bool plus = stat.Value >= 0 && hierarchy_->displayAsAdditional;
    hierarchy_->valueLabel->SetText(plus ? Format("+{0}", stat.Value) : ToText(stat.Value));
  }
  if (hierarchy_->progressbar) hierarchy_->progressbar->SetValue(stat.Value);
  if (!sectionsProgress_) return;
  // Both casts drop the fraction, so a value of 2.9 fills two sections.
  const int32_t maximum = maxValue
                              ? static_cast<int32_t>(maxValue(stat))
                              : static_cast<int32_t>(hierarchy_->sectionsProgress->sections.size());
  sectionsProgress_->SetProgress(static_cast<int32_t>(stat.Value), maximum);
}

UIItemStatsController::UIItemStatsController(UIItemStatsHierarchy& hierarchy, Context& context)
    : hierarchy_(&hierarchy), context_(&context) {
  for (const Ref<UIItemStatHierarchy>& stat : hierarchy.stats) {
    auto& controller = stats_[static_cast<int32_t>(stat->stat)];
    controller = std::make_unique<UIItemStatController>(*stat);
    AddDisposable(*controller);
  }
}

void UIItemStatsController::ShowPicture(const InventoryItemModel& item) {
  picturePending_ = false;
  const Ref<engine::RawImage> image = hierarchy_->image;
  if (!image) return;
  // The picture goes off before the lock check, so a locked item does not keep the shot of the
  // item shown before it.
  image->Object().SetActive(false);
  if (item.Locked()) return;
  // Raised ahead of the call: the handler may run inside it, and raising the flag afterwards would
  // overwrite the false that the handler leaves.
  picturePending_ = true;
  const auto args = context_->GetSharedObject<InventorySnapshotManager>()->ApplySnapshot(
      item, *image, {this, &UIItemStatsController::HandlePicture}, false, false);
  // Without args the shot was cached and is on already, or nothing serves the item's type.
  if (!args) picturePending_ = false;
}

void UIItemStatsController::HandlePicture() {
  if (hierarchy_->image) hierarchy_->image->Object().SetActive(true);
  // The flag drops before the event goes out, so a subscriber already reads `PicturePending` as
  // false, and a repeated call raises nothing.
  if (!std::exchange(picturePending_, false)) return;
  PictureShown.SafeInvoke();
}

void UIItemStatsController::Init(InventoryItemModel& item) {
  // Must be set before the loop below, because `MaxValue` takes the item type from it. Only the
  // pointer is kept, so the item has to outlive its use here.
  Item = &item;
  ShowPicture(item);
  if (!item.ItemEntry) return;
  for (const auto& [statId, widget] : stats_) {
    const auto& rows = item.ItemEntry->Stats;
    const auto found = std::ranges::find_if(
        rows, [statId](const RowRef<ItemStatsEntry>& row) { return row->Stat.Id() == statId; });
    // The end check has to come first, as the second test dereferences the iterator.
    if (found == rows.end() || (*found)->Infinity) {
      widget->SetActive(false);
      continue;
    }
    widget->Init(**found, [this](const ItemStatsEntry& stat) { return MaxValue(stat); });
    widget->SetActive(true);
  }
}

// Takes the largest value of the stat among items of the shown item's type: rows of 3, 7 and 5
// give 7. Without content or an item entry it answers INT_MIN, which a float holds exactly, so the
// widget's cast back to int32_t stays in range and the bar hides all its sections.
float UIItemStatsController::MaxValue(const ItemStatsEntry& stat) const {
  float best = static_cast<float>(INT_MIN);
  const std::shared_ptr<Content> content = context_->FindContent();
  if (!content || !Item || !Item->ItemEntry) return best;
  const int32_t type = Item->ItemEntry->ItemType.Id();
  for (const RowRef<ItemEntry>& item : content->GetSorted<ItemEntry>()) {
    if (item->ItemType.Id() != type) continue;
    for (const RowRef<ItemStatsEntry>& row : item->Stats) {
      if (row->Stat.Id() == stat.Stat.Id()) best = std::max(best, row->Value);
    }
  }
  return best;
}

void UIItemStatsController::OnDispose() {
  if (hierarchy_) hierarchy_->Object().Destroy();
}

void UIRarityWidget::SetRarity(const RarityEntry& rarity) {
  const std::shared_ptr<Content> content = context_->FindContent();
  const std::vector<RowRef<RarityEntry>> all =
      content ? content->GetSorted<RarityEntry>() : std::vector<RowRef<RarityEntry>>{};
  if (hierarchy_->label) hierarchy_->label->SetText(rarity.Title());
  for (const Ref<engine::Graphic>& graphic : hierarchy_->colorGraphics) {
    graphic->SetColor(ColorOf(rarity, all.size()));
  }
  if (!hierarchy_->spriteImage || hierarchy_->sprites.empty()) return;
  std::vector<RowRef<RarityEntry>> sorted = all;
  // Sprites go by position in this order, not by the sort value itself: with sorts 10, 20 and 30,
  // the rarity of 20 takes sprite 1. The stable sort keeps rows of equal sort in content order.
  std::ranges::stable_sort(sorted, {}, [](const RowRef<RarityEntry>& row) { return row->Sort; });
  // With fewer sprites than rarities the image keeps its sprite, which also keeps the index below
  // within the list.
  if (hierarchy_->sprites.size() < sorted.size()) return;
  const auto found = std::ranges::find_if(
      sorted, [&rarity](const RowRef<RarityEntry>& row) { return row->Id == rarity.Id; });
  if (found == sorted.end()) return;
  hierarchy_->spriteImage->SetSprite(hierarchy_->sprites[found - sorted.begin()]);
}

engine::Color UIRarityWidget::ColorOf(const RarityEntry& rarity, size_t rarities) const {
  const auto& overrides = hierarchy_->overrideColors;
  // Sort counts from 1, so a sort of 3 reads index 2, and a sort of 0 must fall back to the row's
  // own colour or it would index before the start.
  const bool useOverride = overrides && overrides->size() >= rarities && rarity.Sort > 0 &&
                           overrides->size() >= static_cast<size_t>(rarity.Sort);
  return useOverride ? (*overrides)[rarity.Sort - 1] : ColorUtils::HexToColor(rarity.Color);
}

}  // namespace zavudu
