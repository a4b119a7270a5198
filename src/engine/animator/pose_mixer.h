#pragma once

#include <vector>

#include "engine/models/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Blends clips into the objects under a root that have their bones' names. It writes only the
/// channels that some clip has moved; where the playing clips have no keys, those rest.
class PoseMixer {
 public:
  explicit PoseMixer(SceneObject& root) : root_(root) {}

  /// Adds a clip's pose to the layer in hand. The weights of a layer sum to at most 1.
  void Add(const Asset<AnimationClip>& clip, float seconds, float weight);
  /// Lays the layer in hand over the earlier ones.
  void EndLayer(float weight);
  /// Moves the bones, and starts the next pose from rest.
  void Apply();

  /// Puts the bones at rest and forgets them, so that they are looked for again.
  void Unbind();

 private:
  template <class T>
  struct Channel {
    void Add(const Keys<T>& keys, float seconds, float share);
    void EndLayer(float layerWeight);
    /// Gives `current` unless the channel is animated.
    T Take(T current);

    T rest;
    T value = rest;
    T sum = rest * 0.0f;
    float weight = 0;
    bool animated = false;
  };
  struct Bone {
    Ref<SceneObject> object;
    Channel<Vec3> position;
    Channel<Quat> rotation;
    Channel<Vec3> scale;
  };
  struct Binding {
    Asset<AnimationClip> clip;
    /// For each track its place in `bones_`; negative when the bone is missing.
    std::vector<int> bones;
  };

  const Binding& Bind(const Asset<AnimationClip>& clip);
  int FindBone(const std::string& name);

  SceneObject& root_;
  std::vector<Bone> bones_;
  std::vector<Binding> bindings_;
};

}  // namespace engine
