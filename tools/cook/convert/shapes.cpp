/*
 * Makes the faces of a recipe's solids, centred on the origin. ShapeFaces checks the sizes, has a
 * maker list the corners, turns the faces outwards and lastly shifts the corners by the jitter.
 * Most makers pay no heed to which way their corners run, because FaceOutwards settles that from
 * the solid's centre; this works for convex solids, so a cloud does it puff by puff. Corners that
 * faces share should come out as the same numbers, or jitter would pull the faces apart.
 */
#include "cook/convert/shapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace zavudu::cook {
namespace {

using engine::Vec2;
using engine::Vec3;

/// A point of a turned outline: its distance from the y axis, and its height.
struct Ring {
  float radius;
  float y;
};

/// Turns an outline from bottom to top round the y axis. An end with a radius gets a cap.
std::vector<Face> Lathe(const std::vector<Ring>& outline, int sides) {
  const auto at = [sides](const Ring& ring, int side) {
    // The remainder brings the last corner back to angle 0, so the outline closes on the very same
    // numbers; 2 pi would give slightly different ones.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side % sides) /
                        static_cast<float>(sides);
    return Vec3(ring.radius * std::cos(angle), ring.y, ring.radius * std::sin(angle));
  };
  std::vector<Face> faces;
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    for (int side = 0; side < sides; ++side) {
      const Ring& lower = outline[i];
      const Ring& upper = outline[i + 1];
      Face face;
      // A ring of radius 0 is a single point, so its band consists of triangles, and a band
      // between two such points has no faces. Eight sides going from radius 0.5 to 0 give eight
      // triangles and one cap.
      if (lower.radius > 0) {
        face.insert(face.end(), {at(lower, side), at(lower, side + 1)});
      } else {
        face.push_back(Vec3(0, lower.y, 0));
      }
      if (upper.radius > 0) {
        face.insert(face.end(), {at(upper, side + 1), at(upper, side)});
      } else {
        face.push_back(Vec3(0, upper.y, 0));
      }
      if (face.size() < 3) continue;
      faces.push_back(face);
    }
  }
  for (const Ring& end : {outline.front(), outline.back()}) {
    if (end.radius <= 0) continue;
    Face cap;
    for (int side = 0; side < sides; ++side) cap.push_back(at(end, side));
    faces.push_back(cap);
  }
  return faces;
}

