#pragma once

#include "core/ownership.h"
#include "engine/tween/sequence.h"
#include "ui/framework/tweens/dynamic_tween_alpha_controller.h"
#include "ui/framework/tweens/dynamic_tween_settings.h"

namespace zavudu {

struct DynamicTweenConstructorDeveloperSettings {
  /// Damage labels take their motion from the resource "DamageTextTween".
  static inline bool reloadTween = false;
};

/// Builds a paused sequence over an object's subtree from a description in data. The sequence
/// belongs to that object. A tween that cannot be built is reported and left out.
class DynamicTweenConstructor {
 public:
  /// Runs at the key frame of that name, if there is one. Add it before parsing.
  void AddCallback(const std::string& name, Action callback) { callbacks_[name] = callback; }

  /// A second call adds to the same sequence.
  engine::Sequence& Parse(engine::SceneObject& root, const SequenceSettings& settings);
  /// False when the resource is missing or has no tweens; throws `DataError` for a bad one.
  bool TryLoadFromResources(engine::SceneObject& root, std::string_view path);

  Ref<engine::Sequence> sequence;
  /// May change each tween's settings before it is built.
  Delegate<void(TweensSettings&)> customFilter;

 private:
  std::map<std::string, Action> callbacks_;
  UiDynamicTweenAlphaController alphaController_;
};

}  // namespace zavudu
