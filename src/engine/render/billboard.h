#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// Turns its object the way a camera is turned, so that its xy plane faces the viewer.
class Billboard final : public Component {
 public:
  void Fields(FieldList& fields) override { fields.Add("source", source_); }

  /// The object whose rotation is copied; without one, the main camera's.
  void SetSource(Ref<SceneObject> source) { source_ = std::move(source); }

 private:
  void OnLateUpdate() override;

  Ref<SceneObject> source_;
};

}  // namespace engine
