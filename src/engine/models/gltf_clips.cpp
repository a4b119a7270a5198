/*
 * Turns the animations of a glTF file into clips. Each channel moves one property of one node; its
 * keys are read, mirrored into the engine's space and stored in the track of that bone, or as root
 * motion for the translation of the reserved node. Bones are matched by the unique names that
 * `GltfFile` gives its nodes.
 */
#include "engine/models/gltf_readers.h"

namespace engine {
namespace {

/// Reads `Stored` values and converts each. A spline's tangents are dropped; a step becomes two
/// keys at one time.
template <class Stored, class Convert>
auto ReadKeys(const GltfFile& file, const tinygltf::AnimationSampler& sampler, Convert convert) {
  const std::vector<float> times = file.ReadFloats(sampler.input, 1);
  const std::vector<Stored> values = file.Read<Stored>(sampler.output);
  // A spline stores an incoming tangent, the value and an outgoing tangent for each key. The
  // middle one is taken below: key 2 is at 2 * 3 + 1 = 7.
  const size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
  if (values.size() != times.size() * valuesPerKey) file.Fail("keys do not match their times");
  // `Keys::Sample` searches by halves, which needs sorted times. Equal times are let through.
  if (!std::ranges::is_sorted(times)) file.Fail("key times do not rise");

  Keys<decltype(convert(Stored()))> keys;
  for (size_t i = 0; i < times.size(); ++i) {
    // The old value is repeated at the new time. Keys A at 0 and B at 1 become A at 0, A at 1 and
    // B at 1, so sampling holds A up to 1 and gives B from there.
    if (i > 0 && sampler.interpolation == "STEP") {
      keys.times.push_back(times[i]);
      keys.values.push_back(keys.values.back());
    }
    keys.times.push_back(times[i]);
    keys.values.push_back(convert(values[i * valuesPerKey + valuesPerKey / 2]));
  }
  return keys;
}

// Adds the track on first use. The reference holds only until another track is added, as the
// vector may then move.
BoneTrack& TrackOf(AnimationClip& clip, const std::string& bone) {
  const auto found = std::ranges::find(clip.tracks, bone, &BoneTrack::bone);
  return found != clip.tracks.end() ? *found : clip.tracks.emplace_back(BoneTrack{bone});
}

void ReadChannel(const GltfFile& file, const tinygltf::AnimationChannel& channel,
                 const tinygltf::AnimationSampler& sampler, AnimationClip& clip) {
  const std::string& bone = file.NodeName(channel.target_node);
  if (channel.target_path == "translation") {
    (bone == AnimationClip::kRootMotionNode ? clip.rootMotion : TrackOf(clip, bone).position) =
        ReadKeys<Vec3>(file, sampler, [](Vec3 position) { return MirrorX(position); });
  } else if (channel.target_path == "rotation") {
    // glTF stores x, y, z, w, but the constructor takes w first.
    TrackOf(clip, bone).rotation = ReadKeys<Vec4>(
        file, sampler, [](Vec4 q) { return MirrorX(glm::normalize(Quat(q.w, q.x, q.y, q.z))); });
  } else if (channel.target_path == "scale") {
    // Scale acts along the axes, so mirroring x does not change it.
    TrackOf(clip, bone).scale = ReadKeys<Vec3>(file, sampler, [](Vec3 scale) { return scale; });
  }
}

}  // namespace

std::vector<Asset<AnimationClip>> ReadGltfClips(const GltfFile& file) {
  std::vector<Asset<AnimationClip>> clips;
  UniqueNames names;
  for (const tinygltf::Animation& source : file.Data().animations) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = names.Take(source.name, "Clip");
    clip->loop = source.extras.Has("loop") && source.extras.Get("loop").Get<bool>();
    for (const tinygltf::AnimationChannel& channel : source.channels) {
      if (channel.target_node < 0) continue;
      const auto& sampler = file.At(source.samplers, channel.sampler, "sampler");
      ReadChannel(file, channel, sampler, *clip);
      // The clip lasts until the latest key of its channels, including channels with a target path
      // that `ReadChannel` passes over.
      const std::vector<float> times = file.ReadFloats(sampler.input, 1);
      if (!times.empty()) clip->length = std::max(clip->length, times.back());
    }
    clips.push_back(std::move(clip));
  }
  return clips;
}

}  // namespace engine
