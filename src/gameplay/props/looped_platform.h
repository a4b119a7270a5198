#pragma once

#include <vector>

#include "core/ownership.h"
#include "engine/scene/component.h"

namespace zavudu {

/// An endless conveyor of copies of `segmentTemplate`, laid `interval` metres apart along the
/// parent's z axis from its origin. Each copy moves backwards by `speed` metres a second (scaled
/// time); one that passes minus `interval` goes, and a new one is laid behind the last. With
/// `usePool` the copies are switched off and used again instead of being destroyed.
class LoopedPlatform final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

  Ref<engine::SceneObject> segmentTemplate;
  int32_t maxSegments = 10;
  float interval = 10;
  float speed = 0;
  bool usePool = true;

  const std::vector<Ref<engine::SceneObject>>& Segments() const { return segments_; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void AddSegment();
  engine::SceneObject& TakeSegment();
  void DropFirstSegment();

  std::vector<Ref<engine::SceneObject>> segments_;
  /// Switched-off copies, ready to be laid again.
  std::vector<Ref<engine::SceneObject>> segmentsPool_;
};

}  // namespace zavudu
