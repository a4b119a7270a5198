/*
 * Wraps a Detour mesh and its query object. The constructor checks and opens the baked bytes;
 * Nearest finds the polygon closest to a point, and NearestEdge starts its search from that place.
 * The functions in navigation pass the same questions to the current mesh, and give nothing
 * without one.
 */
#include "engine/navigation/nav_mesh.h"

#include <fmt/format.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/nav_mesh_baker.h"

namespace engine {
namespace {

constexpr int kMaxSearchNodes = 2048;
/// Farther than any level is wide.
constexpr float kAnyDistance = 1000;

}  // namespace

struct NavMesh::Detour {
  /// The mesh works inside these bytes.
  std::string bytes;
  // Members are destroyed from the last up, so the query goes before the mesh it reads, and the
  // mesh before its bytes.
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
};

Asset<NavMesh> NavMesh::Decode(const AssetFile& file) {
  return std::make_shared<NavMesh>(file.Read(), file.path);
}

NavMesh::NavMesh(std::string bytes, std::string_view name) : detour_(std::make_unique<Detour>()) {
  detour_->bytes = detail::UnsealNavMesh(std::move(bytes));
  auto* data = reinterpret_cast<unsigned char*>(detour_->bytes.data());
  // Bytes that fail the checksum come back empty and stop at the size test. The 0 leaves ownership
  // of the data with `bytes`.
  if (detour_->bytes.size() < sizeof(dtMeshHeader) ||
      dtStatusFailed(detour_->mesh.init(data, static_cast<int>(detour_->bytes.size()), 0)) ||
      dtStatusFailed(detour_->query.init(&detour_->mesh, kMaxSearchNodes))) {
    throw DataError(fmt::format("{}: not a navigation mesh", name));
  }
}

NavMesh::~NavMesh() = default;

std::optional<NavMesh::Place> NavMesh::Nearest(Vec3 point, float maxDistance) const {
  // One sum catches a NaN or infinity in any of the three.
  if (!std::isfinite(point.x + point.y + point.z)) return std::nullopt;
  const Vec3 reach(std::min(maxDistance, kAnyDistance));
  Place place;
  Query().findNearestPoly(&point.x, &reach.x, &Filter(), &place.polygon, &place.position.x);
  // The search covers a box, whose corners lie farther off than maxDistance: with 2, a point 1.5
  // away on each axis is 2.6 away.
  if (!place.polygon || glm::distance(place.position, point) > maxDistance) return std::nullopt;
  return place;
}

std::optional<Vec3> NavMesh::NearestEdge(Vec3 point) const {
  const std::optional<Place> start = Nearest(point, kInfinity);
  if (!start) return std::nullopt;
  float distance = 0;
  Vec3 edge = start->position;
  Vec3 normal;
  Query().findDistanceToWall(start->polygon, &start->position.x, kAnyDistance, &Filter(), &distance,
                             &edge.x, &normal.x);
  return edge;
}

dtNavMeshQuery& NavMesh::Query() const { return detour_->query; }
const dtQueryFilter& NavMesh::Filter() const { return detour_->filter; }

std::optional<Vec3> navigation::SamplePosition(Vec3 point, float maxDistance) {
  const Asset<NavMesh> mesh = CurrentMesh();
  const auto place = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
  return place ? std::optional(place->position) : std::nullopt;
}

std::optional<Vec3> navigation::FindClosestEdge(Vec3 point) {
  const Asset<NavMesh> mesh = CurrentMesh();
  return mesh ? mesh->NearestEdge(point) : std::nullopt;
}

}  // namespace engine
