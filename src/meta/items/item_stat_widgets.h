#pragma once

#include <functional>
#include <map>
#include <memory>

#include "core/context/disposable_list.h"
#include "core/events/event.h"
#include "meta/items/item_stat_views.h"
#include "tables/row_types.h"

namespace zavudu {

class Context;
class InventoryItemModel;
struct ItemStatsEntry;

/// A bar of sections: the first `maximum` show, and the first `value` of them are filled.
class UISectionsProgressWidget {
 public:
  explicit UISectionsProgressWidget(UISectionsProgressWidgetHierarchy& hierarchy)
      : hierarchy_(&hierarchy) {}
  void SetProgress(int32_t value, int32_t maximum);

 private:
  Ref<UISectionsProgressWidgetHierarchy> hierarchy_;
};

/// One stat widget of a stats panel.
class UIItemStatController final : public DisposableList {
 public:
  /// The best value of the stat among comparable items.
  using MaxValueGetter = std::function<float(const ItemStatsEntry&)>;

  explicit UIItemStatController(UIItemStatHierarchy& hierarchy);
  /// Without a getter the sections bar is scaled against its own number of sections. A gauge
  /// keeps its template's range, one track for every item.
  void Init(const ItemStatsEntry& stat, const MaxValueGetter& maxValue);
  void SetActive(bool active) { hierarchy_->SetActive(active); }

 private:
  Ref<UIItemStatHierarchy> hierarchy_;
  std::unique_ptr<UISectionsProgressWidget> sectionsProgress_;
};

/// The stats of one inventory item; locked items show no picture. Disposing it destroys the
/// panel.
class UIItemStatsController final : public DisposableList {
 public:
  UIItemStatsController(UIItemStatsHierarchy& hierarchy, Context& context);
  void Init(InventoryItemModel& item);
  void SetActive(bool active) { hierarchy_->SetActive(active); }
  /// True from `Init` until the item's shot is on the panel's picture, while its model still
  /// loads; false at once for a cached shot, a locked item or a panel or item with no picture.
  bool PicturePending() const { return picturePending_; }

  InventoryItemModel* Item = nullptr;
  /// Raised when a shot that was pending is on the picture.
  Event<> PictureShown;

 protected:
  void OnDispose() override;

 private:
  float MaxValue(const ItemStatsEntry& stat) const;
  /// A still shot of the item; none while it is locked.
  void ShowPicture(const InventoryItemModel& item);
  void HandlePicture();

  Ref<UIItemStatsHierarchy> hierarchy_;
  Ref<Context> context_;
  std::map<int32_t, std::unique_ptr<UIItemStatController>> stats_;
  bool picturePending_ = false;
};

/// Shows a rarity by its title, colour and sprite.
class UIRarityWidget {
 public:
  UIRarityWidget(UIRarityWidgetHierarchy& hierarchy, Context& context)
      : hierarchy_(&hierarchy), context_(&context) {}
  void SetRarity(const RarityEntry& rarity);

 private:
  engine::Color ColorOf(const RarityEntry& rarity, size_t rarities) const;

  Ref<UIRarityWidgetHierarchy> hierarchy_;
  Ref<Context> context_;
};

}  // namespace zavudu
