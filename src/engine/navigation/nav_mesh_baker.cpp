/*
 * Bakes the colliders under a surface's object into the bytes of a Detour mesh, followed by a
 * checksum. Run takes the stages in a fixed order, each reading what earlier ones left in the
 * members: triangles become a solid heightfield, that becomes open floor, the floor becomes
 * polygons with height detail, and these are serialised. A failed check throws a DataError that
 * starts with the object's path. UnsealNavMesh takes the checksum off again when a mesh is loaded.
 */
#include "engine/navigation/nav_mesh_baker.h"

#include <fmt/format.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/files/archive/md5.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// A power of two, so that floors at round heights come out exactly.
constexpr float kCellHeight = 1.0f / 32;
// Counts columns of the grid: at a cell size of 0.25 it is a square of 1000 metres a side.
constexpr int64_t kMaxCells = 16'000'000;
constexpr int kMaxPolygonCorners = 6;
constexpr float kMaxEdgeErrorCells = 1.3f;
constexpr float kMaxEdgeMetres = 12;
constexpr float kMinIslandSquareMetres = 0.5f;
constexpr float kHeightSampleMetres = 1.5f;
constexpr float kMaxHeightErrorMetres = 0.08f;
constexpr size_t kChecksumSize = 32;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

class Baker {
 public:
  // Headroom is rounded up and climb down, so that neither promises more than the agent can do: a
  // height of 2 is 64 cells, and a climb of 0.4 is 12.8, which becomes 12.
  explicit Baker(const NavMeshSurface& surface)
      : surface_(surface),
        settings_(surface.Settings()),
        geometry_(NavGeometry::Collect(surface.Object())),
        heightCells_(CeilToInt(settings_.agentHeight / kCellHeight)),
        climbCells_(FloorToInt(settings_.maxClimb / kCellHeight)) {}

  std::string Run() {
    // Volume reads the first triangle, so there must be one.
    Check(!geometry_.triangles.empty(), "there are no fixed colliders to bake");
    Rasterise();
    FindFloor();
    MakePolygons();
    return Serialise();
  }

 private:
  void Check(bool holds,
             std::string_view problem = "the navigation mesh could not be baked") const {
    if (!holds) throw DataError(fmt::format("{}: {}", surface_.Object().Path(), problem));
  }

  Bounds Volume() const {
    const Vec3 first = geometry_.triangles.front().corners[0];
    Bounds volume{first, first};
    for (const auto& triangle : geometry_.triangles) {
      for (const Vec3& corner : triangle.corners) volume.Encapsulate(corner);
    }
    if (settings_.size) {
      // A given size replaces the box around the colliders and is placed from the object's
      // position, without its rotation.
      volume = Bounds::FromCenter(surface_.Object().Position() + settings_.center, *settings_.size);
    }
    // Starting on whole metres keeps the steps of kCellHeight on round heights; kUp leaves room
    // below and above.
    return {glm::floor(volume.min) - kUp, volume.max + kUp};
  }

