/*
 * Plays controllers on the bones of scene objects. Once a frame the module goes through the
 * enabled animators, and each one advances its layers, mixes their poses onto the bones, moves the
 * root and then sends the clips' events. What belongs to one binding, such as layers, parameter
 * values and the mixer, sits in `Playback`, which a rebind replaces as a whole. It is null without
 * a controller, and the lookups for layers and parameters pass that null on, so the public methods
 * need no check of their own.
 */
#include "engine/animator/animator.h"

#include "engine/animator/layer_player.h"
#include "engine/animator/pose_mixer.h"
#include "engine/animator/visibility.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/physics/figure_bound.h"
#include "engine/scene/running_list.h"

namespace engine {

/// Advances the enabled animators.
class Animators final : public Module {
 public:
  Animators() {
    Engine::Current().Phase(FramePhase::Animators).Add(this, [this] {
      animators.ForEach([](Animator& animator) { animator.UpdateForFrame(); });
    });
  }

  RunningList<Animator> animators;
};

// All that a rebind discards, layer weights and parameter values included. Speed, culling mode and
// root motion are kept in the animator and outlast it.
struct Animator::Playback {
  Playback(SceneObject& root, std::shared_ptr<OverrideController> source)
      : clips(std::move(source)), mixer(root) {
    // The values stand in the order of the controller's parameters; `Parameter` relies on that
    // when it uses the index found in one list for the other.
    for (const auto& parameter : clips->Base()->parameters) parameters.push_back(parameter.initial);
    for (const auto& layer : clips->Base()->layers) layers.emplace_back(layer);
  }

  PlayContext Context() { return {*clips, parameters}; }

  /// These take null, for an animator without a controller.
  static LayerPlayer* Layer(const std::unique_ptr<Playback>& playback, int index) {
    const bool exists = playback && index >= 0 && index < std::ssize(playback->layers);
    return exists ? &playback->layers[index] : nullptr;
  }
  static float* Parameter(const std::unique_ptr<Playback>& playback, ParameterId id) {
    if (!playback) return nullptr;
    const auto& all = playback->clips->Base()->parameters;
    const auto found = std::ranges::find(all, id, &AnimatorController::Parameter::id);
    return found == all.end() ? nullptr : &playback->parameters[found - all.begin()];
  }

