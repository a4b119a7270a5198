/*
 * Keeps the enabled layout widgets sorted by depth and runs them all in one pass when something is
 * stale. Changes only raise a flag through `InvalidateLayout`, so many in one frame cost one pass
 * in `Settle`.
 */
#include "engine/ui/layout/layouts.h"

#include <algorithm>

#include "engine/ui/widget.h"

namespace engine {
namespace {

int DepthOf(const Widget* widget) {
  int depth = 0;
  for (const SceneObject* each = &widget->Object(); each; each = each->Parent()) ++depth;
  return depth;
}

// Fitting runs innermost first, so a parent measures children that already have their size;
// arranging runs outermost first, so a child has its given size before it arranges its own. Widths
// are finished before heights, which may depend on them, as in a grid that wraps.
void LayOut(const std::vector<Widget*>& outermostFirst) {
  for (int axis = 0; axis < 2; ++axis) {
    for (size_t i = outermostFirst.size(); i-- > 0;) outermostFirst[i]->FitContent(axis);
    for (Widget* widget : outermostFirst) widget->ArrangeChildren(axis);
  }
}

}  // namespace

void RebuildLayout(SceneObject& root) {
  std::vector<Widget*> widgets = root.GetComponentsInChildren<Widget>();
  std::erase_if(widgets, [](const Widget* widget) { return !widget->Enabled(); });
  LayOut(widgets);
}

void InvalidateLayout() {
  if (Layouts* layouts = Engine::Current().Find<Layouts>()) layouts->Invalidate();
}

Layouts::Layouts() { Engine::Current().Phase(FramePhase::UiLayout).Add(this, &Layouts::Settle); }

void Layouts::Settle() {
  if (structureVersion_ != SceneObject::StructureVersion()) {
    structureVersion_ = SceneObject::StructureVersion();
    if (!std::ranges::is_sorted(widgets_, {}, DepthOf))
      std::ranges::stable_sort(widgets_, {}, DepthOf);
    stale_ = true;
  }
  if (stale_) LayOut(widgets_);
  // Cleared after the pass, because resizing rectangles during it raises the flag again.
  stale_ = false;
}

void Layouts::Add(Widget& widget) {
  widgets_.push_back(&widget);
  structureVersion_ = 0;
}

void Layouts::Remove(Widget& widget) { std::erase(widgets_, &widget); }

}  // namespace engine
