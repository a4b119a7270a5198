#pragma once

#include <list>

#include "engine/backend/gl/list_painter.h"
#include "engine/backend/gl/mesh_painter.h"
#include "engine/render/planning/static_batcher.h"

namespace engine {

/// Where a camera's picture goes.
struct GlTarget {
  GLuint framebuffer = 0;
  int width = 0;
  int height = 0;
};

/// Gathers, culls, orders and draws what a camera sees.
class CameraPainter {
 public:
  /// Both must outlive the painter.
  CameraPainter(GlResources& resources, ListPainter& lists);

  /// Any framebuffer but the screen's is drawn upside down, as a texture is stored.
  void Paint(const Camera& camera, GlTarget target);
  /// Draws onto `screen` what this frame's screen cameras kept to be drawn over the interface.
  void PaintOverScreen(GlTarget screen);

 private:
  void Collect(const Camera& camera);
  StaticBatcher& BatcherOf(const Camera& camera);
  void PaintMeshes(const Camera& camera);
  void PaintLists(const Camera& camera);

  MeshPainter meshes_;
  ListPainter& lists_;
  RenderQueue queue_;
  /// This frame's opaque draws in view, and their runs.
  std::vector<const MeshDraw*> seen_;
  std::vector<InstanceRun> runs_;
  DrawList joined_;
  /// This frame's lists to draw over the interface, each with its camera's projection.
  struct OverScreen {
    Mat4 worldToClip;
    std::optional<ScreenOpening> opening;
    DrawList list;
  };
  std::vector<OverScreen> overScreen_;
  size_t overScreenUsed_ = 0;
  std::list<std::pair<Ref<const Camera>, StaticBatcher>> batchers_;
};

}  // namespace engine
