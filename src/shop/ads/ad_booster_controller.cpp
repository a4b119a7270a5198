/*
 * Runs a reward-multiplier wheel on an ad button. Setup checks the booster row, starts a pointer
 * swinging over a half circle and divides that half circle among the cells by weight. While the
 * pointer swings, each tween update turns its angle into a multiplier and writes the multiplied
 * reward on the button's label. The pointer's rotation is the one source of the multiplier, so
 * whoever asks for it after Stop gets the cell where the pointer rests. Two tweens share the
 * pointer: the swing, and a watch that resumes it after a press.
 */
#include "shop/ads/ad_booster_controller.h"

#include <cmath>
#include <set>

#include "assets/sprites/icons_sprite_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "core/errors/exc.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "tables/economy/money_tables.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {

namespace {

constexpr float kHalfCircle = 180;

// Under the default rounding mode a tie goes to the even neighbour: 22.5 gives 22 and 67.5 gives
// 68.
int32_t RoundHalfToEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace

void AdBoosterCellHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("Filler", Filler);
  fields.Add("Label", Label);
}

void AdBoosterHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("CircleRadius", CircleRadius);
  fields.Add("Cells", Cells);
  fields.Add("Pointer", Pointer);
}

AdBoosterController::AdBoosterController(UILabeledButton& button, AdBoosterHierarchy& view,
                                         Context& context)
    : button_(&button),
      hierarchy_(&view),
      iconsSpriteManager_(context.GetSharedObject<IconsSpriteManager>()),
      context_(context) {
  // The wheel stays hidden until Setup accepts a row.
  view.SetActive(false);
  AddDisposable(Action(this, &Self::Stop));
}

void AdBoosterController::Setup(RowRef<AdBoostersEntry> entry, const MoneyBatch& reward) {
  // The old swing must end first, since its updates would go on writing prices from the former
  // row.
  Stop();
  // A rejected row is treated as no row from here on. LayOutCells relies on this check: it indexes
  // the row's cells by the view's and divides by the total weight.
  if (entry && !Validate(*entry)) entry = nullptr;
  hierarchy_->SetActive(static_cast<bool>(entry));
  entry_ = entry;
  if (button_->Label) button_->Label->SetText(UiText("UI_AddBooster_Reward_Get"));
  if (!entry) return;

  rewardBaseAmount_ = reward.LastValue.Value;
  const RowRef<MoneyEntry>& currency = reward.LastValue.Entry();
  moneyIcon_ = currency && currency->Icon ? iconsSpriteManager_->GetIconSprite(currency->Icon) : "";
  if (hierarchy_->Pointer) hierarchy_->Pointer->SetLocalEuler({0, 0, 0});
  shownDegrees_ = 0;
  boostDegreeRanges_ = {};
  StartPointer(entry->PointerSpeed);
  LayOutCells(*entry);
}

// Multipliers must differ because they are the keys of boostDegreeRanges_, where a repeat would
// share one entry. A later fault overwrites an earlier one, so a row that both repeats a
// multiplier and has no weight is reported for its weight.
bool AdBoosterController::Validate(const AdBoostersEntry& entry) const {
  std::string fault;
  std::set<int32_t> multipliers;
  int64_t totalWeight = 0;
  for (const RowRef<AdBoosterCellsEntry>& cell : entry.Cells) {
    if (!multipliers.insert(cell->Multiplier).second) fault = "repeats a multiplier";
    totalWeight += cell->Weight;
  }
  if (totalWeight <= 0) fault = "has no weight";
  if (entry.Cells.Count() < static_cast<int32_t>(hierarchy_->Cells.size()))
    fault = "has fewer cells than its wheel";
  if (fault.empty()) return true;
  Exc::Report(ExcMap::CONTENT_MISSING_DATA, "Ad booster " + std::to_string(entry.Id) + " " + fault);
  return false;
}

void AdBoosterController::StartPointer(float sweepSeconds) {
  if (!hierarchy_->Pointer) return;
  // From the left end clockwise to the right end, as a plain angle so that it never turns the
  // short way round the back.
  engine::Sequence& sequence = engine::tween::NewSequence(*hierarchy_->Pointer);
  // One sweep takes z from 0 to -180 in sweepSeconds, and the yoyo loop takes as long to come
  // back.
  sequence.Append(engine::tween::LocalRotate(*hierarchy_->Pointer, engine::tween::Axis::Z,
                                             -kHalfCircle, sweepSeconds)
                      .SetEase(engine::Ease::InOutQuad));
  sequence.SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo)
      .OnUpdate({this, &Self::UpdatePrice});
  pointerTween_ = &sequence;
}

