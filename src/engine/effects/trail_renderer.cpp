/*
 * Records where the object has been and draws it as a ribbon that faces the camera. OnLateUpdate
 * drops expired points and adds one when the object has moved far enough. Collect samples those
 * points through PassingBy, works out two edge vertices at each sample and joins neighbours with
 * quads. Points run from oldest to newest, so the ribbon follows the path.
 */
#include "engine/effects/trail_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/loop/time.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// However close to the eye a trail passes, it spans at most this share of the view's height, so
/// that a shot flying by the camera shows as a streak and not as a wall.
constexpr float kWidestShareOfView = 0.01f;

}  // namespace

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
  // Without this, the next movement would draw a ribbon from the last place before the trail was
  // cleared.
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
  // Equal distances return too, so a still object adds nothing even when minDistance_ is 0.
  if (glm::distance(position, *lastPosition_) <= minDistance_) return;
  // After a rest the points have expired, so the ribbon starts again from the last recorded
  // position, dated one frame back.
  if (points_.empty()) points_.push_back({*lastPosition_, now - time::Delta()});
  points_.push_back({position, now});
  lastPosition_ = position;
}

Bounds TrailRenderer::WorldBounds() const {
  Bounds bounds{Object().Position(), Object().Position()};
  for (const Point& point : points_) bounds.Encapsulate(point.position);
  return bounds;
}

// Adds the point nearest the eye on each segment that has it between its ends. Collect limits the
// width by distance at the samples alone, so a segment from 50 m ahead to 50 m behind would
// otherwise pass the eye at the width allowed for 50 m. There must be at least one point.
std::vector<TrailRenderer::Point> TrailRenderer::PassingBy(Vec3 eye) const {
  std::vector<Point> samples{points_.front()};
  for (size_t i = 1; i < points_.size(); ++i) {
    const Point& from = points_[i - 1];
    const Point& to = points_[i];
    const Vec3 along = to.position - from.position;
    const float length2 = glm::dot(along, along);
    const float share = length2 > 0 ? glm::dot(eye - from.position, along) / length2 : 0;
    if (share > 0 && share < 1)
      samples.push_back({from.position + along * share, std::lerp(from.bornAt, to.bornAt, share)});
    samples.push_back(to);
  }
  return samples;
}

void TrailRenderer::Collect(RenderQueue& queue) {
  if (points_.size() < 2) return;
  const Camera& camera = *queue.camera;
  const Vec3 eye = camera.Object().Position();
  // Half the widest ribbon, per metre from the eye; the view is 2 tan(fov / 2) high per metre.
  const float widestHalf =
      camera.Orthographic() ? std::numeric_limits<float>::infinity()
                            : kWidestShareOfView * std::tan(camera.FieldOfView() * kDegToRad / 2);
  const std::vector<Point> samples = PassingBy(eye);
  const size_t last = samples.size() - 1;
  const auto edgesAt = [&](size_t i) {
    const Vec3 center = samples[i].position;
    // Taken across both neighbours, so the quads on either side of a sample share one edge; the
    // ends use their one neighbour.
    const Vec3 along = samples[std::min(i + 1, last)].position - samples[i ? i - 1 : 0].position;
    const float t = InverseLerp(0, time_, static_cast<float>(time::Now() - samples[i].bornAt));
    const float half = std::min(width_.Evaluate(t) / 2, widestHalf * glm::distance(center, eye));
    const Vec3 across = Normalized(glm::cross(along, center - eye)) * half;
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
