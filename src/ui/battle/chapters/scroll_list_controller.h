#pragma once

#include <string>

#include "core/context/disposable_list.h"
#include "engine/templates/template.h"
#include "engine/tween/ease.h"
#include "engine/ui/controls/recycling_list.h"

namespace zavudu {

class Context;

/// Where `JumpToDataIndexClamped` goes. With `visibleCellsCount` 0 every index up to the last
/// cell is aligned at the list's start.
struct JumpToDataIndexArgs {
  int32_t index = 0;
  int32_t visibleCellsCount = 0;
  engine::Ease tweenType = engine::Ease::Linear;
  /// Seconds; 0 jumps at once.
  float duration = 0;
  bool ignoreStartingRange = false;
};

/// Feeds a recycling list from rows, with cells copied from the resource `ScrollItemName`. The
/// model cell is kept, inactive, under the list; disposing clears the list's cells.
class ScrollListBase : public DisposableList, public engine::ListSource {
 public:
  ScrollListBase(engine::RecyclingList& scroller, Context& context);

  void JumpToDataIndexClamped(const JumpToDataIndexArgs& args);

 protected:
  /// Loads the model cell and hooks the list's events; call from the derived constructor.
  engine::SceneObject& LoadTemplate(const std::string& name);
  void OnDispose() override;

  virtual void OnScroll(float) {}
  virtual void OnScrollChanged(bool) {}
  virtual void OnCellVisibilityChanged(engine::ListCell&) {}

  Ref<engine::RecyclingList> scroller_;
  Context& context_;
  bool isScrolling_ = false;

 private:
  void HandleScrollingChanged(bool scrolling);

  Ref<engine::SceneObject> model_;
};

/// The same, with cells of the view type `T`.
template <class T>
class ScrollListController : public ScrollListBase {
 public:
  using ScrollListBase::ScrollListBase;

 protected:
  virtual std::string ScrollItemName() const = 0;
  /// Call from the derived constructor, once `ScrollItemName` answers.
  void Load() { scrollItemTemplate_ = LoadTemplate(ScrollItemName()).template GetComponent<T>(); }
  /// A reused cell, or a new one with `isNew` set.
  engine::RecyclingList::Taken TakeCell() { return scroller_->TakeCell(*scrollItemTemplate_); }

  Ref<T> scrollItemTemplate_;
};

}  // namespace zavudu
