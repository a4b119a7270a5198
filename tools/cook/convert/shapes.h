#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace zavudu::cook {

enum class ShapeKind { Box, Sphere, Cylinder, Capsule, Wedge, Cloud };
constexpr const char* EnumNames(ShapeKind) { return "Box Sphere Cylinder Capsule Wedge Cloud"; }

/// One solid of a model recipe, about its own centre, before it is placed.
struct ShapeSpec {
  ShapeKind kind = ShapeKind::Box;
  /// A box's or wedge's edges; a cloud's length, height and depth.
  engine::Vec3 size{1};
  /// A sphere's, cylinder's or capsule's; a cylinder's is at its bottom.
  float radius = 0.5f;
  /// A cylinder's or capsule's, tip to tip, along y.
  float height = 1;
  /// The top's size as a share of the bottom's: x and z for a box, x for a cylinder (0: a cone).
  engine::Vec2 taper{1};
  /// Corners round a cylinder or capsule, from 3.
  int sides = 8;
  /// A sphere's subdivisions of its icosahedron, 0 to 2.
  int detail = 1;
  /// Moves each corner up to this far, the same for the same seed: rocks, bushes, rough wood. The
  /// seed also draws the puffs of a cloud.
  float jitter = 0;
  uint32_t seed = 1;
  /// Rings of a capsule's rounded ends, 1 or 2; not authored: coarse versions take fewer.
  int capRings = 2;
};

/// A flat, convex polygon whose corners run clockwise seen from outside.
using Face = std::vector<engine::Vec3>;

/// The faces of a shape. Throws `std::invalid_argument` for sizes that make no solid.
std::vector<Face> ShapeFaces(const ShapeSpec& spec);

/// The same solid with fewer faces, for drawing it small: fewer sides, rings and subdivisions.
ShapeSpec Coarser(ShapeSpec spec);

}  // namespace zavudu::cook
