/*
 * Moves the object from leg to leg, where a spent timer picks the next target and the curve sets
 * how far along the leg the object stands. Targets are offsets from the point of enabling, not
 * from the last target, so the drift does not add up.
 */
#include "gameplay/props/random_moving.h"

#include <algorithm>

#include "engine/loop/random.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

namespace zavudu {
namespace {

float Offset(float range) { return range == 0 ? 0 : engine::Random().Range(-range, range); }

}  // namespace

void RandomMoving::Fields(engine::FieldList& fields) {
  fields.Add("offsetRange", offsetRange);
  fields.Add("durationRange", durationRange);
  fields.Add("curve", curve);
}

void RandomMoving::OnEnable() {
  startPoint = nextPoint = Object().Position();
  timer = 0;
}

void RandomMoving::OnUpdate() {
  if (timer <= 0) PickNextPoint();
  // A leg of no time is left here, before the division by its duration; the timer is still 0, so
  // the next update picks again.
  if (duration == 0) return;
  timer = std::max(0.0f, timer - engine::time::Delta());
  // With a duration of 2 and 1.5 left, the curve is read at 0.25. The clamp keeps the object
  // between the two points even where the curve overshoots.
  const float share = std::clamp(curve.Evaluate(1 - timer / duration), 0.0f, 1.0f);
  Object().SetPosition(lastPoint + (nextPoint - lastPoint) * share);
}

void RandomMoving::PickNextPoint() {
  engine::SceneObject& object = Object();
  lastPoint = object.Position();
  const engine::Vec3 offset(Offset(offsetRange.x), Offset(offsetRange.y), Offset(offsetRange.z));
  nextPoint =
      startPoint + object.Right() * offset.x + object.Up() * offset.y + object.Forward() * offset.z;
  duration = timer = engine::Random().Range(durationRange.x, durationRange.y);
}

}  // namespace zavudu
