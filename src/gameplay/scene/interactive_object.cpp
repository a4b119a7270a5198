/*
 * Registers the settings of reacting props and of their blasts.
 */
#include "gameplay/scene/interactive_object.h"

#include "engine/data/field_types.h"

namespace zavudu {

void InteractiveObject::Fields(engine::FieldList& fields) {
  fields.Add("Type", Type);
  fields.Add("AffectedByHit", AffectedByHit);
  fields.Add("AffectedByExplosion", AffectedByExplosion);
}

// These shape the blast only; its damage does not come from this component.
void Exploder::Fields(engine::FieldList& fields) {
  fields.Add("radius", radius);
  fields.Add("power", power);
  fields.Add("upwardsModifier", upwardsModifier);
}

}  // namespace zavudu
