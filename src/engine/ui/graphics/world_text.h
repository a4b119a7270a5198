#pragma once

#include <cstdint>

#include "engine/ui/graphics/text.h"

namespace engine {

/// A text that stands in the world by itself, outside any canvas, readable along its object's z.
class WorldText final : public Text {
 public:
  /// Its font size and its rectangle are in units of this length.
  static constexpr float kMetresPerUnit = 0.1f;

  void Fields(FieldList& fields) override;

  /// Among blended things, a higher order is drawn later.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  /// Whether it shows through what is in front of it: an `overScreen` text always does.
  bool OnTop() const { return onTop_ || overScreen_; }
  /// Whether it is drawn after the screen's own interface too, over all of it, while the `Ui` lets
  /// such texts; otherwise it shows through the world, as `OnTop`.
  bool OverScreen() const { return overScreen_; }
  /// Whether, on the screen, it gives way to the texts drawn before it that keep apart too, and
  /// stays whole within the over-screen opening (`Ui::SetOverScreenOpening`).
  bool KeepsApart() const { return keepApart_; }
  /// What it tells of, such as the target that a hit's number flies off: it gives no way to the
  /// earlier texts of the same source, but stands over them. 0, the default, for none.
  uintptr_t Source() const { return source_; }
  void SetSource(uintptr_t source) { source_ = source; }
  /// Its object's world matrix as drawn now, before `kMetresPerUnit`: a far text grows about its
  /// object's origin by `ScreenFloorScale` of its "minPixelsPerMetre" (0, the default, for none),
  /// counted in metres at its parent's scale, so that a text hung on a thing that shrinks, such as
  /// a health bar held down by a `ViewShareCeiling`, still stands at its floor; a near one keeps
  /// its size, and the object's own scale still tells on top. Then, however near
  /// or zoomed in on, its font size spans at most "widestShareOfView" of the view's height (0, the
  /// default, for no limit): that ceiling wins over the floor. With a "widestSize", it is a text of
  /// that font size at its parent's scale that spans at most that share, and the text shrinks by
  /// as much: texts shown at several sizes, or growing by their own scale up to that size, keep
  /// their proportions to one another however near they are.
  Mat4 DrawnMatrix() const;

 private:
  /// The font size, in units at the object's parent's scale, that the ceiling bounds.
  float CeilingSize() const;
  /// The height of a unit of its parent's, in metres; 1 without a parent.
  float ParentScale() const;
  void OnEnable() override;
  void OnDisable() override;

  int sortingOrder_ = 0;
  bool onTop_ = false;
  bool overScreen_ = false;
  bool keepApart_ = false;
  float minPixelsPerMetre_ = 0;
  float widestShareOfView_ = 0;
  float widestSize_ = 0;
  uintptr_t source_ = 0;
};

}  // namespace engine
