#pragma once

#include <memory>
#include <optional>

#include "engine/images/texture.h"
#include "engine/math/shapes.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// What a camera draws over: the sky, its background colour, or the cameras before it.
enum class CameraClear { Sky, Color, Depth };
constexpr const char* EnumNames(CameraClear) { return "Sky Color Depth"; }

/// Looks along its object's z. While it runs it is drawn every frame, to the whole screen or into
/// its target texture. Its projections work without drawing.
class Camera final : public Component {
 public:
  /// The oldest running camera whose object has the tag "MainCamera"; null when there is none.
  static Camera* Main();

  void Fields(FieldList& fields) override;

  /// Vertical, in degrees.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  /// Half the height that an orthographic camera sees.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float NearClip() const { return nearClip_; }
  void SetNearClip(float distance) { nearClip_ = distance; }
  float FarClip() const { return farClip_; }
  void SetFarClip(float distance) { farClip_ = distance; }
  /// A bit for each layer that it sees.
  uint32_t CullingMask() const { return cullingMask_.bits; }
  void SetCullingMask(uint32_t mask) { cullingMask_.bits = mask; }
  /// Cameras are drawn by rising depth.
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  CameraClear Clear() const { return clear_; }
  void SetClear(CameraClear clear) { clear_ = clear; }
  Color Background() const { return background_; }
  void SetBackground(Color color) { background_ = color; }
  /// Whether it lights things from over its own shoulder, ignoring the scene's sun, shadows and
  /// fog. Unless "studioLight" says, a camera with a target texture does.
  bool UsesStudioLight() const { return studioLight_.value_or(target_ != nullptr); }

  const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }
  /// Draws into the target texture now, even when disabled. Does nothing without one.
  void Render() const;

  /// The screen, or the target texture.
  Rect PixelRect() const;
  float Aspect() const;
  /// From the world to the camera's space, ignoring scale, and from there to clip space.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  /// A screen point is in pixels and a viewport point in fractions, both from the bottom left. The
  /// z of either is the distance along the camera's forward: negative behind it.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  /// These start on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;
  Ray ViewportPointToRay(Vec2 viewport) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// Half the width and height seen at `distance`.
  Vec2 HalfExtentAt(float distance) const;

  float fieldOfView_ = 60;
  bool orthographic_ = false;
  float orthographicSize_ = 5;
  float nearClip_ = 0.3f;
  float farClip_ = 500;
  LayerMask cullingMask_;
  float depth_ = 0;
  CameraClear clear_ = CameraClear::Sky;
  Color background_ = Color::Clear();
  std::optional<bool> studioLight_;
  std::shared_ptr<RenderTexture> target_;
};

}  // namespace engine
