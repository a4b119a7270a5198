/*
 * Lays copies of one template in a row and slides them backwards for as long as the component
 * updates. Each update clears dead references, fills the row up to its size, drops the front
 * segment once it is far enough back and then moves the rest. The list runs from the oldest
 * segment to the newest, and both the drop and the placing of a new one rely on that order.
 */
#include "gameplay/props/looped_platform.h"

#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/templates/template.h"

namespace zavudu {

void LoopedPlatform::Fields(engine::FieldList& fields) {
  fields.Add("segmentTemplate", segmentTemplate);
  fields.Add("maxSegments", maxSegments);
  fields.Add("interval", interval);
  fields.Add("speed", speed);
  fields.Add("usePool", usePool);
}

void LoopedPlatform::OnStart() {
  if (!segmentTemplate) return;
  segmentTemplate->SetActive(false);
  segments_.reserve(static_cast<size_t>(std::max(maxSegments, 0)));
}

void LoopedPlatform::OnUpdate() {
  if (!segmentTemplate) return;
  std::erase_if(segments_, [](const Ref<engine::SceneObject>& segment) { return !segment; });
  while (std::ssize(segments_) < maxSegments) AddSegment();
  // At most one segment goes per update, and the next update lays its replacement. With an
  // interval of 10, one at local z -10.1 goes and one at exactly -10 stays.
  if (!segments_.empty() && segments_.front()->LocalPosition().z < -interval) DropFirstSegment();
  const float step = speed * engine::time::Delta();
  for (const Ref<engine::SceneObject>& segment : segments_)
    segment->SetPosition(segment->Position() - segment->Forward() * step);
}

void LoopedPlatform::AddSegment() {
  engine::SceneObject& segment = TakeSegment();
  // Measured from where the last segment is now, so the spacing holds while the row moves: a last
  // one at z 14 puts the new one at 24.
  const engine::Vec3 position =
      segments_.empty() ? engine::Vec3(0)
                        : segments_.back()->LocalPosition() + engine::kForward * interval;
  segment.SetLocalPosition(position);
  segment.SetLocalRotation(segmentTemplate->LocalRotation());
  segments_.emplace_back(segment);
}

engine::SceneObject& LoopedPlatform::TakeSegment() {
  // References to copies destroyed meanwhile are cleared first, as the back entry is dereferenced
  // below.
  std::erase_if(segmentsPool_, [](const Ref<engine::SceneObject>& copy) { return !copy; });
  if (usePool && !segmentsPool_.empty()) {
    engine::SceneObject& segment = *segmentsPool_.back();
    segmentsPool_.pop_back();
    segment.SetActive(true);
    return segment;
  }
  engine::SceneObject& segment = engine::Instantiate(*segmentTemplate, segmentTemplate->Parent());
  segment.SetActive(true);
  return segment;
}

void LoopedPlatform::DropFirstSegment() {
  engine::SceneObject& segment = *segments_.front();
  segments_.erase(segments_.begin());
  if (!usePool) return segment.Destroy();
  segment.SetActive(false);
  segmentsPool_.emplace_back(segment);
}

}  // namespace zavudu
