#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zavudu {

// The metadata of an animation bundle: what its controller holds. Times are seconds.

struct AnimatorEventData {
  int32_t id = 0;
  std::string name;
  float moment = 0;
};

struct AnimatorClipDataEntry {
  std::string ToString() const { return "Clip " + name; }

  int32_t id = 0;
  /// That of a clip of the controller.
  std::string name;
  float duration = 0;
  std::vector<AnimatorEventData> events;
  bool loop = false;
};

struct AnimatorStateData {
  int32_t id = 0;
  std::string name;
  /// A position in `AnimatorData::clips`; negative for none.
  int32_t clip = 0;
  std::vector<int32_t> transitions;
};

struct AnimatorTransitionData {
  int32_t id = 0;
  int32_t fromState = 0;
  int32_t toState = 0;
  float duration = 0;
  float exitTime = 0;
  bool hasExitTime = false;
  float offset = 0;
};

struct AnimatorLayerData {
  std::string name;
  std::vector<AnimatorTransitionData> transitions;
  std::vector<AnimatorStateData> states;
};

struct AnimatorParameter {
  std::string ToString() const { return "Parameter " + name + " (" + type + ")"; }

  std::string name;
  std::string type;
};

struct AnimatorData {
  /// Absent keys keep their defaults and unknown ones are ignored. Throws `engine::DataError` for
  /// bad JSON, for no layer, and for a state of the first layer whose clip is past the end.
  static AnimatorData Parse(std::string_view json);
  std::string ToString() const { return name; }

  std::string name;
  /// Only the first is played.
  std::vector<AnimatorLayerData> layers;
  std::vector<AnimatorClipDataEntry> clips;
  std::vector<AnimatorParameter> parameters;
};

}  // namespace zavudu
