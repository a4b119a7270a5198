#pragma once

#include "engine/data/field_types.h"
#include "engine/tween/ease.h"

namespace zavudu {

/// The animated properties of a tween description, in lower case. A gradient is chosen by its
/// "colorGradient" member, not by these.
struct DynamicTweenValueName {
  static constexpr const char* POSITION = "position";
  static constexpr const char* LOCAL_POSITION = "localposition";
  static constexpr const char* SCALE = "scale";
  static constexpr const char* LOCAL_SCALE = "localscale";
  static constexpr const char* ROTATION = "rotation";
  static constexpr const char* EULER_ANGLES = "eulerangles";
  static constexpr const char* LOCAL_ROTATION = "localrotation";
  static constexpr const char* LOCAL_EULER_ANGLES = "localeulerangles";
  static constexpr const char* LOCAL_ANGLES = "localangles";
  static constexpr const char* COLOR_GRADIENT = "colorGradient";
  static constexpr const char* COLOR = "color";
};

/// Hex colours; an empty corner is not animated.
struct TweenColorGradient {
  void Fields(engine::FieldList& fields);

  std::string topLeft;
  std::string topRight;
  std::string bottomLeft;
  std::string bottomRight;
};

/// One tween of a described sequence. Times are seconds.
struct TweensSettings {
  void Fields(engine::FieldList& fields);

  /// Key frames whose moments replace `start` and `duration`.
  std::string startKey;
  std::string durationKey;
  float start = 0;
  float duration = 0;
  /// Child names joined by "."; empty for the root.
  std::string hierarchy;
  /// What `x`, `y` and `z` mean, such as "localposition"; case does not matter.
  std::string valueName;
  std::optional<float> alpha;
  std::optional<float> fov;
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> z;
  /// Each axis gains up to this much.
  float random = 0;
  engine::Ease ease = engine::Ease::Linear;
  /// Runs from the given value to the current one.
  bool from = false;
  bool relative = false;
  std::optional<TweenColorGradient> colorGradient;
};

struct TweenKeyFrames {
  void Fields(engine::FieldList& fields);

  std::string name;
  float moment = 0;
};

struct SequenceSettings {
  void Fields(engine::FieldList& fields);

  std::vector<TweensSettings> tweens;
  std::vector<TweenKeyFrames> keyframes;
};

}  // namespace zavudu
