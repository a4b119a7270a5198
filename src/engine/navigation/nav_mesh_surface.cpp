/*
 * Keeps the enabled surfaces in one shared list, and CurrentMesh answers from its last entry.
 * OnEnable makes sure that a surface has a mesh before listing it, and OnDisable takes it out, so
 * that the one listed before it counts again.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/loop/engine.h"
#include "engine/navigation/nav_mesh_baker.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// The running surfaces; the last one enabled counts.
struct NavMeshSurfaces final : Module {
  std::vector<const NavMeshSurface*> running;
};

}  // namespace

void NavMeshSurface::Fields(FieldList& fields) {
  fields.Add("agentRadius", settings_.agentRadius);
  fields.Add("agentHeight", settings_.agentHeight);
  fields.Add("maxClimb", settings_.maxClimb);
  fields.Add("maxSlope", settings_.maxSlope);
  fields.Add("cellSize", settings_.cellSize);
  fields.Add("center", settings_.center);
  fields.Add("size", settings_.size);
  fields.Add("baked", baked_);
}

void NavMeshSurface::OnFieldsChanged() {
  if (settings_.cellSize < 0.01f) throw DataError("\"cellSize\" is at least 0.01");
}

void NavMeshSurface::OnEnable() {
  // Comes before the push: when baking throws, no surface without a mesh is listed. The result
  // stays in baked_, so enabling again does not bake again.
  if (!baked_) baked_ = std::make_shared<NavMesh>(BakeNavMesh(*this), Object().Path());
  Get<NavMeshSurfaces>().running.push_back(this);
}

void NavMeshSurface::OnDisable() { std::erase(Get<NavMeshSurfaces>().running, this); }

Asset<NavMesh> navigation::CurrentMesh() {
  const auto& running = Get<NavMeshSurfaces>().running;
  return running.empty() ? nullptr : running.back()->Baked();
}

}  // namespace engine