  void Rasterise() {
    const Bounds volume = Volume();
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&volume.min.x, &volume.max.x, settings_.cellSize, &width, &depth);
    Check(width > 0 && depth > 0, "there is nothing to walk on");
    // Multiplied in 64 bits, as 50,000 by 50,000 would overflow an int.
    Check(int64_t{width} * depth <= kMaxCells, "too large to bake; give the surface a \"size\"");
    Check(rcCreateHeightfield(&context_, *solid_, width, depth, &volume.min.x, &volume.max.x,
                              settings_.cellSize, kCellHeight));
    const float leastUpward = std::cos(settings_.maxSlope * kDegToRad);
    for (const auto& [corners, isObstacle] : geometry_.triangles) {
      const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
      // Compares without dividing by the length. At a maxSlope of 45 degrees the normal's y must
      // exceed 0.707 of its length; a triangle without area gives 0 > 0 and is not walkable.
      const bool walkable = !isObstacle && normal.y > leastUpward * glm::length(normal);
      Check(rcRasterizeTriangle(&context_, &corners[0].x, &corners[1].x, &corners[2].x,
                                walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid_, 1));
    }
  }

  void FindFloor() {
    // Low obstacles are made walkable first, so the two filters after this can still take away
    // ledges and places without headroom.
    rcFilterLowHangingWalkableObstacles(&context_, climbCells_, *solid_);
    rcFilterLedgeSpans(&context_, heightCells_, climbCells_, *solid_);
    rcFilterWalkableLowHeightSpans(&context_, heightCells_, *solid_);
    Check(rcBuildCompactHeightfield(&context_, heightCells_, climbCells_, *solid_, *floor_));
    for (const NavGeometry::Block& block : geometry_.blocks) {
      // Cuts the floor inside a solid box but spares its top. With a climb of 0.4, a block from 0
      // to 1 is cleared from -0.4 to 0.6, so floor at 0 goes and the top at 1 stays.
      rcMarkConvexPolyArea(&context_, &block.footprint[0].x, 4, block.bottom - settings_.maxClimb,
                           block.top - settings_.maxClimb, RC_NULL_AREA, *floor_);
    }
    // Comes after the blocks are marked, so that the agent's radius is kept from them too.
    Check(rcErodeWalkableArea(&context_, CeilToInt(settings_.agentRadius / settings_.cellSize),
                              *floor_));
  }

  void MakePolygons() {
    const float cell = settings_.cellSize;
    // With cells of 0.25 metres this is 8, and regions of up to 240 cells are merged into
    // neighbours where possible.
    const int islandCells = CeilToInt(kMinIslandSquareMetres / (cell * cell));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildDistanceField(&context_, *floor_) &&
          rcBuildRegions(&context_, *floor_, 0, islandCells, 30 * islandCells) &&
          rcBuildContours(&context_, *floor_, kMaxEdgeErrorCells, CeilToInt(kMaxEdgeMetres / cell),
                          *contours));
    Check(contours->nconts > 0, "there is nothing to walk on");
    Check(rcBuildPolyMesh(&context_, *contours, kMaxPolygonCorners, *polygons_) &&
          rcBuildPolyMeshDetail(&context_, *polygons_, *floor_, kHeightSampleMetres,
                                kMaxHeightErrorMetres, *heights_));
    // Detour's default filter refuses polygons without flags.
    std::fill_n(polygons_->flags, polygons_->npolys, 1);
    // Recast leaves the polygons one cell above the floor, and their inner heights two.
    polygons_->bmin[1] -= kCellHeight;
    for (int i = 0; i < heights_->nverts; ++i) heights_->verts[3 * i + 1] -= 2 * kCellHeight;
  }

  std::string Serialise() const {
    dtNavMeshCreateParams params{.verts = polygons_->verts,
                                 .vertCount = polygons_->nverts,
                                 .polys = polygons_->polys,
                                 .polyFlags = polygons_->flags,
                                 .polyAreas = polygons_->areas,
                                 .polyCount = polygons_->npolys,
                                 .nvp = polygons_->nvp,
                                 .detailMeshes = heights_->meshes,
                                 .detailVerts = heights_->verts,
                                 .detailVertsCount = heights_->nverts,
                                 .detailTris = heights_->tris,
                                 .detailTriCount = heights_->ntris,
                                 .walkableHeight = settings_.agentHeight,
                                 .walkableRadius = settings_.agentRadius,
                                 .walkableClimb = settings_.maxClimb,
                                 .cs = settings_.cellSize,
                                 .ch = kCellHeight,
                                 .buildBvTree = false};
    std::ranges::copy(polygons_->bmin, params.bmin);
    std::ranges::copy(polygons_->bmax, params.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size));
    // Detour allocated the data, so its own dtFree must release it, once the string has its copy.
    const Owned<void> owner(data, dtFree);
    return std::string(data, data + size);
  }

  const NavMeshSurface& surface_;
  const NavMeshSettings& settings_;
  const NavGeometry geometry_;
  // Members are initialised in the order of declaration, so settings_ has to stand above these
  // two.
  const int heightCells_;
  const int climbCells_;

  rcContext context_{false};
  Owned<rcHeightfield> solid_{rcAllocHeightfield(), rcFreeHeightField};
  Owned<rcCompactHeightfield> floor_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::string BakeNavMesh(const NavMeshSurface& surface) {
  // Detour trusts the sizes in its data, so a damaged file must be refused before it is read.
  const std::string data = Baker(surface).Run();
  return data + Md5Hex(data);
}

// Gives an empty string for bytes that are too short or do not match their checksum, which NavMesh
// then refuses.
std::string detail::UnsealNavMesh(std::string bytes) {
  if (bytes.size() < kChecksumSize) return {};
  const std::string checksum = bytes.substr(bytes.size() - kChecksumSize);
  bytes.resize(bytes.size() - kChecksumSize);
  return Md5Hex(bytes) == checksum ? bytes : std::string();
}

}  // namespace engine