// Weights become percentages, then degrees from the left end. Weights 50, 30 and 20 give the
// ranges 0 to 90, 90 to 144 and 144 to 180.
void AdBoosterController::LayOutCells(const AdBoostersEntry& entry) {
  double totalWeight = 0;
  for (const RowRef<AdBoosterCellsEntry>& cell : entry.Cells) totalWeight += cell->Weight;
  double start = 0;
  for (size_t i = 0; i < hierarchy_->Cells.size(); ++i) {
    const AdBoosterCellsEntry& row = *entry.Cells[static_cast<int32_t>(i)];
    const double startPercent = start;
    const double startDegrees = start * kHalfCircle / 100;
    start += row.Weight / totalWeight * 100;
    const double endDegrees = start * kHalfCircle / 100;
    boostDegreeRanges_.Set(row.Multiplier,
                           {RoundHalfToEven(startDegrees), RoundHalfToEven(endDegrees)});
    AdBoosterCellHierarchy* cell = hierarchy_->Cells[i].Get();
    // An empty view cell loses its drawing only; its range is already set and can still be hit.
    if (!cell) continue;
    // Zero degrees is the left end, hence the minus before the cosine. For the range 0 to 90 the
    // middle is 45 degrees, and a radius of 100 puts the label near (-71, 71).
    const double middle = (startDegrees + endDegrees) / 2 * M_PI / kHalfCircle;
    if (cell->Label) {
      engine::RectTransform::OfAuthored(cell->Label->Object())
          .SetAnchoredPosition({static_cast<float>(-std::cos(middle) * hierarchy_->CircleRadius),
                                static_cast<float>(std::sin(middle) * hierarchy_->CircleRadius)});
      cell->Label->SetText("x" + std::to_string(row.Multiplier));
    }
    // The fill reaches from this cell's start to the end of the half circle: starts at 0, 50 and
    // 80 percent give 1, 0.5 and 0.2.
    if (cell->Filler) cell->Filler->SetFillAmount(static_cast<float>(1 - startPercent / 100));
  }
}

int32_t AdBoosterController::TryGetBoosterModifier() const {
  if (!entry_ || !hierarchy_->Pointer) return 1;
  float z = std::fmod(hierarchy_->Pointer->LocalEuler().z, 360.0f);
  if (z < 0) z += 360;
  int32_t angle = static_cast<int32_t>(360 - z);
  if (angle == 360) angle = 0;
  for (const auto& [multiplier, range] : boostDegreeRanges_) {
    if (range.Contains(angle)) return multiplier;
  }
  return 1;
}

bool AdBoosterController::Pressed() const {
  return button_->Button && button_->Button->IsPressed();
}

void AdBoosterController::UpdatePrice() {
  // A finger on the button holds the pointer where the player saw it: the click, which stops the
  // wheel, comes only as the finger lifts, and the pointer would run on under it until then.
  if (Pressed()) return Hold();
  // Kept so that Hold can put the pointer back to the angle that matches the price on the label.
  shownDegrees_ = hierarchy_->Pointer->LocalEuler().z;
  currentPrice_ = TryGetBoosterModifier() * rewardBaseAmount_;
  if (button_->Label) button_->Label->SetText(std::to_string(currentPrice_) + " " + moneyIcon_);
}

void AdBoosterController::Hold() {
  hierarchy_->Pointer->SetLocalEuler({0, 0, shownDegrees_});
  pointerTween_->Pause();
  // The swing waits while it is paused: a finger that slides off the button and lifts elsewhere,
  // which clicks nothing, lets it go on from where it was held.
  engine::tween::Kill(holdWatch_);
  // The paused swing no longer drives UpdatePrice, so a second sequence polls the button. Its
  // one-second interval has no meaning of its own; the endless loop just keeps OnUpdate running.
  engine::Sequence& watch = engine::tween::NewSequence(*hierarchy_->Pointer);
  watch.AppendInterval(1).SetLoops(engine::Tween::kForever).OnUpdate({this, [this] {
                                                                        if (Pressed()) return;
                                                                        engine::tween::Kill(
                                                                            holdWatch_);
                                                                        holdWatch_ = nullptr;
                                                                        if (pointerTween_)
                                                                          pointerTween_->Play();
                                                                      }});
  holdWatch_ = &watch;
}

// Leaves the pointer's rotation, the ranges and the row alone, so TryGetBoosterModifier still
// answers for the resting place. The watch must go too, as it exists to play the swing again.
void AdBoosterController::Stop() {
  engine::tween::Kill(holdWatch_);
  holdWatch_ = nullptr;
  engine::tween::Kill(pointerTween_);
  pointerTween_ = nullptr;
}

}  // namespace zavudu
