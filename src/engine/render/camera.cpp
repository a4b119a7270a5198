/*
 * Converts points between world, viewport and screen, and builds the view and projection matrices.
 * The conversions and the projection matrix share `HalfExtentAt`, which takes its aspect from
 * `PixelRect`, so changing the target texture changes them together. Between `OnEnable` and
 * `OnDisable` a camera is listed in `Graphics`, where `Main` searches.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/scalar.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

namespace engine {

Camera* Camera::Main() {
  for (Camera* camera : Get<Graphics>().cameras) {
    if (camera->Object().Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

void Camera::Fields(FieldList& fields) {
  fields.Add("fieldOfView", fieldOfView_);
  fields.Add("orthographic", orthographic_);
  fields.Add("orthographicSize", orthographicSize_);
  fields.Add("nearClip", nearClip_);
  fields.Add("farClip", farClip_);
  fields.Add("cullingMask", cullingMask_);
  fields.Add("depth", depth_);
  fields.Add("clear", clear_);
  fields.Add("background", background_);
  fields.Add("studioLight", studioLight_);
}

void Camera::OnEnable() { Get<Graphics>().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Get<Graphics>().cameras, this); }

void Camera::Render() const { Get<Graphics>().DrawToTexture(*this); }

Rect Camera::PixelRect() const {
  const ScreenSize screen = Engine::Current().Screen();
  const Vec2 size = target_ ? target_->Size() : Vec2(screen.width, screen.height);
  return {0, 0, size.x, size.y};
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.width / pixels.height;
}

Vec2 Camera::HalfExtentAt(float distance) const {
  // With a field of view of 60 degrees, a distance of 10 gives a half height of 10 * tan(30°),
  // about 5.77. An orthographic camera sees the same height at any distance.
  const float height =
      orthographic_ ? orthographicSize_ : distance * std::tan(fieldOfView_ * kDegToRad / 2);
  return {height * Aspect(), height};
}

Mat4 Camera::ViewMatrix() const {
  // The inverse of the object's placement: the matrix first moves by the negated position, then
  // undoes the rotation, for which the conjugate suffices as the quaternion has unit length.
  return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  // A frustum is given by its bounds on the near plane, so the extent is taken there.
  const Vec2 half = HalfExtentAt(nearClip_);
  return orthographic_ ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip_, farClip_)
                       : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip_, farClip_);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = Object().InverseTransformDirection(world - Object().Position());
  const Vec2 half = HalfExtentAt(local.z);
  // A perspective camera sees no extent at its own depth, so such a point gives zeros instead of a
  // division by zero.
  if (half.y == 0) return {};
  // Maps -half to 0, the centre to 0.5 and +half to 1.
  return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return WorldToViewportPoint(world) * Vec3(PixelRect().Size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  // Undoes `WorldToViewportPoint`: a viewport x of 0.75 becomes 0.5, half way from the centre to
  // the right edge at that depth.
  const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z);
  return Object().Position() + Object().TransformDirection(local);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(screen / Vec3(PixelRect().Size(), 1));
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  // The sideways shift for one unit forward, which keeps the ray on the same viewport point at any
  // depth. Orthographic rays have none and run parallel.
  const Vec2 slope = orthographic_ ? Vec2() : (viewport * 2.0f - 1.0f) * HalfExtentAt(1);
  return {ViewportToWorldPoint({viewport, nearClip_}), Object().TransformDirection({slope, 1})};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  return ViewportPointToRay(screen / PixelRect().Size());
}

}  // namespace engine
