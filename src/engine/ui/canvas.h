#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace engine {

enum class CanvasSpace { Screen, World };
constexpr const char* EnumNames(CanvasSpace) { return "Screen World"; }

/// How much a thing in the world must grow about `origin` for a metre there to cover at least
/// `minPixelsPerMetre` pixels across, as the main camera shows it. The floor is given for a screen
/// of 1080 x 1920 and follows the real screen as a screen canvas of that reference does, so a
/// text kept by it reads alike in every window. 1 when a metre there already covers that, when the
/// floor is 0, without a main camera, or with `origin` behind it; the result only ever enlarges.
float ScreenFloorScale(Vec3 origin, float minPixelsPerMetre);

/// How much a thing in the world `height` metres tall about `origin` must shrink to span at most
/// `share` of the main camera's view height, as a label hung close by, or seen through a scope's
/// narrow view, would cover what the player looks at. 1 when it spans no more already, when the
/// share is 0, without a main camera, or with `origin` behind it; the result only ever narrows.
float ScreenCeilingScale(Vec3 origin, float height, float share);

/// The root of a UI, which is drawn parent before child and in sibling order. A screen canvas sizes
/// and scales its object so that world units are pixels. A world canvas stays as it is placed and
/// takes no touches. A canvas inside another one is just a rectangle of that one.
class Canvas final : public Widget {
 public:
  /// The outermost canvas on or above `object`; null when there is none.
  static Canvas* Of(const SceneObject& object);

  void Fields(FieldList& fields) override;

  CanvasSpace Space() const { return space_; }
  /// A higher order is drawn over, and touched before, a lower one.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  /// In the world: whether it shows through what is in front of it.
  bool OnTop() const { return onTop_; }
  /// Its world matrix as drawn now. In the world, a far canvas grows about its object's origin
  /// by `ScreenFloorScale` of its "minPixelsPerMetre" (0, the default, for none), while a near one
  /// keeps its placed size. One with a "screenMargin" then moves across the screen by the least
  /// that leaves its rectangle that far inside the screen's edges (pixels of a 1080 x 1920 screen,
  /// scaled as the floor is) while the main camera shows its origin, and wholly off the screen past
  /// the edge that its origin has passed otherwise: a label hung on a thing reads whole or not at
  /// all.
  Mat4 DrawnMatrix() const;

  /// Pixels to a layout unit; 1 in the world.
  float ScaleFactor() const;
  Vec2 ReferenceResolution() const { return referenceResolution_; }
  /// 0 scales the reference's width to the screen's, and 1 its height. With none, whichever makes
  /// all of the reference fit.
  std::optional<float> Match() const { return match_; }
  void SetMatch(std::optional<float> match);

  bool IsRoot() const { return Of(Object()) == this; }
  /// Follows the size of the screen; the UI calls it when that has changed.
  void FitScreen();

 private:
  void OnEnable() override;
  void OnDisable() override;

  CanvasSpace space_ = CanvasSpace::Screen;
  int sortingOrder_ = 0;
  bool onTop_ = false;
  float minPixelsPerMetre_ = 0;
  std::optional<float> screenMargin_;
  Vec2 referenceResolution_{1080, 1920};
  std::optional<float> match_;
};

}  // namespace engine
