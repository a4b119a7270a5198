#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace engine {

/// A point that stays on one mesh, and the strip of polygons from it to its target.
class PathFollower {
 public:
  PathFollower(Asset<NavMesh> mesh, NavMesh::Place start);

  const Asset<NavMesh>& GetMesh() const { return mesh_; }
  Vec3 Position() const;

  /// Aims at the reachable point nearest to `destination`; false when the mesh is far from it.
  bool PlanTo(Vec3 destination);
  /// Slides towards `position` as far as the mesh allows.
  void MoveTo(Vec3 position);
  /// Fills `corners` with the position and the turns ahead.
  void FindCorners(std::vector<Vec3>& corners);

 private:
  Asset<NavMesh> mesh_;
  dtPathCorridor corridor_;
};

}  // namespace engine
