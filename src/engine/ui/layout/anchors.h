#pragma once

#include "engine/data/fields.h"
#include "engine/math/vector.h"

namespace engine {

enum class Alignment {
  BottomLeft,
  Bottom,
  BottomRight,
  Left,
  Center,
  Right,
  TopLeft,
  Top,
  TopRight
};
constexpr const char* EnumNames(Alignment) {
  return "BottomLeft Bottom BottomRight Left Center Right TopLeft Top TopRight";
}
/// That point of a rectangle, in fractions from its bottom left.
inline Vec2 FractionOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, index / 3) / 2.0f;
}

enum class Axes { None, Width, Height, Both };
constexpr const char* EnumNames(Axes) { return "None Width Height Both"; }
/// Throughout the UI, axis 0 is x and axis 1 is y.
constexpr bool Includes(Axes axes, int axis) { return static_cast<int>(axes) & (1 << axis); }

/// The part of its parent that a rectangle holds on to, in fractions from the bottom left.
struct Anchors {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

/// Authored as an alignment's name; as "Fill", "Row", "Column", "TopEdge", "BottomEdge", "LeftEdge"
/// or "RightEdge"; as a point [x, y]; or as [left, bottom, right, top].
template <>
struct FieldTraits<Anchors> {
  static void Load(Anchors& anchors, const DataNode& node, const LoadContext& context);
};

}  // namespace engine
