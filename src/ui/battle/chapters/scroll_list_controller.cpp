/*
 * Ties a recycling list to the object that feeds it: loading the template registers the source and
 * the event hooks, and disposal empties the list and removes the model cell.
 */
#include "ui/battle/chapters/scroll_list_controller.h"

#include "engine/assets/asset_source.h"

namespace zavudu {

ScrollListBase::ScrollListBase(engine::RecyclingList& scroller, Context& context)
    : scroller_(scroller), context_(context) {}

engine::SceneObject& ScrollListBase::LoadTemplate(const std::string& name) {
  engine::SceneObject& model =
      engine::Instantiate(*engine::Resources().Load<engine::Template>(name), &scroller_->Object());
  model.SetActive(false);
  model_ = model;
  scroller_->SetSource(this);
  scroller_->CellVisibilityChanged.Add(this, &ScrollListBase::OnCellVisibilityChanged);
  scroller_->Scrolled.Add(this, &ScrollListBase::OnScroll);
  scroller_->ScrollingChanged.Add(this, &ScrollListBase::HandleScrollingChanged);
  return model;
}

void ScrollListBase::HandleScrollingChanged(bool scrolling) {
  // Stored before the hook runs, so that an override already reads the new state.
  isScrolling_ = scrolling;
  OnScrollChanged(scrolling);
}

void ScrollListBase::JumpToDataIndexClamped(const JumpToDataIndexArgs& args) {
  engine::RecyclingList::Jump jump{
      .useSpacing = true, .ease = args.tweenType, .duration = args.duration};
  // With 5 visible cells, indices up to 5 go to the very start when the flag is set.
  if (args.index <= args.visibleCellsCount && args.ignoreStartingRange)
    return scroller_->JumpToDataIndex(0, jump);
  const int32_t count = scroller_->CellCount();
  // Past this limit too few cells remain to fill the view: with 20 cells and 5 visible, 15 is
  // still aligned at the start, while 16 jumps to the last cell.
  if (args.index <= count - args.visibleCellsCount)
    return scroller_->JumpToDataIndex(args.index, jump);
  jump.viewOffset = 1;
  jump.cellOffset = 1;
  scroller_->JumpToDataIndex(count - 1, jump);
}

void ScrollListBase::OnDispose() {
  DisposableList::OnDispose();
  if (!scroller_) return;
  scroller_->Clear();
  scroller_->SetSource(nullptr);
  if (model_) model_->Destroy();
}

}  // namespace zavudu
