#pragma once

#include <string>
#include <vector>

#include "core/context/disposable_list.h"
#include "foundation/collections/ordered_map.h"
#include "foundation/numbers/int_range.h"
#include "model/money/money_batch.h"
#include "tables/economy/ad_tables.h"
#include "ui/framework/views.h"

namespace engine {
class Tween;
}

namespace zavudu {

class Context;
class IconsSpriteManager;
struct UILabeledButton;

/// One cell of the wheel: its share of the half circle is the filler's fill.
struct AdBoosterCellHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::UiImage> Filler;
  Ref<engine::Text> Label;
};

/// The reward-multiplier wheel: a half circle of cells and a pointer that swings across it.
struct AdBoosterHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  /// Where the cell labels sit, in view units from the centre.
  int32_t CircleRadius = 0;
  std::vector<Ref<AdBoosterCellHierarchy>> Cells;
  Ref<engine::SceneObject> Pointer;
};

/// Drives the wheel of an ad button: while the pointer swings, the button's label shows the
/// reward times the multiplier under it; a finger on the button holds the pointer where it was
/// shown, and `Stop` rests it there. A booster row whose
/// multipliers repeat, whose cell rows are fewer than the view's cells, or whose weights add up to
/// nothing is reported and shows no wheel.
class AdBoosterController final : public DisposableList {
 public:
  AdBoosterController(UILabeledButton& button, AdBoosterHierarchy& view, Context& context);

  /// Without a row the wheel hides and the multiplier is 1.
  void Setup(RowRef<AdBoostersEntry> entry, const MoneyBatch& reward);
  int32_t TryGetBoosterModifier() const;
  void Stop();

 private:
  using Self = AdBoosterController;

  bool Validate(const AdBoostersEntry& entry) const;
  void StartPointer(float sweepSeconds);
  void LayOutCells(const AdBoostersEntry& entry);
  void UpdatePrice();
  /// A finger is on the button.
  bool Pressed() const;
  /// Pins the pointer where the label last showed it and pauses its swing until the finger lifts.
  void Hold();

  UILabeledButton* button_;
  AdBoosterHierarchy* hierarchy_;
  Ref<IconsSpriteManager> iconsSpriteManager_;
  Context& context_;
  Ref<engine::Tween> pointerTween_;
  /// While the swing is held: plays it again once the finger has gone.
  Ref<engine::Tween> holdWatch_;
  /// Degrees of the half circle swept from its left end, both ends included, by multiplier.
  OrderedMap<int32_t, IntRange> boostDegreeRanges_;
  RowRef<AdBoostersEntry> entry_;
  /// The pointer's angle as the label last showed it.
  float shownDegrees_ = 0;
  int32_t currentPrice_ = 0;
  int32_t rewardBaseAmount_ = 0;
  std::string moneyIcon_;
};

}  // namespace zavudu
