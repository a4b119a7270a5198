#pragma once

#include <span>
#include <vector>

#include "engine/render/render_queue.h"

namespace engine {

/// Opaque draws of one part of one mesh that can go to the device in a single call, each with its
/// own placement or bones.
struct InstanceRun {
  std::vector<const MeshDraw*> draws;
};

/// What the draws of a run must share besides their mesh and part.
enum class RunKind {
  /// The colour pass: equal surfaces, layer and shadow receiving.
  Shaded,
  /// The shadow map, which only needs the same faces culled.
  DepthOnly,
};

/// Whether a draw's placement turns its faces inside out, so that the other side faces front.
bool IsMirrored(const MeshDraw& draw);

/// Sorts `draws` into runs of at most `maxRun`, each placed where its first member was, so that
/// the order of first appearance stands. `runs` is reused, and keeps its memory while the number of
/// runs holds.
void GroupInstances(std::span<const MeshDraw* const> draws, RunKind kind, size_t maxRun,
                    std::vector<InstanceRun>& runs);

}  // namespace engine
