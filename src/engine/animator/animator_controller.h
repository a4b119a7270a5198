#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_source.h"
#include "engine/models/animation_clip.h"

namespace engine {

/// A parameter's name as a number, which is quicker to look up.
using ParameterId = uint32_t;
constexpr ParameterId ParameterIdOf(std::string_view name) {
  ParameterId hash = 2166136261u;
  for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
  return hash;
}

struct AnimationEvent {
  void Fields(FieldList& fields) {
    fields.Require("name", name);
    fields.Require("moment", moment);
  }

  std::string name;
  /// Seconds from the start of the clip.
  float moment = 0;
};

/// A clip as a controller plays it.
struct ControllerClip {
  /// An empty slot lasts a second.
  float Length() const { return motion && motion->length > 0 ? motion->length : 1; }

  std::string name;
  /// Null for a slot that is only there to be overridden.
  Asset<AnimationClip> motion;
  bool loop = false;
  std::vector<AnimationEvent> events;
};

/// A state machine of clips; docs/world.md has the file's form. Indexes refer to its own lists.
struct AnimatorController {
  static constexpr std::string_view kEndings = ".controller.json";
  static Asset<AnimatorController> Decode(const AssetFile& file);

  enum class ParameterType { Float, Bool, Trigger };
  struct Parameter {
    std::string name;
    ParameterId id = 0;
    ParameterType type = ParameterType::Float;
    /// A bool or a trigger is 0 or 1.
    float initial = 0;
  };
  /// Holds while the parameter lies strictly between the two.
  struct Condition {
    size_t parameter = 0;
    float above = -kInfinity;
    float below = kInfinity;
  };
  struct Transition {
    size_t to = 0;
    std::vector<Condition> conditions;
    /// The fraction of the state that must have played.
    float exitTime = 0;
    float seconds = 0;
  };
  /// One clip of a state, at full weight when the state's two parameters are at `at`.
  struct BlendPoint {
    size_t clip = 0;
    Vec2 at;
  };
  struct State {
    std::string name;
    /// Never empty.
    std::vector<BlendPoint> points;
    std::optional<size_t> xParameter;
    std::optional<size_t> yParameter;
    float speed = 1;
    std::vector<Transition> transitions;
  };
  struct Layer {
    std::string name;
    float weight = 1;
    /// Never empty; the layer starts in the first.
    std::vector<State> states;
    /// Taken from whichever other state is playing.
    std::vector<Transition> anyState;
  };

  std::string name;
  std::vector<Parameter> parameters;
  std::vector<Asset<ControllerClip>> clips;
  /// Never empty. Each is laid over those before it, for the bones that its clips move.
  std::vector<Layer> layers;
};

/// A controller with some of its clips replaced. Animators that use it see changes at once.
class OverrideController {
 public:
  /// `base` may be null, and then nothing plays.
  explicit OverrideController(Asset<AnimatorController> base);

  const Asset<AnimatorController>& Base() const { return base_; }
  /// What plays in the place of the base's clip at `index`.
  const Asset<ControllerClip>& ClipAt(size_t index) const { return clips_[index]; }
  /// What plays in the place of the base's clip of that name; null when it has none.
  Asset<ControllerClip> Clip(std::string_view baseName) const;
  /// Null goes back to the base's own. Does nothing when the base has no clip of that name.
  void SetClip(std::string_view baseName, Asset<ControllerClip> clip);

 private:
  std::optional<size_t> IndexOf(std::string_view baseName) const;

  Asset<AnimatorController> base_;
  std::vector<Asset<ControllerClip>> clips_;
};

}  // namespace engine
