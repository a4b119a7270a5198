#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/tracked.h"
#include "engine/math/vector.h"

namespace engine {

class SceneObject;

/// Hears once when a transform that it watches goes beyond what it was promised; see
/// `Transform::Watch`.
class TransformWatcher {
 public:
  virtual void OnOutgrown() = 0;

 protected:
  ~TransformWatcher() = default;
};

/// The placement half of a `SceneObject`: local values are relative to the parent, the others are
/// in the world. World values are worked out when asked for.
class Transform : public Tracked {
 public:
  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalEuler() const { return ToEuler(localRotation_); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocal(Vec3 position, Quat rotation, Vec3 scale);
  void ResetLocal() { SetLocal({}, {}, Vec3(1)); }

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// The product of the scales up the tree; only approximate under a rotated, uneven scale.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetPositionAndRotation(Vec3 position, Quat rotation);
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// From local space to the world and back. Directions ignore scale; an axis scaled to 0 gives 0.
  Vec3 TransformPoint(Vec3 local) const { return engine::TransformPoint(WorldMatrix(), local); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

  const Mat4& WorldMatrix() const {
    if (stale_) Refresh();
    return worldMatrix_;
  }
  /// Differs from an earlier answer whenever the world placement may have changed since.
  uint32_t PlacementVersion() const;

  /// Tells `watcher` once, and then forgets it, when the local position goes farther than
  /// `distance` from the parent or the local scale changes; turning is free. Null stops watching.
  /// A transform has one watcher at most, which must outlive the watch.
  void Watch(TransformWatcher* watcher, float distance);
  TransformWatcher* Watcher() const { return watcher_; }

 private:
  friend class SceneObject;

  Transform();
  ~Transform() override;
  void Invalidate();
  void Refresh() const;
  /// Called before the local values take `position` and `scale`.
  void CheckWatch(Vec3 position, Vec3 scale);

  // What a local change reads and writes comes first, so that it touches few cache lines.
  mutable bool stale_ = true;
  float watchedDistance_ = 0;
  TransformWatcher* watcher_ = nullptr;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1};
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  mutable Mat4 worldMatrix_;
  mutable Quat worldRotation_;
  mutable Vec3 worldScale_{1};
  mutable uint32_t version_ = 0;
};

}  // namespace engine
