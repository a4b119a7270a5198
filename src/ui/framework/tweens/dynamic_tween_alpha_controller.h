#pragma once

namespace engine {
class SceneObject;
class ValueTween;
}  // namespace engine

namespace zavudu {

/// Makes the tween that takes an object's alpha to a value, for the tweens described in data.
class DynamicTweenAlphaController {
 public:
  virtual ~DynamicTweenAlphaController() = default;
  /// A tween over `duration` seconds, owned by the target; null when the target has nothing whose
  /// alpha can change.
  virtual engine::ValueTween* Handle(engine::SceneObject& target, float alpha,
                                     float duration) const = 0;
};

/// Fades the target's canvas group, or else its graphic's colour, keeping the other channels.
class UiDynamicTweenAlphaController final : public DynamicTweenAlphaController {
 public:
  engine::ValueTween* Handle(engine::SceneObject& target, float alpha,
                             float duration) const override;
};

}  // namespace zavudu
