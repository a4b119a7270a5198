#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "animation/views/transform_data.h"
#include "core/context/disposable_list.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"

namespace engine {
class SceneObject;
class Tween;
class UiImage;
}  // namespace engine

namespace zavudu {

class AutoAiming;
class CanvasHolder;
class Context;
struct SpriteReactionEntry;

/// What drives a reaction, as stored in "trigger".
struct Trigger {
  enum : int32_t { ZOOM = 1, CHARGE = 2, RAYCAST = 3, AUTO_AIM = 4 };
};

/// The kind of value that a reaction changes; each changes at most once a frame.
struct ValueType {
  enum : int32_t {
    POSITION = 1,
    ROTATION = 2,
    SCALE = 3,
    FILL = 4,
    SET_ACTIVE = 5,
    TOTAL_COUNT = 6
  };
};

/// What a reaction does, as stored in "reaction".
struct Reaction {
  enum : int32_t {
    SPIN = 1,
    SCALE = 2,
    MOVE_AROUND_CENTER = 3,
    MOVE = 4,
    SET_ACTIVE = 5,
    PING_PONG_SCALE = 6,
    FILL = 7,
    ROTATE_PIVOT = 8
  };
};

/// One "sprite_reaction" row acting on a scope sprite's image.
class SpriteReaction : public DisposableList {
 public:
  /// `copyAngle`: degrees by which this copy of the sprite is turned about the scope's centre.
  SpriteReaction(const SpriteReactionEntry& row, engine::UiImage& image, float copyAngle);
  ~SpriteReaction() override;

  /// Row order: "sort", then id.
  int CompareTo(const SpriteReaction& other) const;
  /// Shown (true) or hidden (false) scope.
  virtual void Reset(bool enabled) = 0;
  /// True when the sprite changed.
  virtual bool TryHandle(engine::Vec3 value) = 0;

  /// 0 for an unknown reaction.
  int32_t GetValueType() const;
  /// A relative reaction goes on from where the sprite now is.
  void TrySaveTransform();
  const SpriteReactionEntry& Entry() const { return entry_; }

 protected:
  std::optional<engine::Ease> ease_;
  const SpriteReactionEntry& entry_;
  Ref<engine::UiImage> image_;
  Ref<engine::SceneObject> transform_;
  TransformData initial_;
  float repeatAngle_ = 0;
  engine::Vec3 staticVector_{0};
};

/// A reaction driven by one number, 0 to 1.
class SpriteReactionRegular final : public SpriteReaction {
 public:
  SpriteReactionRegular(const SpriteReactionEntry& row, engine::UiImage& image, float copyAngle);
  ~SpriteReactionRegular() override;

  void Reset(bool enabled) override;
  bool TryHandle(engine::Vec3 value) override;

 protected:
  void OnDispose() override;

 private:
  using Handler = void (SpriteReactionRegular::*)(float t);

  void Spin(float t);
  void Scale(float t);
  void MoveAroundCenter(float t);
  void Move(float t);
  void SetActive(float t);
  void PingPongScale(float t);
  void Fill(float t);
  void RotatePivot(float t);
  void StopPingPong();

  float lastValue_ = -std::numeric_limits<float>::infinity();
  Ref<engine::Tween> pingPongTween_;
  Handler handler_ = nullptr;
  engine::Vec3 velocity_{0};
  /// Where the orbit stands, in degrees from the starting position.
  float orbitAngle_ = 0;
  bool checkChange_ = true;
};

/// A reaction that follows the auto-aim target: the marker glides toward it, or turns with how
/// close it has come.
class SpriteReactionAutoAim final : public SpriteReaction {
 public:
  SpriteReactionAutoAim(Context& context, const SpriteReactionEntry& row, engine::UiImage& image,
                        float copyAngle);

  /// An auto-aim trigger with a move or a turn.
  static bool Support(const SpriteReactionEntry& row);

  void Reset(bool enabled) override;
  bool TryHandle(engine::Vec3 value) override;

 private:
  void Move(engine::Vec2 target);
  void RotatePivot();
  float CanvasScale() const;

  Ref<AutoAiming> autoAiming_;
  Ref<CanvasHolder> canvasHolder_;
  engine::Vec2 smoothPosition_{0, 0};
};

namespace SpriteReactionFactory {

std::unique_ptr<SpriteReaction> Get(Context& context, const SpriteReactionEntry& row,
                                    engine::UiImage& image, float copyAngle);

}  // namespace SpriteReactionFactory

}  // namespace zavudu
