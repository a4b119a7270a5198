#pragma once

#include <vector>

namespace engine {

/// A value over time through keys, with cubic pieces between them.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    /// Slopes on arriving and on leaving, in value per unit of time.
    float inTangent = 0;
    float outTangent = 0;
  };

  Curve() = default;
  /// The keys are put in order of time.
  explicit Curve(std::vector<Key> keys);

  /// Straight lines between the keys; their tangents are ignored.
  static Curve Polyline(std::vector<Key> keys);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve Constant(float value) { return Curve({Key{0, value}}); }

  /// Holds the first and last values outside the keys; 0 with no keys.
  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys_; }
  bool IsEmpty() const { return keys_.empty(); }

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
