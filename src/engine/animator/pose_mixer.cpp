/*
 * Mixes weighted clip samples into bone transforms, channel by channel. Clips are bound to objects
 * by bone name at their first Add; their samples gather in a channel's sum, EndLayer lays that sum
 * over the value so far, and Apply writes the value out and puts it back to rest. A layer
 * therefore has to be ended before Apply, or its samples are not in that pose.
 */
#include "engine/animator/pose_mixer.h"

namespace engine {
namespace {

/// `value` in the form that can be summed with `reference`.
Vec3 Aligned(Vec3 value, Vec3) { return value; }
// q and -q are the same rotation, but summed they would cancel, so the sign nearer the reference
// is used.
Quat Aligned(Quat value, Quat reference) { return glm::dot(value, reference) < 0 ? -value : value; }

Vec3 Finished(Vec3 sum) { return sum; }
Quat Finished(Quat sum) { return glm::normalize(sum); }

}  // namespace

template <class T>
void PoseMixer::Channel<T>::Add(const Keys<T>& keys, float seconds, float share) {
  if (keys.IsEmpty()) return;
  sum = sum + Aligned(keys.Sample(seconds), sum) * share;
  weight += share;
  animated = true;
}

template <class T>
void PoseMixer::Channel<T>::EndLayer(float layerWeight) {
  if (weight == 0) return;
  // Shares that sum to 0.5 in a layer of full weight leave half of the earlier value in place.
  value = Finished(sum * layerWeight + Aligned(value, sum) * (1 - weight * layerWeight));
  sum = sum * 0.0f;
  weight = 0;
}

template <class T>
T PoseMixer::Channel<T>::Take(T current) {
  return animated ? std::exchange(value, rest) : current;
}

void PoseMixer::Add(const Asset<AnimationClip>& clip, float seconds, float weight) {
  const Binding& binding = Bind(clip);
  for (size_t i = 0; i < binding.bones.size(); ++i) {
    if (binding.bones[i] < 0) continue;
    const BoneTrack& track = clip->tracks[i];
    Bone& bone = bones_[binding.bones[i]];
    bone.position.Add(track.position, seconds, weight);
    bone.rotation.Add(track.rotation, seconds, weight);
    bone.scale.Add(track.scale, seconds, weight);
  }
}

void PoseMixer::EndLayer(float weight) {
  for (Bone& bone : bones_) {
    bone.position.EndLayer(weight);
    bone.rotation.EndLayer(weight);
    bone.scale.EndLayer(weight);
  }
}

void PoseMixer::Apply() {
  for (Bone& bone : bones_) {
    SceneObject* object = bone.object.Get();
    if (!object) continue;
    object->SetLocal(bone.position.Take(object->LocalPosition()),
                     bone.rotation.Take(object->LocalRotation()),
                     bone.scale.Take(object->LocalScale()));
  }
}

void PoseMixer::Unbind() {
  // Comes before the clearing, because a bone found again takes its transform at that moment as
  // its rest.
  Apply();
  // The bindings hold indexes into bones_, so both go together.
  bones_.clear();
  bindings_.clear();
}

const PoseMixer::Binding& PoseMixer::Bind(const Asset<AnimationClip>& clip) {
  const auto known = std::ranges::find(bindings_, clip, &Binding::clip);
  if (known != bindings_.end()) return *known;
  Binding binding{clip};
  for (const BoneTrack& track : clip->tracks) binding.bones.push_back(FindBone(track.bone));
  return bindings_.emplace_back(std::move(binding));
}

int PoseMixer::FindBone(const std::string& name) {
  // Depth first: a costume's bone hangs under the wearer's bone of the same name.
  SceneObject* object = nullptr;
  root_.ForEachInTree([&](SceneObject& each) {
    if (!object && &each != &root_ && each.Name() == name) object = &each;
  });
  if (!object && root_.Name() == name) object = &root_;
  if (!object) return -1;
  // Clips that move the same object must share one Bone, or their shares would not be summed.
  const auto known =
      std::ranges::find(bones_, object, [](const Bone& bone) { return bone.object.Get(); });
  if (known != bones_.end()) return static_cast<int>(known - bones_.begin());
  bones_.push_back(
      {object, {object->LocalPosition()}, {object->LocalRotation()}, {object->LocalScale()}});
  return static_cast<int>(bones_.size()) - 1;
}

}  // namespace engine
