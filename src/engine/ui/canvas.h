#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace engine {

enum class CanvasSpace { Screen, World };
constexpr const char* EnumNames(CanvasSpace) { return "Screen World"; }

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
  Vec2 referenceResolution_{1080, 1920};
  std::optional<float> match_;
};

}  // namespace engine
