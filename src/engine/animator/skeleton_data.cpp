/*
 * Reads a skeleton's JSON into bones, then slots, then animation clips. The order matters, because
 * parents, slots and animated bones are all checked by name against the bones read so far. Keys
 * given as flat pairs and triples become the 3D values that an animation clip holds.
 */
#include "engine/animator/skeleton_data.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// Keys are [seconds, x, y], or [seconds, degrees] for the rotation.
struct TrackForm {
  void Fields(FieldList& fields) {
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
  }

  std::vector<Vec3> position;
  std::vector<Vec2> rotation;
  std::vector<Vec3> scale;
};

struct SkeletonForm {
  void Fields(FieldList& fields) {
    fields.Require("bones", bones);
    fields.Add("slots", slots);
    fields.Add("animations", animations);
  }

  std::vector<DataNode> bones;
  std::vector<DataNode> slots;
  DataNode animations = DataNode::Map();
};

// Fails on the node that used the name, so the error points at the reference and not at the bone
// list.
void CheckBone(const SkeletonData& data, const std::string& name, const DataNode& place) {
  if (std::ranges::count(data.bones, name, &SkeletonData::Bone::name)) return;
  place.Fail(fmt::format("there is no earlier bone \"{}\"", name));
}

Asset<AnimationClip> ReadAnimation(const SkeletonData& data, const DataNode& node) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = node.Key();
  for (const DataNode& bone : node.AsMap()) {
    CheckBone(data, bone.Key(), bone);
    const auto add = [&](auto& keys, float time, auto value) {
      // Times must rise strictly within one list: 0, 0.5, 0.5 fails at the third key. Position,
      // rotation and scale are separate lists, so their times may coincide.
      if (!keys.IsEmpty() && time <= keys.times.back()) bone.Fail("the keys' times must rise");
      keys.times.push_back(time);
      keys.values.push_back(value);
      // The clip lasts until its latest key on any bone: positions up to 0.8 and rotations up to
      // 1.2 give 1.2 seconds.
      clip->length = std::max(clip->length, time);
    };
    const auto form = ReadValue<TrackForm>(bone);
    // The reference stays valid because no other track is added until the next bone.
    BoneTrack& track = clip->tracks.emplace_back(BoneTrack{bone.Key()});
    // A key [0.5, 2, 3] gives the time 0.5 and the value (2, 3, 0). Scales get a z of 1 instead,
    // which leaves depth as it is.
    for (const Vec3& key : form.position) add(track.position, key[0], Vec3(key[1], key[2], 0));
    for (const Vec2& key : form.rotation) add(track.rotation, key[0], AngleAxis(key[1], kForward));
    for (const Vec3& key : form.scale) add(track.scale, key[0], Vec3(key[1], key[2], 1));
  }
  return clip;
}

}  // namespace

void SkeletonData::Bone::Fields(FieldList& fields) {
  fields.Require("name", name);
  fields.Add("parent", parent);
  fields.Add("position", position);
  fields.Add("rotation", rotation);
  fields.Add("scale", scale);
}

void SkeletonData::Slot::Fields(FieldList& fields) {
  fields.Require("bone", bone);
  fields.Add("sprite", sprite);
  fields.Add("color", color);
  fields.Add("position", position);
  fields.Add("size", size);
}

Asset<SkeletonData> SkeletonData::Decode(const AssetFile& file) {
  const auto form = ReadValue<SkeletonForm>(file.ReadJson());
  auto data = std::make_shared<SkeletonData>();
  for (const DataNode& node : form.bones) {
    const auto bone = ReadValue<Bone>(node);
    // Checked before the bone itself is added, so a parent's name is always found earlier in the
    // list and bones can be made in one forward pass.
    if (!bone.parent.empty()) CheckBone(*data, bone.parent, node);
    data->bones.push_back(bone);
  }
  for (const DataNode& node : form.slots) {
    // The file's own source goes along so that the sprite's name is looked up there first.
    data->slots.push_back(ReadValue<Slot>(node, {&file.source}));
    CheckBone(*data, data->slots.back().bone, node);
  }
  for (const DataNode& node : form.animations.AsMap()) {
    data->animations.push_back(ReadAnimation(*data, node));
  }
  return data;
}

Asset<AnimationClip> SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = std::ranges::find(animations, name, &AnimationClip::name);
  return found == animations.end() ? nullptr : *found;
}

}  // namespace engine
