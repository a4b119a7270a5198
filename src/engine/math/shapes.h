/*
 * Plain value types for picking, culling and layout sums: a ray, a box along the axes and a flat
 * rectangle. Boxes count their faces as inside and touching boxes intersect, while rectangles
 * leave out their right and top edges. Box queries expect `min` to be no greater than `max` on
 * each axis, and nothing here checks it.
 */
#pragma once

#include "engine/math/vector.h"

namespace engine {

struct Ray {
  Ray() = default;
  /// The direction is normalised.
  Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(Normalized(direction)) {}

  // `distance` is in world units because the constructor normalises the direction. A zero
  // direction stays zero, and then each distance gives the origin.
  Vec3 PointAt(float distance) const { return origin + direction * distance; }

  Vec3 origin;
  Vec3 direction = kForward;
};

/// A box along the axes.
struct Bounds {
  static Bounds FromCenter(Vec3 center, Vec3 size) {
    return {center - size / 2.0f, center + size / 2.0f};
  }

  Vec3 Center() const { return (min + max) / 2.0f; }
  Vec3 Size() const { return max - min; }
  Vec3 Extents() const { return Size() / 2.0f; }
  // A point is inside exactly when clamping leaves it unchanged, so points on a face count.
  bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
  bool Intersects(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
  }

  // A point is a box of no size. A default box is the point at the origin, so growing one keeps
  // the origin inside.
  void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
  void Encapsulate(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  /// The smallest box around this one after `matrix`.
  Bounds Transformed(const Mat4& matrix) const {
    // Each column of the matrix is where one axis goes. Adding their absolute values, scaled by
    // the size, gives the new extent without visiting eight corners: a unit cube turned 45 degrees
    // about y becomes about 1.414 wide in x and z.
    const Vec3 size = Size();
    return FromCenter(TransformPoint(matrix, Center()), glm::abs(Vec3(matrix[0])) * size.x +
                                                            glm::abs(Vec3(matrix[1])) * size.y +
                                                            glm::abs(Vec3(matrix[2])) * size.z);
  }

  Vec3 min;
  Vec3 max;
};

/// A rectangle from its bottom left corner.
struct Rect {
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() / 2.0f; }
  bool Contains(Vec2 point) const {
    // Half-open, so rectangles side by side never share a point: with x 0 and width 10, 0 is
    // inside and 10 is not.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  /// The two share some area; rectangles that only touch do not.
  bool Overlaps(const Rect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
  }
  bool operator==(const Rect&) const = default;

  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

}  // namespace engine
