#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_source.h"
#include "engine/math/vector.h"

namespace engine {

/// Values at rising times in seconds, joined by straight lines.
template <class T>
struct Keys {
  bool IsEmpty() const { return times.empty(); }
  /// Holds the first and last values outside the keys. There must be at least one.
  T Sample(float time) const;

  std::vector<float> times;
  std::vector<T> values;
};

/// The local placement of one bone over time. What has no keys is not animated.
struct BoneTrack {
  std::string bone;
  Keys<Vec3> position;
  Keys<Quat> rotation;
  Keys<Vec3> scale;
};

/// A motion of named bones. It is named "MODEL#clip", or just "MODEL" for the model's first.
struct AnimationClip {
  static constexpr std::string_view kEndings = ".glb .gltf";
  static Asset<AnimationClip> Decode(const AssetFile& file);

  /// The model's node whose movement becomes `rootMotion` and not a track.
  static constexpr std::string_view kRootMotionNode = "RootMotion";

  std::string name;
  /// In seconds.
  float length = 0;
  bool loop = false;
  std::vector<BoneTrack> tracks;
  /// How far the whole character has travelled, in its own space; empty for a clip on the spot.
  Keys<Vec3> rootMotion;
};

}  // namespace engine
