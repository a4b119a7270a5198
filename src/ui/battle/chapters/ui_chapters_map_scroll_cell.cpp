/*
 * Fills one reusable cell of the chapter map from a row of chapter data and reports clicks on it.
 * OnWake stores the selection frame's resting size, and Initialize fetches the icons manager and
 * routes the button to HandleClick. SetData starts with Reset, so nothing of the previous row's
 * selection pulse survives when the cell takes another chapter. The stored row then serves both
 * ShowPortrait and later clicks.
 */
#include <cmath>

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "core/events/safe_invoke.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/text/format.h"
#include "tables/battle/mob_tables.h"
#include "tables/ids/ui_ids.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/chapters/ui_chapters_map_scroll.h"
#include "ui/framework/actions/actions_bus_controller.h"

namespace zavudu {
namespace {

/// The connector leans up towards an even cell and down towards an odd one.
constexpr float kLineAngle = 66;
// Multiplies the height alone: a selection frame 100 high pulses between 100 and 120.
constexpr float kSelectionGrowth = 1.2f;

void Show(const Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void UIChaptersMapScrollCellHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("content", content);
  fields.Add("line", line);
  fields.Add("heroPortrait", heroPortrait);
  fields.Add("stageObject", stageObject);
  fields.Add("stageLabel", stageLabel);
  fields.Add("button", button);
  fields.Add("selectionObject", selectionObject);
  fields.Add("lockObject", lockObject);
  fields.Add("checkmarkObject", checkmarkObject);
  fields.Add("selectionRect", selectionRect);
  fields.Add("frame", frame);
  fields.Add("stageBackground", stageBackground);
  fields.Add("currentColor", currentColor);
  fields.Add("lockedColor", lockedColor);
}

void UIChaptersMapScrollCellView::Fields(engine::FieldList& fields) {
  engine::ListCell::Fields(fields);
  fields.Require("hierarchy", hierarchy);
}

// The size has to be taken before a pulse changes it, because Reset restores it and SetData
// computes the pulse's target from it.
void UIChaptersMapScrollCellView::OnWake() {
  engine::ListCell::OnWake();
  if (hierarchy && hierarchy->selectionRect)
    initialSelectionSizeDelta_ = hierarchy->selectionRect->SizeDelta();
}

// The icons manager is fetched before the button check, so a cell without a button still gets its
// portrait and merely takes no clicks.
void UIChaptersMapScrollCellView::Initialize(Context& context) {
  iconsManager_ = context.GetSharedObject<IconsManager>();
  if (!hierarchy->button) return;
  clickSubscription_ = context.GetSharedObject<ActionsBusController>()->Register(
      UiElement::CommonButton, *hierarchy->button,
      {this, &UIChaptersMapScrollCellView::HandleClick});
}

void UIChaptersMapScrollCellView::OnDestroy() {
  Reset();
  if (clickSubscription_) clickSubscription_->Dispose();
  engine::ListCell::OnDestroy();
}

// The pulse is killed before the size is written back; a tween still running would overwrite it.
// The pulse loops without end, so nothing else stops it when the cell is refilled or destroyed.
void UIChaptersMapScrollCellView::Reset() {
  Data.reset();
  engine::tween::Kill(selectionTween_);
  selectionTween_ = nullptr;
  if (hierarchy && hierarchy->selectionRect)
    hierarchy->selectionRect->SetSizeDelta(initialSelectionSizeDelta_);
}

// An empty cell, the selected one and a passed chapter ignore the click. A Future chapter still
// reaches the handler, although its lock is showing.
void UIChaptersMapScrollCellView::HandleClick() {
  if (!Data || Data->selected || Data->status == ChapterMapStatus::Passed) return;
  SafeInvoke(itemClickHandler_, *Data);
}

void UIChaptersMapScrollCellView::SetData(const ChaptersMapScrollData& row) {
  Reset();
  Data = row;
  const UIChaptersMapScrollCellHierarchy& view = *hierarchy;
  if (view.stageLabel) view.stageLabel->SetText(Format("{0:00}", row.chapterNumber));
  ShowPortrait();
  const bool odd = row.chapterNumber % 2 != 0;
  // The sign is set from the absolute value, not flipped, so refilling a cell is repeatable: with
  // y at 40 or -40, chapter 3 gives -40 and chapter 4 gives 40.
  if (view.content) {
    const engine::Vec2 at = view.content->AnchoredPosition();
    view.content->SetAnchoredPosition({at.x, odd ? -std::abs(at.y) : std::abs(at.y)});
  }
  if (view.line) {
    engine::Vec3 angles = view.line->Object().LocalEuler();
    angles.z = odd ? kLineAngle : -kLineAngle;
    view.line->Object().SetLocalEuler(angles);
  }
  const ChapterMapStatus status = row.status;
  Show(view.lockObject, status == ChapterMapStatus::Future);
  Show(view.stageObject, status != ChapterMapStatus::Passed);
  Show(view.selectionObject, row.selected);
  if (view.line) view.line->Object().SetActive(status != ChapterMapStatus::Passed && !row.isLast);
  Show(view.checkmarkObject, status == ChapterMapStatus::Passed);
  Show(view.frame, status == ChapterMapStatus::Current);
  if (view.stageBackground)
    view.stageBackground->SetColor(status == ChapterMapStatus::Current ? view.currentColor
                                                                       : view.lockedColor);
  // Reset has just restored the resting size, so each pulse starts from there and does not grow
  // from an earlier one.
  if (row.selected && view.selectionRect) {
    const engine::Vec2 grown{initialSelectionSizeDelta_.x,
                             initialSelectionSizeDelta_.y * kSelectionGrowth};
    selectionTween_ = engine::tween::SizeDelta(*view.selectionRect, grown, 1)
                          .SetEase(engine::Ease::OutQuad)
                          .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

// Reads Data, so SetData must store the row first. The portrait is hidden before the lookups, and
// a break in the chain from chapter to hero set to first mob to icon leaves it hidden, instead of
// showing the previous chapter's hero.
void UIChaptersMapScrollCellView::ShowPortrait() {
  const Ref<engine::UiImage>& portrait = hierarchy->heroPortrait;
  if (!portrait) return;
  // A chapter without a hero portrait shows none.
  portrait->Object().SetActive(false);
  if (!iconsManager_ || !Data->chapter) return;
  const RowRef<MobsSetsEntry> heroes = Data->chapter->Heroes.Entry();
  if (!heroes || heroes->Mobs.Count() == 0) return;
  const RowRef<ZavuduMobsEntry> hero = heroes->Mobs[0]->ZavuduMob.Entry();
  if (!hero || !hero->PortraitIcon) return;
  portrait->Object().SetActive(true);
  iconsManager_->AssignIconAndResize(hero->PortraitIcon, *portrait);
}

}  // namespace zavudu
