#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/shapes.h"

namespace engine {

class Camera;
class DrawList;
struct Mesh;
struct Surface;

/// One part of a mesh, placed in the world.
struct MeshDraw {
  /// Who draws it, by which it is known again on the next frame.
  const void* source = nullptr;
  const Mesh* mesh = nullptr;
  size_t part = 0;
  const Surface* surface = nullptr;
  Mat4 world;
  /// From the mesh's space to the world for each of its bones, in place of `world`.
  std::span<const Mat4> bones;
  /// In the world.
  Bounds bounds;
  int layer = 0;
  int sortingOrder = 0;
  bool castShadows = true;
  bool receiveShadows = true;
};

/// A round opening on the screen, in its pixels from the bottom left: what is drawn through it
/// shows whole within `clear` of the centre, fades out towards `shut`, and is gone beyond it.
struct ScreenOpening {
  Vec2 centre{0};
  float clear = 0;
  float shut = 0;
};

/// A draw list placed in the world. Lists are drawn after all that is opaque, by rising sorting
/// order and then from far to near.
struct ListDraw {
  const DrawList* list = nullptr;
  Mat4 world;
  int layer = 0;
  int sortingOrder = 0;
  /// Shows through whatever is in front of it.
  bool onTop = false;
  /// Drawn once the screen's interface is, over it and through all else, by a camera that draws
  /// to the screen; otherwise as `onTop`.
  bool overScreen = false;
  /// Where a list drawn over the screen shows; all of the screen when none.
  std::optional<ScreenOpening> opening;
};

/// What one camera is about to draw. All that a draw points to must last until the camera is done.
struct RenderQueue {
  /// These drop what is on a layer that the camera does not see.
  void Add(const MeshDraw& draw);
  void Add(const ListDraw& draw);

  const Camera* camera = nullptr;
  std::vector<MeshDraw> meshes;
  std::vector<ListDraw> lists;
};

}  // namespace engine
