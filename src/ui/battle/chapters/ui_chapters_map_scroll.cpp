/*
 * Keeps the map's rows and the selected one, hands out recycled cells for them, and tints and
 * slides the background as the list scrolls. SetData loads the rows and marks the selection
 * silently; Select, reached from a cell's tap or from ForceSelectAndScrollTo, also redraws the
 * live cells and tells the owner through OnSelectionChanged.
 */
#include "ui/battle/chapters/ui_chapters_map_scroll.h"

#include <cmath>

#include "content/store/content.h"
#include "core/context/context.h"
#include "core/events/safe_invoke.h"
#include "core/names/template_names.h"
#include "engine/math/scalar.h"
#include "tables/settings/tuning_tables.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/framework/widgets/infinite_image_scroller.h"

namespace zavudu {
namespace {

/// The background's pattern repeats this many times across its width.
constexpr int32_t kMapLoopPeriod = 3;
/// The jumps put the wanted chapter this many cells from the list's start.
constexpr int32_t kChaptersBefore = 3;

/// 0 to 1 while `t` goes from 0 to 1, back to 0 by 2, and so on.
float PingPong(float t) { return 1 - std::abs(engine::Repeat(t, 2) - 1); }

}  // namespace

UIChaptersMapScrollController::UIChaptersMapScrollController(UIChaptersMapHierarchy& hierarchy,
                                                             Context& context)
    : ScrollListController(*hierarchy.mapScroll, context), hierarchy_(hierarchy) {
  // Virtual calls made from this constructor reach this class's own overrides, which they would
  // not do from the base constructor.
  Load();
  const std::shared_ptr<Content> content = context.FindContent();
  if (content) settings_ = content->GetSettings<ZavuduSharedSettingsEntry>();
  if (hierarchy.mapImageContainer)
    mapImageScroller_ =
        std::make_unique<InfiniteImageScroller>(*hierarchy.mapImageContainer, kMapLoopPeriod);
  scroller_->ValueChanged.Add(this, [this] { HandleValueChanged(); });
}

UIChaptersMapScrollController::~UIChaptersMapScrollController() = default;

std::string UIChaptersMapScrollController::ScrollItemName() const {
  return TemplateNames::ChaptersMapScrollCell;
}

engine::ListCell& UIChaptersMapScrollController::GetCellView(int dataIndex) {
  const engine::RecyclingList::Taken taken = TakeCell();
  auto& cell = static_cast<UIChaptersMapScrollCellView&>(taken.cell);
  // A recycled cell has been initialised already, so it only gets new data and a handler, which
  // replaces its old one.
  if (taken.isNew) cell.Initialize(context_);
  cell.SetData(data_.at(dataIndex));
  cell.Subscribe({this, [this](const ChaptersMapScrollData& row) { Select(row); }});
  return cell;
}

void UIChaptersMapScrollController::SetData(std::vector<ChaptersMapScrollData> rows,
                                            int32_t currentChapter) {
  data_ = std::move(rows);
  // Marks the selection before the reload, so that the cells are drawn with the right flag. It
  // overrides the flags that the rows came with.
  SetSelected(currentChapter);
  scroller_->Reload();
}

void UIChaptersMapScrollController::SetSelected(int32_t chapterNumber) {
  for (ChaptersMapScrollData& row : data_) {
    row.selected = row.chapterNumber == chapterNumber;
    // If no row has this number, the flags are all cleared but SelectedData keeps its former
    // value.
    if (row.selected) SelectedData = row;
  }
}

void UIChaptersMapScrollController::Select(const ChaptersMapScrollData& row) {
  // `row` may still carry an old `selected` flag; SetSelected then replaces this copy with the
  // marked row from data_.
  SelectedData = row;
  SetSelected(row.chapterNumber);
  RefreshLiveCells();
  SafeInvoke(OnSelectionChanged);
}

void UIChaptersMapScrollController::RefreshLiveCells() {
  for (int i = 0; i < GetNumberOfCells(); ++i) {
    // Rows without a live cell are skipped; they get their data in GetCellView when they scroll
    // into view.
    if (auto* cell = static_cast<UIChaptersMapScrollCellView*>(scroller_->CellAt(i)))
      cell->SetData(data_[i]);
  }
}

void UIChaptersMapScrollController::ScrollTo(int32_t chapterNumber) {
  // Chapter 10 lies at index 9 and the jump goes to index 7, so two earlier chapters stay ahead of
  // it. Chapters 1 and 2 give negative indexes and rely on the clamping.
  JumpToDataIndexClamped({.index = chapterNumber - kChaptersBefore});
}

void UIChaptersMapScrollController::ForceSelectAndScrollTo(int32_t chapterNumber) {
  for (const ChaptersMapScrollData& row : data_) {
    if (row.chapterNumber != chapterNumber) continue;
    Select(row);
    // A chapter that is not among the rows changes no selection, but the scroll below still runs.
    break;
  }
  JumpToDataIndexClamped({.index = chapterNumber - kChaptersBefore,
                          .tweenType = engine::Ease::OutQuad,
                          .duration = 0.5f});
}

void UIChaptersMapScrollController::HandleValueChanged() {
  const float position = scroller_->ScrollPosition();
  // A count of zero would divide by zero below, so the tint is then left alone.
  if (settings_ && settings_->MapColorChapterNumber > 0) {
    // With a MapColorChapterNumber of 20, index 10 gives a tint halfway between the two colours,
    // 20 the ending colour, 30 halfway again and 40 the starting one.
    const float t = static_cast<float>(scroller_->FirstVisibleIndex()) /
                    static_cast<float>(settings_->MapColorChapterNumber);
    const engine::Color from = hierarchy_->startingMapColor;
    const engine::Color tint = from + (hierarchy_->endingMapColor - from) * PingPong(t);
    for (const Ref<engine::UiImage>& image : hierarchy_->mapImages) {
      if (image) image->SetColor(tint);
    }
  }
  // The sign is turned so that the background moves against the growing scroll position.
  if (mapImageScroller_) mapImageScroller_->Update(-position);
}

}  // namespace zavudu
