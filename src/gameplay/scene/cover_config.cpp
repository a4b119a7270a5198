/*
 * Registers a firing position's place in the sequence and its reference to the view anchors.
 */
#include "gameplay/scene/cover_config.h"

#include "engine/data/field_types.h"
#include "engine/scene/scene_object.h"
#include "gameplay/scene/camera_view_anchors.h"

namespace zavudu {

void CoverConfig::Fields(engine::FieldList& fields) {
  fields.Add("order", order);
  fields.Add("anchors", anchors);
}

}  // namespace zavudu
