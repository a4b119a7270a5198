/*
 * Works out world placement lazily. Local setters end in `SetLocal`, which marks the transform and
 * its subtree stale; a world getter calls `Refresh`, which first brings the ancestors up to date.
 * Everything below a stale transform must be stale as well, since `Invalidate` stops at the first
 * one it meets.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace engine {

Transform::Transform() = default;
Transform::~Transform() = default;

void Transform::SetLocalPosition(Vec3 position) { SetLocal(position, localRotation_, localScale_); }

void Transform::SetLocalRotation(Quat rotation) { SetLocal(localPosition_, rotation, localScale_); }

void Transform::SetLocalScale(Vec3 scale) { SetLocal(localPosition_, localRotation_, scale); }

void Transform::SetLocal(Vec3 position, Quat rotation, Vec3 scale) {
  // An animator sets every bone each frame, and many keep still.
  if (position == localPosition_ && rotation == localRotation_ && scale == localScale_) return;
  // Must run before the fields are written, as it compares the new scale with the old.
  if (watcher_) CheckWatch(position, scale);
  localPosition_ = position;
  localRotation_ = rotation;
  localScale_ = scale;
  Invalidate();
}

Quat Transform::Rotation() const {
  if (stale_) Refresh();
  return worldRotation_;
}

Vec3 Transform::WorldScale() const {
  if (stale_) Refresh();
  return worldScale_;
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

// Undoes the parent's rotation: a parent at 90 degrees and a wanted 120 about the same axis leave
// a local 30. Normalizing keeps rounding errors from growing.
void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(
      glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 local = glm::conjugate(localRotation_) * (inParent - localPosition_);
  for (int axis = 0; axis < 3; ++axis) {
    // With no parent or rotation, a world x of 5, a local position of 1 and a scale of 2 give (5 -
    // 1) / 2 = 2.
    local[axis] = localScale_[axis] == 0 ? 0 : local[axis] / localScale_[axis];
  }
  return local;
}

// Counts refreshes, not changes: three moves with no world read between them raise it by one.
uint32_t Transform::PlacementVersion() const {
  if (stale_) Refresh();
  return version_;
}

void Transform::Watch(TransformWatcher* watcher, float distance) {
  watcher_ = watcher;
  watchedDistance_ = distance;
}

void Transform::CheckWatch(Vec3 position, Vec3 scale) {
  // With a distance of 5, the position (3, 4, 0) compares 25 > 25 and is still within bounds.
  const bool outgrown = glm::dot(position, position) > watchedDistance_ * watchedDistance_;
  // The watcher is cleared before the call, so `OnOutgrown` may set a new watch.
  if (outgrown || scale != localScale_) std::exchange(watcher_, nullptr)->OnOutgrown();
}

void Transform::Invalidate() {
  // Below a stale transform everything is stale already.
  if (std::exchange(stale_, true)) return;
  for (const auto& child : children_) child->Invalidate();
}

void Transform::Refresh() const {
  worldMatrix_ = ComposeMatrix(localPosition_, localRotation_, localScale_);
  worldRotation_ = localRotation_;
  worldScale_ = localScale_;
  if (parent_) {
    // `WorldMatrix` refreshes a stale parent, so it must come before the two direct reads of the
    // parent's fields.
    worldMatrix_ = parent_->WorldMatrix() * worldMatrix_;
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    worldScale_ = parent_->worldScale_ * localScale_;
  }
  ++version_;
  stale_ = false;
}

}  // namespace engine
