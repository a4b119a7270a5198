/*
 * Fits the mesh's box around its vertices, and each bone's box around those it has weight on.
 */
#include "engine/models/mesh.h"

namespace engine {

void Mesh::RecalculateBounds() {
  bounds = positions.empty() ? Bounds{} : Bounds{positions.front(), positions.front()};
  for (const Vec3& position : positions) bounds.Encapsulate(position);

  // Old boxes are dropped first, as Encapsulate alone could never shrink them.
  for (Bone& bone : bones) bone.bounds.reset();
  for (size_t vertex = 0; vertex < influences.size(); ++vertex) {
    const Vec3 position = positions[vertex];
    for (int i = 0; i < 4; ++i) {
      if (influences[vertex].weights[i] <= 0) continue;
      std::optional<Bounds>& box = bones[influences[vertex].bones[i]].bounds;
      if (!box) box = Bounds{position, position};
      box->Encapsulate(position);
    }
  }
}

}  // namespace engine
