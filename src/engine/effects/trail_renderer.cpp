#include "engine/effects/trail_renderer.h"

#include "engine/loop/time.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace engine {

void TrailRenderer::Fields(FieldList& fields) {
  Renderer::Fields(fields);
  fields.Add("time", time_);
  fields.Add("minDistance", minDistance_);
  fields.Add("width", width_);
  fields.Add("color", color_);
  fields.Add("additive", additive_);
}

void TrailRenderer::Clear() {
  points_.clear();
  lastPosition_.reset();
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  Clear();
}

void TrailRenderer::OnLateUpdate() {
  const double now = time::Now();
  std::erase_if(points_, [&](const Point& point) { return now - point.bornAt >= time_; });

  const Vec3 position = Object().Position();
  if (!lastPosition_) lastPosition_ = position;
  if (glm::distance(position, *lastPosition_) <= minDistance_) return;
  if (points_.empty()) points_.push_back({*lastPosition_, now - time::Delta()});
  points_.push_back({position, now});
  lastPosition_ = position;
}

Bounds TrailRenderer::WorldBounds() const {
  Bounds bounds{Object().Position(), Object().Position()};
  for (const Point& point : points_) bounds.Encapsulate(point.position);
  return bounds;
}

void TrailRenderer::Collect(RenderQueue& queue) {
  if (points_.size() < 2) return;
  const Vec3 eye = queue.camera->Object().Position();
  const size_t last = points_.size() - 1;
  const auto edgesAt = [&](size_t i) {
    const Vec3 center = points_[i].position;
    const Vec3 along = points_[std::min(i + 1, last)].position - points_[i ? i - 1 : 0].position;
    const float t = InverseLerp(0, time_, static_cast<float>(time::Now() - points_[i].bornAt));
    const Vec3 across = Normalized(glm::cross(along, center - eye)) * (width_.Evaluate(t) / 2);
    const Color32 color = color_.Evaluate(t);
    return std::pair(DrawVertex{center - across, {}, color},
                     DrawVertex{center + across, {}, color});
  };

  list_.Clear();
  auto from = edgesAt(0);
  for (size_t i = 1; i <= last; ++i) {
    const auto to = edgesAt(i);
    list_.AddQuad({from.first, from.second, to.second, to.first}, {.additive = additive_});
    from = to;
  }
  queue.Add(Place(list_, Mat4()));
}

}  // namespace engine
