#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// After each frame's animation, turns its object to the weighted middle of its sources.
class LookAtConstraint final : public Component {
 public:
  struct Source {
    void Fields(FieldList& fields) {
      fields.Add("object", object);
      fields.Add("weight", weight);
    }

    Ref<SceneObject> object;
    float weight = 1;
  };

  void Fields(FieldList& fields) override;

  /// Those without an object are skipped.
  std::vector<Source> sources;

 private:
  void OnLateUpdate() override;

  /// A turn that is added after looking.
  Quat rotationOffset_;
};

}  // namespace engine
