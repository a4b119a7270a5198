/*
 * Builds a figure of bone and sprite objects from skeleton data and plays its named animations
 * with a cross-fade. Waking makes the bones before the first pose, because PoseMixer finds them by
 * name and takes their transforms as rest. From then on Advance runs for the enabled skeletons in
 * the Animators phase; Begin is the one way to a new clip, and it turns the current one into the
 * clip that fades out.
 */
#include "engine/animator/skeleton_animation.h"

#include "engine/animator/pose_mixer.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/running_list.h"

namespace engine {
namespace {

/// The child of `parent` named `name` that the object's document brought, with the colliders or
/// anchors that ride the bone; else a new one.
SceneObject& BoneObject(const std::string& name, SceneObject& parent) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    if (parent.Child(i).Name() == name) return parent.Child(i);
  }
  return SceneObject::Create(name, &parent);
}

void MakeFigure(const SkeletonData& data, SceneObject& root) {
  std::map<std::string, SceneObject*> bones = {{"", &root}};
  for (const SkeletonData::Bone& bone : data.bones) {
    // A parent has to be listed before its children, since at() throws for a name not yet in the
    // map.
    SceneObject& object = BoneObject(bone.name, *bones.at(bone.parent));
    object.SetLocal({bone.position, 0}, AngleAxis(bone.rotation, kForward), {bone.scale, 1});
    bones[bone.name] = &object;
  }
  int order = 0;
  for (const SkeletonData::Slot& slot : data.slots) {
    SceneObject& object = SceneObject::Create(slot.bone + " sprite", bones.at(slot.bone));
    object.SetLocalPosition({slot.position, 0});
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(slot.sprite);
    renderer.SetColor(slot.color);
    renderer.SetSortingOrder(order++);
    if (slot.size) renderer.SetSize(*slot.size);
  }
}

}  // namespace

/// Advances the enabled skeletons.
class SkeletonAnimations final : public Module {
 public:
  SkeletonAnimations() {
    Engine::Current().Phase(FramePhase::Animators).Add(this, [this] {
      skeletons.ForEach([](SkeletonAnimation& skeleton) { skeleton.Advance(time::Delta()); });
    });
  }

  RunningList<SkeletonAnimation> skeletons;
};

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::Fields(FieldList& fields) {
  fields.Require("skeleton", data_);
  fields.Add("animation", firstAnimation_);
  fields.Add("timeScale", timeScale_);
  fields.Add("defaultMix", defaultMix_);
}

std::string_view SkeletonAnimation::AnimationName() const {
  return current_.clip ? std::string_view(current_.clip->name) : std::string_view();
}

void SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
  if (auto clip = data_ ? data_->FindAnimation(name) : nullptr) Begin({std::move(clip), loop});
}

void SkeletonAnimation::QueueAnimation(std::string_view name, bool loop) {
  if (!current_.clip) return SetAnimation(name, loop);
  // A name without an animation gives a null clip here, which empties the queue, whereas
  // SetAnimation ignores it.
  queued_ = {data_->FindAnimation(name), loop};
}

void SkeletonAnimation::SetMix(std::string_view from, std::string_view to, float seconds) {
  mixes_[{std::string(from), std::string(to)}] = seconds;
}

void SkeletonAnimation::OnWake() {
  mixer_ = std::make_unique<PoseMixer>(Object());
  if (data_) MakeFigure(*data_, Object());
  // An animation chosen before waking is kept.
  if (!current_.clip) SetAnimation(firstAnimation_, true);
}

void SkeletonAnimation::OnEnable() { Get<SkeletonAnimations>().skeletons.Add(*this); }
void SkeletonAnimation::OnDisable() { Get<SkeletonAnimations>().skeletons.Remove(*this); }

void SkeletonAnimation::Begin(Entry entry) {
  // Looked up before the exchange, while AnimationName still names the clip that is leaving.
  const auto mix = mixes_.find({std::string(AnimationName()), entry.clip->name});
  mixSeconds_ = mix == mixes_.end() ? defaultMix_ : mix->second;
  // One clip at most fades out; starting a third in mid-fade drops the first.
  fadingOut_ = std::exchange(current_, std::move(entry));
  queued_ = {};
}

void SkeletonAnimation::Advance(float seconds) {
  if (!current_.clip) return;
  current_.seconds += seconds * timeScale_;
  fadingOut_.seconds += seconds * timeScale_;
  if (queued_.clip && current_.seconds >= current_.clip->length) Begin(queued_);
  // Dropping the old clip here also spares InverseLerp a zero-length range when the mix is 0.
  if (current_.seconds >= mixSeconds_) fadingOut_ = {};

  const float weight = fadingOut_.clip ? InverseLerp(0, mixSeconds_, current_.seconds) : 1;
  // With nothing fading out the weight here is 0, and AddPose returns before it touches the null
  // clip.
  AddPose(fadingOut_, 1 - weight);
  AddPose(current_, weight);
  mixer_->EndLayer(1);
  mixer_->Apply();
}

void SkeletonAnimation::AddPose(const Entry& entry, float weight) {
  if (weight <= 0) return;
  // Repeat needs a length above zero, so a clip of length 0 is sampled at its plain seconds.
  const bool wraps = entry.loop && entry.clip->length > 0;
  mixer_->Add(entry.clip, wraps ? Repeat(entry.seconds, entry.clip->length) : entry.seconds,
              weight);
}

}  // namespace engine
