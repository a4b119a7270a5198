#pragma once

#include "core/ownership.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace zavudu {

/// The parts of a city target's model: the coloured board, its grey twin shown while a shot would
/// do nothing, and where the floating bar hangs.
class TargetHierarchy final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override {
    fields.Add("target", target);
    fields.Add("targetGrey", targetGrey);
    fields.Add("textAnchor", textAnchor);
  }

  Ref<engine::SceneObject> target;
  Ref<engine::SceneObject> targetGrey;
  Ref<engine::SceneObject> textAnchor;
};

}  // namespace zavudu
