#pragma once

#include <utility>
#include <vector>

#include "engine/loop/engine.h"

namespace engine {

class SceneObject;
class Widget;

/// Fits and arranges `root` and all that is switched on under it now, even while it is hidden.
void RebuildLayout(SceneObject& root);
/// Has the layout worked out again before the next drawing.
void InvalidateLayout();

/// Works the layout out in the frame's `UiLayout` phase, if a size or the tree has changed.
class Layouts final : public Module {
 public:
  Layouts();

  /// Does now what is waiting for that phase.
  void Settle();
  void Invalidate() { stale_ = true; }

  // The running widgets that fit or arrange list themselves.
  void Add(Widget& widget);
  void Remove(Widget& widget);

 private:
  /// Outermost first, once sorted.
  std::vector<Widget*> widgets_;
  uint64_t structureVersion_ = 0;
  bool stale_ = false;
};

}  // namespace engine
