/*
 * Walks a point over a mesh by means of Detour's path corridor, which holds the point, its target
 * and the polygons between. PlanTo replaces the polygons and the target, MoveTo shifts the point,
 * and FindCorners reads the turns from what both have left.
 */
#include "engine/navigation/path_follower.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr int kMaxPolygons = 256;
constexpr int kMaxCorners = 16;
/// How far from the mesh a destination may lie.
constexpr float kDestinationReach = 10;

}  // namespace

PathFollower::PathFollower(Asset<NavMesh> mesh, NavMesh::Place start) : mesh_(std::move(mesh)) {
  // One place more than the longest path PlanTo can hand over: 257 for 256 polygons.
  corridor_.init(kMaxPolygons + 1);
  corridor_.reset(start.polygon, &start.position.x);
}

Vec3 PathFollower::Position() const { return glm::make_vec3(corridor_.getPos()); }

bool PathFollower::PlanTo(Vec3 destination) {
  const std::optional<NavMesh::Place> end = mesh_->Nearest(destination, kDestinationReach);
  if (!end) return false;
  std::array<dtPolyRef, kMaxPolygons> polygons{};
  int count = 0;
  mesh_->Query().findPath(corridor_.getFirstPoly(), end->polygon, corridor_.getPos(),
                          &end->position.x, &mesh_->Filter(), polygons.data(), &count,
                          kMaxPolygons);
  // Returning here leaves the earlier corridor and target as they were.
  if (count == 0) return false;
  Vec3 target;
  // The path may stop short of the end polygon, so the target is pulled onto the last polygon
  // reached.
  mesh_->Query().closestPointOnPoly(polygons[count - 1], &end->position.x, &target.x, nullptr);
  corridor_.setCorridor(&target.x, polygons.data(), count);
  return true;
}

void PathFollower::MoveTo(Vec3 position) {
  corridor_.movePosition(&position.x, &mesh_->Query(), &mesh_->Filter());
}

void PathFollower::FindCorners(std::vector<Vec3>& corners) {
  std::array<Vec3, kMaxCorners> ahead;
  std::array<unsigned char, kMaxCorners> flags{};
  std::array<dtPolyRef, kMaxCorners> polygons{};
  const int count = corridor_.findCorners(&ahead[0].x, flags.data(), polygons.data(), kMaxCorners,
                                          &mesh_->Query(), &mesh_->Filter());
  corners.assign(1, Position());
  corners.insert(corners.end(), ahead.begin(), ahead.begin() + count);
}

}  // namespace engine
