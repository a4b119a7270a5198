#pragma once

#include "engine/scene/scene_object.h"

namespace zavudu {

/// An object's placement. The scale is always the local one.
struct TransformData {
  static TransformData GetLocal(const engine::SceneObject& object) {
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
  }
  static TransformData Get(const engine::SceneObject& object) {
    return {object.Position(), object.Rotation(), object.LocalScale()};
  }
  /// Puts the object at the world's origin, unturned and unscaled, and gives where it was.
  static TransformData Reset(engine::SceneObject& object) {
    const TransformData before = Get(object);
    TransformData().Set(object);
    return before;
  }

  void SetLocal(engine::SceneObject& object) const { object.SetLocal(position, rotation, scale); }
  void Set(engine::SceneObject& object) const {
    object.SetPositionAndRotation(position, rotation);
    object.SetLocalScale(scale);
  }

  engine::Vec3 position;
  engine::Quat rotation;
  engine::Vec3 scale{1};
};

}  // namespace zavudu
