#pragma once

#include <list>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/models/mesh.h"
#include "engine/render/material.h"
#include "engine/render/render_queue.h"

namespace engine {

/// Watches one camera's draws from frame to frame, and merges the opaque ones that stand still into
/// one mesh for each surface and patch of ground. What has once moved or changed is left alone.
class StaticBatcher {
 public:
  /// Replaces draws by merged ones, which last until the next call.
  void Merge(std::vector<MeshDraw>& draws);

 private:
  /// The settings that draws must share to be merged.
  struct Look {
    explicit Look(const MeshDraw& draw);
    bool Fits(const MeshDraw& draw) const;

    Surface surface;
    int layer;
    bool castShadows;
    bool receiveShadows;
  };
  struct Group {
    Look look;
    glm::ivec2 cell;
    /// Null when the members have changed.
    std::unique_ptr<Mesh> merged;
    /// This frame's.
    std::vector<MeshDraw> members;
  };
  struct Watched {
    Ref<const Mesh> mesh;
    Mat4 world;
    Look look;
    int64_t firstSeen = 0;
    int64_t lastSeen = 0;
    bool restless = false;
    Group* group = nullptr;
  };
  using Key = std::pair<const void*, size_t>;

  /// Adds the draw to its group and answers true, if it has stood still for long enough.
  bool Absorb(const MeshDraw& draw, bool mergeNewAtOnce);
  Group& GroupFor(const MeshDraw& draw);
  static void Leave(Watched& watched);
  static MeshDraw DrawOf(Group& group);

  std::map<Key, Watched> watched_;
  std::list<Group> groups_;
  int64_t frame_ = 0;
};

}  // namespace engine
