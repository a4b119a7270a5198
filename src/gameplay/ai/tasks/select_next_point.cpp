/*
 * Moves a waypoint index forward for a behaviour tree without moving the mob itself.
 */
#include "gameplay/ai/tasks/select_next_point.h"

namespace zavudu {

void SelectNextPoint::Fields(engine::FieldList& fields) {
  fields.Add("way", way);
  fields.Add("index", index);
}

engine::TaskStatus SelectNextPoint::OnUpdate() {
  const std::vector<engine::Vec3>& points = way.Value();
  if (points.empty()) return engine::TaskStatus::Failure;
  const int next = index.Value() + 1;
  // With 3 points, 1 becomes 2, while 2 or anything higher becomes 0.
  index.SetValue(next >= static_cast<int>(points.size()) ? 0 : next);
  return engine::TaskStatus::Success;
}

}  // namespace zavudu