  std::shared_ptr<OverrideController> clips;
  PoseMixer mixer;
  std::vector<float> parameters;
  std::vector<LayerPlayer> layers;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Fields(FieldList& fields) {
  fields.Add("controller", controller_);
  fields.Add("speed", speed_);
  fields.Add("cullingMode", cullingMode_);
  fields.Add("applyRootMotion", applyRootMotion_);
}

void Animator::OnFieldsChanged() {
  // Compared with the base of what is playing, so a change of speed or culling alone does not
  // restart the states, and overrides of the same controller stay.
  if (controller_ == (playback_ ? playback_->clips->Base() : nullptr)) return;
  overrides_.reset();
  Rebind();
}

void Animator::SetController(Asset<AnimatorController> controller) {
  // With overrides in force the same controller still goes through, since the overrides have to be
  // dropped.
  if (!overrides_ && controller == controller_) return;
  overrides_.reset();
  controller_ = std::move(controller);
  Rebind();
}

void Animator::SetController(std::shared_ptr<OverrideController> overrides) {
  if (overrides && overrides == overrides_) return;
  // The base is read before the next line moves `overrides` away. Null clears both, and `Rebind`
  // then leaves no playback.
  controller_ = overrides ? overrides->Base() : nullptr;
  overrides_ = std::move(overrides);
  Rebind();
}

// The old mixer lets go of the bones before the new one is built on the same object.
void Animator::Rebind() {
  if (playback_) playback_->mixer.Unbind();
  playback_.reset();
  if (!controller_) return;
  // A plain controller is wrapped in overrides of its own, so that playback deals with one kind
  // only.
  playback_ = std::make_unique<Playback>(
      Object(), overrides_ ? overrides_ : std::make_shared<OverrideController>(controller_));
}

void Animator::Update(float seconds) { Evaluate(seconds, true); }

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
  return CrossFadeSeconds(state, 0, layer, normalizedTime);
}

bool Animator::CrossFade(std::string_view state, float normalizedDuration, int layer,
                         float normalizedTime) {
  LayerPlayer* player = Playback::Layer(playback_, layer);
  if (!player) return false;
  // A fraction of the state being left: with 0.25 and a state of 2 seconds the fade gets 0.5
  // seconds. The speed is not divided out here, unlike in `StateSeconds`.
  const float seconds = normalizedDuration * player->StateSeconds(playback_->Context());
  return player->Start(state, seconds, normalizedTime);
}

bool Animator::CrossFadeSeconds(std::string_view state, float seconds, int layer,
                                float normalizedTime) {
  LayerPlayer* player = Playback::Layer(playback_, layer);
  return player && player->Start(state, seconds, normalizedTime);
}

std::string_view Animator::StateName(int layer) const {
  const LayerPlayer* player = Playback::Layer(playback_, layer);
  return player ? std::string_view(player->State().name) : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
  const LayerPlayer* player = Playback::Layer(playback_, layer);
  return player ? player->NormalizedTime() : 0;
}

float Animator::StateSeconds(int layer) const {
  LayerPlayer* player = Playback::Layer(playback_, layer);
  // A state of 3 seconds at speed 2 takes 1.5.
  return player ? player->StateSeconds(playback_->Context()) / speed_ : 0;
}

float Animator::GetFloat(ParameterId id) const {
  const float* value = Playback::Parameter(playback_, id);
  return value ? *value : 0;
}

void Animator::SetFloat(ParameterId id, float value) {
  if (float* stored = Playback::Parameter(playback_, id)) *stored = value;
}

float Animator::LayerWeight(int layer) const {
  const LayerPlayer* player = Playback::Layer(playback_, layer);
  return player ? player->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (LayerPlayer* player = Playback::Layer(playback_, layer)) player->weight = Clamp01(weight);
}

// The colliders on the bones go into one figure, so that a ray passes the figure by in one test.
void Animator::OnWake() { Object().GetOrAddComponent<FigureBound>(); }

void Animator::OnEnable() { Get<Animators>().animators.Add(*this); }
void Animator::OnDisable() { Get<Animators>().animators.Remove(*this); }

void Animator::UpdateForFrame() {
  // Out of sight, `CullUpdateTransforms` still advances without posing, so states, root motion and
  // events go on. `CullCompletely` skips the evaluation, and the animator resumes later from where
  // it stopped.
  const bool culled = cullingMode_ != AnimatorCullingMode::AlwaysAnimate && !IsInSight(Object());
  if (!culled || cullingMode_ != AnimatorCullingMode::CullCompletely) {
    Evaluate(time::Delta(), !culled);
  }
}

void Animator::Evaluate(float seconds, bool pose) {
  if (!playback_) return;
  PlayContext context = playback_->Context();
  // A negative speed gives zero, so the layers stand still and do not play backwards.
  const float advance = std::max(0.0f, seconds * speed_);
  for (LayerPlayer& layer : playback_->layers) layer.Advance(advance, context);
  if (pose) {
    for (LayerPlayer& layer : playback_->layers) layer.AddPose(playback_->mixer, context);
    playback_->mixer.Apply();
  }
  // `Update(0)` poses the bones without moving the object or calling the root motion handler.
  if (seconds > 0) MoveRoot(context.rootMotion);
  // Sent last, when the bones and the root have their new places. The list is in the local
  // context, so it outlasts a receiver that rebinds and so replaces `playback_`.
  for (const std::string& event : context.events) {
    for (auto* receiver : Object().GetComponents<IAnimationEventReceiver>()) {
      Guarded([&] { receiver->OnAnimationEvent(event); });
    }
  }
}

// The travel is in the object's own space: for an unrotated, unscaled object at (5, 0, 0), a
// travel of (0, 0, 2) leads to (5, 0, 2). The handler is called even for zero travel and whatever
// `applyRootMotion_` says.
void Animator::MoveRoot(Vec3 travel) {
  if (RootMotionHandler) {
    RootMotionHandler(Object().TransformPoint(travel));
  } else if (applyRootMotion_ && travel != Vec3(0)) {
    Object().SetPosition(Object().TransformPoint(travel));
  }
}

}  // namespace engine
