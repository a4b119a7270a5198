#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset_source.h"
#include "engine/math/vector.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

/// Where agents can walk, as `BakeNavMesh` made it.
class NavMesh {
 public:
  static constexpr std::string_view kEndings = ".navmesh";
  static Asset<NavMesh> Decode(const AssetFile& file);

  /// Throws `DataError`, starting with `name`, when the bytes are not a baked mesh.
  NavMesh(std::string bytes, std::string_view name);
  ~NavMesh();

  /// A point on the mesh, with the polygon that it lies in.
  struct Place {
    Vec3 position;
    uint32_t polygon = 0;
  };

  /// The nearest point within `maxDistance`.
  std::optional<Place> Nearest(Vec3 point, float maxDistance) const;
  /// The nearest point on the rim of the part of the mesh that is nearest to `point`.
  std::optional<Vec3> NearestEdge(Vec3 point) const;

  /// For the navigation code. Main thread only.
  dtNavMeshQuery& Query() const;
  const dtQueryFilter& Filter() const;

 private:
  struct Detour;
  std::unique_ptr<Detour> detour_;
};

/// Queries of the mesh of the running `NavMeshSurface`; they give nothing when there is none.
namespace navigation {

Asset<NavMesh> CurrentMesh();
/// The nearest point on the mesh within `maxDistance`.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
std::optional<Vec3> FindClosestEdge(Vec3 point);

}  // namespace navigation
}  // namespace engine
