/*
 * Groups draws that one instanced call can cover. Each draw joins the first run that has room and
 * whose first member it fits, or else opens a new run at the end. Comparing with the first member
 * is enough, because everything Fits checks is an equality.
 */
#include "engine/render/planning/instance_runs.h"

#include "engine/render/material.h"

namespace engine {
namespace {

bool Fits(const MeshDraw& draw, const MeshDraw& first, RunKind kind) {
  if (draw.mesh != first.mesh || draw.part != first.part) return false;
  // A run shares one bone count and one winding, so a mirrored draw cannot join unmirrored ones.
  if (draw.bones.size() != first.bones.size() || IsMirrored(draw) != IsMirrored(first))
    return false;
  if (kind == RunKind::DepthOnly) return draw.surface->twoSided == first.surface->twoSided;
  // Surfaces are compared by value, so draws with different materials that come to the same
  // surface still share a run.
  return *draw.surface == *first.surface && draw.layer == first.layer &&
         draw.receiveShadows == first.receiveShadows;
}

}  // namespace

bool IsMirrored(const MeshDraw& draw) {
  // A skinned draw is judged by its first bone, which stands for all of them. A scale of (-1, 1,
  // 1) has determinant -1 and counts as mirrored.
  const Mat4& placement = draw.bones.empty() ? draw.world : draw.bones.front();
  return glm::determinant(glm::mat3(placement)) < 0;
}

void GroupInstances(std::span<const MeshDraw* const> draws, RunKind kind, size_t maxRun,
                    std::vector<InstanceRun>& runs) {
  // Runs before this index belong to this call; those after it are leftovers whose vectors are
  // reused.
  size_t used = 0;
  for (const MeshDraw* draw : draws) {
    auto run = runs.begin();
    for (const auto end = runs.begin() + used; run != end; ++run) {
      // Full runs are passed over: five equal draws with a maxRun of 2 give runs of 2, 2 and 1.
      if (run->draws.size() < maxRun && Fits(*draw, *run->draws.front(), kind)) break;
    }
    if (run == runs.begin() + used) {
      if (used == runs.size()) runs.emplace_back();
      // Found again from the start, since emplace_back may have moved the runs and made the
      // iterator invalid.
      run = runs.begin() + used++;
      run->draws.clear();
    }
    run->draws.push_back(draw);
  }
  runs.resize(used);
}

}  // namespace engine
