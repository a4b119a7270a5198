#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/context/disposable_list.h"
#include "core/ownership.h"
#include "model/bonuses/item_view_data.h"
#include "tables/row_types.h"
#include "ui/framework/views.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace zavudu {

class Context;
class ItemModel;
struct BonusEntry;

/// One slot that shows one rolled item: its amount and icon, and the picture of an item that has a
/// 3D model when the slot carries a `UIBonusSlotPictureHierarchy`. An item with nothing to show
/// hides the slot.
class UILabelIconBonusSlot final : public DisposableList {
 public:
  UILabelIconBonusSlot(LabelIconHierarchy& hierarchy, Context& context);

  void Init(std::shared_ptr<ItemModel> item);
  /// Shows the first item that the bonus rolls for display.
  void InitSingleBonus(const BonusEntry* bonus);
  void SetSecondLabel(const std::string& text);
  void SetActive(bool active);
  bool IsActive() const;
  LabelIconHierarchy& Hierarchy() const { return *hierarchy_; }
  const std::shared_ptr<ItemModel>& Item() const { return item_; }
  /// Of the item shown; null while the slot shows nothing.
  const std::shared_ptr<ItemViewData>& ViewData() const { return viewData_; }

 private:
  void ShowPicture();
  /// The model of the item row `askedItemId`, made for the picture.
  void HandleGraphics(engine::SceneObject& model, int32_t askedItemId);
  void HandlePictureReady();

  Ref<LabelIconHierarchy> hierarchy_;
  Context* context_;
  /// The item row of the picture asked for; empty while none is.
  RowRef<ItemEntry> pictured_;
  std::shared_ptr<ItemModel> item_;
  std::shared_ptr<ItemViewData> viewData_;
};

/// The items of a bonus roll for display: nothing reaches the player model. Items without a
/// display form are left out of `shown` but kept in `all`, which is what a purchase grants.
struct DisplayRoll {
  std::vector<std::shared_ptr<ItemModel>> all;
  std::vector<std::shared_ptr<ItemModel>> shown;
};
DisplayRoll RollForDisplay(Context& context, const BonusEntry& bonus);

/// What the view controller of the item's type shows of it; null when it shows nothing.
std::shared_ptr<ItemViewData> GetViewData(const ItemModel& item);

/// Raises one `FlyingIconsGlobalEvent` for each shown currency slot, the callback going with the
/// first; false when none was raised, and then the callback has not run.
bool SendSlotsFlyingIcons(Context& context,
                          const std::vector<std::unique_ptr<UILabelIconBonusSlot>>& slots,
                          Action callback);

}  // namespace zavudu
