/*
 * Filters draws on their way into one camera's queue, so `camera` must be set before draws are
 * added.
 */
#include "engine/render/render_queue.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine {

void RenderQueue::Add(const MeshDraw& draw) {
  if (LayerMask{camera->CullingMask()}.Has(draw.layer)) meshes.push_back(draw);
}

void RenderQueue::Add(const ListDraw& draw) {
  if (draw.list->IsEmpty()) return;
  if (LayerMask{camera->CullingMask()}.Has(draw.layer)) lists.push_back(draw);
}

}  // namespace engine
