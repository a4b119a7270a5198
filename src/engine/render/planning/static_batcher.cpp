/*
 * Replaces opaque, boneless draws that stand still with merged ones, one for each cell and look.
 * Merge is meant to see the complete list at each call, as frame_ counts its calls and a draw
 * missing from one is forgotten. Absorb watches each draw and moves it into a group once it has
 * settled; DrawOf then gives one draw for the group. A group's merged mesh is kept between calls
 * and dropped whenever a member joins or leaves.
 */
#include "engine/render/planning/static_batcher.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace engine {
namespace {

/// In metres. Smaller cells cull better and cost more draw calls.
constexpr float kCellSize = 32;
// Counted in calls of Merge.
constexpr int kFramesToSettle = 20;
/// So many new draws in one frame are scenery that has just been loaded.
constexpr size_t kSceneryCount = 24;

// Bakes the draw's placement into its vertices, since the merged mesh has one placement for all
// its members. The source needs a normal, colour and uv for each vertex.
void AppendPart(const MeshDraw& draw, Mesh& merged) {
  const Mesh& mesh = *draw.mesh;
  const Mesh::Part& part = mesh.parts[draw.part];
  const auto indices = std::span(mesh.indices).subspan(part.firstIndex, part.indexCount);
  // The minmax below needs at least one index.
  if (indices.empty()) return;

  const auto [lowest, highest] = std::ranges::minmax(indices);
  // May wrap below zero, which unsigned arithmetic undoes on adding: with 10 vertices merged and a
  // lowest index of 50, index 53 still becomes 13.
  const uint32_t shift = static_cast<uint32_t>(merged.positions.size()) - lowest;
  const glm::mat3 linear(draw.world);
  // The inverse transpose keeps normals at right angles to their faces under uneven scaling.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  for (uint32_t i = lowest; i <= highest; ++i) {
    merged.positions.push_back(linear * mesh.positions[i] + Vec3(draw.world[3]));
    merged.normals.push_back(forNormals * mesh.normals[i]);
    merged.colors.push_back(mesh.colors[i]);
    merged.uvs.push_back(mesh.uvs[i]);
  }
  // Mirroring reverses a triangle's winding, so its last two corners are swapped to keep the same
  // side in front.
  const bool mirrored = glm::determinant(linear) < 0;
  for (size_t i = 0; i < indices.size(); i += 3) {
    for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
      merged.indices.push_back(indices[i + corner] + shift);
    }
  }
}

}  // namespace

// The surface is copied, because the draw only points at the material's. Comparing with the copy
// is how a later change of material is noticed.
StaticBatcher::Look::Look(const MeshDraw& draw)
    : surface(*draw.surface),
      layer(draw.layer),
      castShadows(draw.castShadows),
      receiveShadows(draw.receiveShadows) {}

bool StaticBatcher::Look::Fits(const MeshDraw& draw) const {
  return layer == draw.layer && castShadows == draw.castShadows &&
         receiveShadows == draw.receiveShadows && surface == *draw.surface;
}

void StaticBatcher::Merge(std::vector<MeshDraw>& draws) {
  ++frame_;
  const auto canMerge = [](const MeshDraw& draw) {
    return draw.bones.empty() && draw.surface->shader->blend == BlendMode::Opaque;
  };
  // Counted before Absorb runs, as that adds the new draws to watched_.
  const size_t newCount = std::ranges::count_if(draws, [&](const MeshDraw& draw) {
    return canMerge(draw) && !watched_.contains({draw.source, draw.part});
  });

  // Members are gathered afresh at each call; the merged meshes stay.
  for (Group& group : groups_) group.members.clear();
  std::erase_if(draws, [&](const MeshDraw& draw) {
    return canMerge(draw) && Absorb(draw, newCount >= kSceneryCount);
  });
  // Draws that have vanished must leave their groups before DrawOf runs, or the old merged mesh
  // would go on showing them.
  for (auto& [key, watched] : watched_) {
    if (watched.lastSeen != frame_) Leave(watched);
  }
  std::erase_if(watched_, [&](const auto& entry) { return entry.second.lastSeen != frame_; });
  // Each entry still in watched_ with a group was added to its members in this call, so no entry
  // points to a group removed here.
  groups_.remove_if([](const Group& group) { return group.members.empty(); });
  for (Group& group : groups_) draws.push_back(DrawOf(group));
}

bool StaticBatcher::Absorb(const MeshDraw& draw, bool mergeNewAtOnce) {
  auto found = watched_.find({draw.source, draw.part});
  if (found == watched_.end()) {
    // Dating a new draw back by kFramesToSettle lets it pass the waiting test below in this same
    // call. Otherwise one first seen at frame 100 merges at frame 120.
    const int64_t since = mergeNewAtOnce ? frame_ - kFramesToSettle : frame_;
    const Watched fresh{draw.mesh, draw.world, Look(draw), since};
    found = watched_.emplace(Key(draw.source, draw.part), fresh).first;
  }
  Watched& watched = found->second;
  watched.lastSeen = frame_;
  // A draw that has changed once is never merged again while it keeps appearing. Missing one call
  // erases its entry and starts the watch anew.
  if (watched.restless) return false;
  if (watched.mesh != draw.mesh || watched.world != draw.world || !watched.look.Fits(draw)) {
    watched.restless = true;
    Leave(watched);
    return false;
  }
  if (frame_ - watched.firstSeen < kFramesToSettle) return false;

  if (!watched.group) {
    watched.group = &GroupFor(draw);
    // The mesh built earlier lacks the new member, so DrawOf has to build it again.
    watched.group->merged.reset();
  }
  watched.group->members.push_back(draw);
  return true;
}

StaticBatcher::Group& StaticBatcher::GroupFor(const MeshDraw& draw) {
  // Rounding centres the cells on multiples of 32 metres: a centre at x = 40 gives 1.25 and so
  // cell 1. Height plays no part.
  const Vec3 place = draw.bounds.Center() / kCellSize;
  const glm::ivec2 cell(RoundToInt(place.x), RoundToInt(place.z));
  for (Group& group : groups_) {
    if (group.cell == cell && group.look.Fits(draw)) return group;
  }
  return groups_.emplace_back(Group{Look(draw), cell});
}

// Does nothing for a draw without a group, so it can be called for any entry.
void StaticBatcher::Leave(Watched& watched) {
  if (Group* group = std::exchange(watched.group, nullptr)) group->merged.reset();
}

MeshDraw StaticBatcher::DrawOf(Group& group) {
  MeshDraw draw = group.members.front();
  // A lone member is drawn as it came, which saves building a copy of its mesh.
  if (group.members.size() == 1) return draw;

  if (!group.merged) {
    group.merged = std::make_unique<Mesh>();
    group.merged->bounds = draw.bounds;
    for (const MeshDraw& member : group.members) {
      AppendPart(member, *group.merged);
      group.merged->bounds.Encapsulate(member.bounds);
    }
    group.merged->parts = {{0, static_cast<uint32_t>(group.merged->indices.size())}};
  }
  // The group owns this mesh, so the draw must be used before a later Merge drops it.
  draw.mesh = group.merged.get();
  draw.part = 0;
  draw.world = Mat4();
  draw.bounds = group.merged->bounds;
  return draw;
}

}  // namespace engine
