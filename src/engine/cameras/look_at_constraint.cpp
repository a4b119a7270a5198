/*
 * Averages the sources' positions by weight and turns the object towards the result: weights 1 and
 * 3 at x = 0 and 4 give x = 3.
 */
#include "engine/cameras/look_at_constraint.h"

namespace engine {

void LookAtConstraint::Fields(FieldList& fields) {
  fields.Add("sources", sources);
  fields.Add("rotationOffset", rotationOffset_);
}

void LookAtConstraint::OnLateUpdate() {
  Vec3 sum;
  float weight = 0;
  for (const Source& source : sources) {
    if (!source.object) continue;
    sum += source.object->Position() * source.weight;
    weight += source.weight;
  }
  // Avoids dividing by zero.
  if (weight <= 0) return;
  Object().SetRotation(LookRotation(sum / weight - Object().Position()) * rotationOffset_);
}

}  // namespace engine