// Corners are given by their signs, and the taper narrows only the top ones. A size of 2 with a
// taper of 0.5 puts the bottom corners at x = -1 and 1 and the top ones at -0.5 and 0.5.
std::vector<Face> Box(Vec3 size, Vec2 taper) {
  const Vec3 half = size / 2.0f;
  const auto corner = [&](int x, int y, int z) {
    const Vec2 scale = y > 0 ? taper : Vec2(1);
    return Vec3(x * half.x * scale.x, y * half.y, z * half.z * scale.y);
  };
  std::vector<Face> faces;
  for (int axis = 0; axis < 3; ++axis) {
    for (const int sign : {-1, 1}) {
      Face face;
      // Goes round the other two axes in the same order for both signs, so one face of each pair
      // looks inwards until FaceOutwards turns it.
      for (const auto& [a, b] : {std::pair{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
        int c[3];
        c[axis] = sign;
        c[(axis + 1) % 3] = a;
        c[(axis + 2) % 3] = b;
        face.push_back(corner(c[0], c[1], c[2]));
      }
      faces.push_back(face);
    }
  }
  return faces;
}

/// A ramp that rises from its front edge (+z) to the full height at its back.
std::vector<Face> Wedge(Vec3 size) {
  const Vec3 h = size / 2.0f;
  const Vec3 bl(-h.x, -h.y, -h.z), br(h.x, -h.y, -h.z), fl(-h.x, -h.y, h.z), fr(h.x, -h.y, h.z);
  const Vec3 tl(-h.x, h.y, -h.z), tr(h.x, h.y, -h.z);
  return {{bl, br, fr, fl}, {bl, br, tr, tl}, {tl, tr, fr, fl}, {bl, tl, fl}, {br, tr, fr}};
}

std::vector<Face> Sphere(float radius, int detail) {
  // With this t, the golden ratio, the twelve points are the corners of a regular icosahedron;
  // their distance is set at the end.
  const float t = (1 + std::sqrt(5.0f)) / 2;
  std::vector<Vec3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                              {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                              {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
  std::vector<Face> faces;
  for (const auto& [a, b, c] : std::initializer_list<std::array<int, 3>>{
           {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
           {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
           {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}}) {
    faces.push_back({points[a], points[b], points[c]});
  }
  // Each round cuts every triangle into four at the middles of its edges: 20 faces at detail 0, 80
  // at 1, 320 at 2. Neighbours compute equal midpoints, as the order of the two ends does not
  // change their sum.
  for (int round = 0; round < detail; ++round) {
    std::vector<Face> finer;
    for (const Face& f : faces) {
      const Vec3 ab = (f[0] + f[1]) / 2.0f, bc = (f[1] + f[2]) / 2.0f, ca = (f[2] + f[0]) / 2.0f;
      finer.insert(finer.end(), {{f[0], ab, ca}, {ab, f[1], bc}, {ca, bc, f[2]}, {ab, bc, ca}});
    }
    faces = std::move(finer);
  }
  for (Face& face : faces) {
    for (Vec3& corner : face) corner = engine::Normalized(corner) * radius;
  }
  return faces;
}

// Lays out two half spheres, centred `middle` above and below the origin, for Lathe to turn. A
// height of 1 and a radius of 0.25 give a `middle` of 0.25 and tips at -0.5 and 0.5. A height
// below two radii gives a sphere, which is two radii high.
std::vector<Face> Capsule(float radius, float height, int sides, int capRings) {
  const float middle = std::max(height / 2 - radius, 0.0f);
  std::vector<Ring> outline = {{0, -middle - radius}};
  // Two rings mean steps of 30 degrees: -60, -30 and 0 below, then 0, 30 and 60 above. One ring
  // means steps of 45.
  const float step = 90.0f / static_cast<float>(std::clamp(capRings, 1, 2) + 1);
  // The half degree to spare keeps the ring at 0 if the summed steps land slightly above it.
  for (float angle = -90 + step; angle <= 0.5f; angle += step) {
    const float a = angle * std::numbers::pi_v<float> / 180;
    outline.push_back({radius * std::cos(a), -middle + radius * std::sin(a)});
  }
  // Stops before 90 degrees, because the tip is added separately with a radius of exactly 0, which
  // Lathe takes for a point.
  for (float angle = 0; angle < 90 - step / 2; angle += step) {
    const float a = angle * std::numbers::pi_v<float> / 180;
    outline.push_back({radius * std::cos(a), middle + radius * std::sin(a)});
  }
  outline.push_back({0, middle + radius});
  return Lathe(outline, sides);
}

/// The same point moves the same way, so faces that share a corner stay joined.
Vec3 Wobble(Vec3 point, uint32_t seed) {
  uint32_t hash = seed * 0x9E3779B9u;
  for (int i = 0; i < 3; ++i) {
    // Rounded to a ten-thousandth, so that tiny differences in arithmetic seldom change the hash.
    hash ^= static_cast<uint32_t>(std::lround(point[i] * 10000.0f));
    hash *= 0x85EBCA6Bu;
    hash ^= hash >> 13;
  }
  Vec3 offset;
  for (int i = 0; i < 3; ++i) {
    hash = hash * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly and give -1 to just under 1, so `jitter` limits the
    // shift along each axis by itself.
    offset[i] = static_cast<float>(hash >> 8) / static_cast<float>(1 << 24) * 2 - 1;
  }
  return offset;
}

/// Faces whose corners run the wrong way round are turned over.
void FaceOutwards(std::vector<Face>& faces) {
  // The average of all corners lies inside a convex solid, so a face whose normal points towards
  // it is the wrong way round. There must be at least one corner, as the sum is divided by their
  // number.
  Vec3 centre(0);
  size_t count = 0;
  for (const Face& face : faces) {
    for (const Vec3& corner : face) centre += corner;
    count += face.size();
  }
  centre /= static_cast<float>(count);
  for (Face& face : faces) {
    Vec3 middle(0), normal(0);
    for (size_t i = 0; i < face.size(); ++i) {
      middle += face[i];
      normal += glm::cross(face[i] - face[0], face[(i + 1) % face.size()] - face[0]);
    }
    middle /= static_cast<float>(face.size());
    // The first corner keeps its place: 0 1 2 3 becomes 0 3 2 1, and a fan from that corner still
    // splits the quad along the same diagonal.
    if (glm::dot(normal, middle - centre) < 0) std::reverse(face.begin() + 1, face.end());
  }
}

/// Numbers from 0 to 1 drawn from a seed, the same for the same seed.
class Draws {
 public:
  explicit Draws(uint32_t seed) : state_(seed * 0x9E3779B9u + 0x7F4A7C15u) {}

  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1 << 24);
  }
  float Between(float low, float high) { return low + (high - low) * Next(); }

 private:
  uint32_t state_;
};

/// A bank of puffs on a flat base, `size` long, high and deep: a row of spheres that swell towards
/// the middle, each placed, sized and stretched by the seed's draws, so that no two seeds give the
/// same outline. Each puff faces outwards on its own.
std::vector<Face> Cloud(Vec3 size, int detail, uint32_t seed) {
  // Puffs take their draws in a fixed order, so adding, removing or moving one changes the clouds
  // of existing seeds. None depends on `detail`, so a coarse cloud has the same puffs in the same
  // places.
  Draws draws(seed);
  // A bank 4 long and 2 high gives 2.8, which rounds to 3 puffs.
  const int puffs = std::clamp(static_cast<int>(std::lround(1.4f * size.x / size.y)), 2, 8);
  const float base = -size.y / 2;
  std::vector<Face> faces;
  for (int i = 0; i < puffs; ++i) {
    const float along = (static_cast<float>(i) + draws.Between(0.2f, 0.8f)) / puffs;
    const float swell = std::sin(std::numbers::pi_v<float> * along);
    const float rise = draws.Between(0.7f, 0.95f);
    // The tallest puff reaches the top of the bank, and none goes over it.
    const float radius = std::min(size.y / 2 * (0.5f + 0.6f * swell) * draws.Between(0.8f, 1.05f),
                                  size.y / (1 + rise));
    const float stretch = draws.Between(1.1f, 1.5f);
    // How far a centre may lie from the middle with the stretched puff still inside the length; 0
    // when the puff is at least as long as the bank.
    const float reach = std::max(size.x / 2 - radius * stretch, 0.0f);
    const float depth = std::max(size.z / 2 - radius, 0.0f);
    const Vec3 centre((along * 2 - 1) * reach, base + radius * rise, draws.Between(-1, 1) * depth);
    std::vector<Face> puff = Sphere(radius, detail);
    FaceOutwards(puff);
    for (Face& face : puff) {
      for (Vec3& corner : face) {
        corner = centre + Vec3(corner.x * stretch, corner.y, corner.z);
        // A centre is less than one radius above the base, so the puff would reach below it; those
        // corners are pressed flat.
        corner.y = std::max(corner.y, base);
      }
    }
    faces.insert(faces.end(), puff.begin(), puff.end());
  }
  return faces;
}

/// The faces with each corner moved up to the shape's `jitter` in the way its seed gives.
std::vector<Face> Jittered(std::vector<Face> faces, const ShapeSpec& spec) {
  if (spec.jitter <= 0) return faces;
  for (Face& face : faces) {
    for (Vec3& corner : face) corner += Wobble(corner, spec.seed) * spec.jitter;
  }
  return faces;
}

}  // namespace

std::vector<Face> ShapeFaces(const ShapeSpec& spec) {
  // All limits hold for every kind, so a sphere with a `size` of 0 fails although it does not use
  // it.
  if (spec.sides < 3 || spec.sides > 64) throw std::invalid_argument("\"sides\" is from 3 to 64");
  if (spec.detail < 0 || spec.detail > 2) throw std::invalid_argument("\"detail\" is from 0 to 2");
  if (glm::any(glm::lessThanEqual(spec.size, Vec3(0))) || spec.radius <= 0 || spec.height <= 0) {
    throw std::invalid_argument("a shape's sizes are above 0");
  }
  std::vector<Face> faces;
  switch (spec.kind) {
    case ShapeKind::Box: faces = Box(spec.size, spec.taper); break;
    case ShapeKind::Wedge: faces = Wedge(spec.size); break;
    case ShapeKind::Sphere: faces = Sphere(spec.radius, spec.detail); break;
    // The puffs are turned already. Judged from the middle of the whole bank, their inner faces
    // would be turned the wrong way.
    case ShapeKind::Cloud: return Jittered(Cloud(spec.size, spec.detail, spec.seed), spec);
    case ShapeKind::Capsule:
      faces = Capsule(spec.radius, spec.height, spec.sides, spec.capRings);
      break;
    case ShapeKind::Cylinder:
      // A taper below 0 counts as 0, which makes a cone.
      faces = Lathe({{spec.radius, -spec.height / 2},
                     {spec.radius * std::max(spec.taper.x, 0.0f), spec.height / 2}},
                    spec.sides);
      break;
  }
  FaceOutwards(faces);
  // Jitter comes last, so the turning is judged on the regular solid.
  return Jittered(std::move(faces), spec);
}

// Eight sides become 4, while 3 stay 3. The results remain within the limits of ShapeFaces, and
// boxes and wedges come out the same.
ShapeSpec Coarser(ShapeSpec spec) {
  spec.sides = std::max(3, spec.sides / 2);
  spec.detail = std::max(0, spec.detail - 1);
  spec.capRings = 1;
  return spec;
}

}  // namespace zavudu::cook
