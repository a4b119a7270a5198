#pragma once

#include <optional>

#include "engine/backend/gl/gl_program.h"
#include "engine/backend/gl/gl_resources.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_queue.h"

namespace engine {

/// Draws `DrawList`s into the bound framebuffer.
class ListPainter {
 public:
  explicit ListPainter(GlResources& resources);

  /// `list` is in the pixels of a framebuffer of that size.
  void PaintOnScreen(const DrawList& list, Vec2 screenSize);
  /// `list` is in the world, and is hidden by what is in front of it when `depthTest` says so. With
  /// an `opening`, it shows only through it.
  void PaintInWorld(const DrawList& list, const Mat4& worldToClip, bool depthTest,
                    const std::optional<ScreenOpening>& opening = std::nullopt);

 private:
  /// A run of a batch's triangles that covers `largeArea` and is filled in one way is drawn by
  /// itself, with a program that does nothing else.
  void Paint(const DrawList& list, const Mat4& toClip, float largeArea);
  void PaintLargeRunsApart(const DrawList& list, const DrawList::Batch& batch, float largeArea);
  /// `alike` is one of the vertices when all have the same texture and flags.
  void PaintRun(const DrawList::Batch& batch, uint32_t first, uint32_t end,
                const DrawList::Vertex* alike);

  GlResources& resources_;
  GlVariants programs_;
  GlObject array_ = GlObject::VertexArray();
  GlObject vertices_ = GlObject::Buffer();
  GlObject indices_ = GlObject::Buffer();
  Mat4 toClip_;
  /// The centre, clear radius and shut radius of the opening; a shut radius of 0 for none.
  Vec4 opening_{0};
};

}  // namespace engine
