/*
 * Steps one layer's state machine and turns its playing states into weighted clip samples for a
 * PoseMixer. Advance looks for a transition, then moves the cross-fade, then the time of the
 * playing states, gathering root motion and events in the PlayContext; AddPose samples those
 * states without moving them. Time is counted in plays of a state, not in seconds, so clips of
 * different lengths blend in step. Blend refills the one shares_ buffer, so its contents belong to
 * the state blended last.
 */
#include "engine/animator/layer_player.h"

#include <numeric>

#include "engine/animator/pose_mixer.h"

namespace engine {
namespace {

using Controller = AnimatorController;

constexpr float kLeastWeight = 1e-3f;

/// Seconds into the clip after `plays` times through it.
float SecondsInto(const ControllerClip& clip, double plays) {
  const double fraction = clip.loop ? plays - std::floor(plays) : std::min(plays, 1.0);
  return static_cast<float>(fraction) * clip.Length();
}

// Root motion between two play counts. From 0.9 to 1.1 plays of a loop that travels 2 evenly, the
// samples differ by 0.2 - 1.8 = -1.6, and the lap crossed adds 2, giving 0.4. The clip must have a
// motion; AdvanceState skips those without, as their share is 0.
Vec3 Travel(const ControllerClip& clip, double from, double to) {
  const Keys<Vec3>& keys = clip.motion->rootMotion;
  if (keys.IsEmpty()) return {};
  const auto laps = static_cast<float>(clip.loop ? std::floor(to) - std::floor(from) : 0);
  return keys.Sample(SecondsInto(clip, to)) - keys.Sample(SecondsInto(clip, from)) +
         (keys.values.back() - keys.values.front()) * laps;
}

void CollectEvents(const ControllerClip& clip, double from, double to,
                   std::vector<std::string>& names) {
  for (const AnimationEvent& event : clip.events) {
    double due = event.moment / clip.Length();
    // Moves the event to its first lap at or after `from`: due at 0.25, with `from` at 3.9, it
    // becomes 4.25. The range excludes `to`, so an event on the border of two steps is reported
    // once.
    if (clip.loop) due += std::max(0.0, std::ceil(from - due));
    if (from <= due && due < to) names.push_back(event.name);
  }
}

/// A point has its full weight where it stands, and loses it on the way to each other point.
float PointWeight(const Controller::State& state, const Controller::BlendPoint& point, Vec2 at,
                  const OverrideController& clips) {
  float weight = 1;
  for (const Controller::BlendPoint& other : state.points) {
    const Vec2 way = other.at - point.at;
    // Skips the point itself, whose zero distance would divide by zero, and empty slots, which
    // must not take weight from filled ones.
    if (way == Vec2(0) || !clips.ClipAt(other.clip)->motion) continue;
    // With points at 0 and 2 and the parameter at 0.5, the weights are 0.75 and 0.25; beyond the
    // outer points they stay at 1 and 0.
    weight = std::min(weight, 1 - glm::dot(at - point.at, way) / glm::dot(way, way));
  }
  return weight < kLeastWeight ? 0 : weight;
}

}  // namespace

LayerPlayer::LayerPlayer(const Controller::Layer& layer)
    : weight(layer.weight), layer_(&layer), playing_{{&layer.states.front()}} {}

bool LayerPlayer::Start(std::string_view state, float fadeSeconds, float normalizedTime) {
  const auto found = std::ranges::find(layer_->states, state, &Controller::State::name);
  if (found == layer_->states.end()) return false;
  Enter(*found, fadeSeconds, normalizedTime);
  return true;
}

void LayerPlayer::Advance(float seconds, PlayContext& context) {
  if (!TakeTransition(layer_->anyState, false, context)) {
    TakeTransition(State().transitions, true, context);
  }
  AdvanceFade(seconds);
  for (Playing& playing : playing_) AdvanceState(playing, seconds, context);
}

void LayerPlayer::AddPose(PoseMixer& mixer, const PlayContext& context) {
  if (weight <= 0) return;
  for (const Playing& playing : playing_) {
    Blend(*playing.state, context);
    for (size_t i = 0; i < shares_.size(); ++i) {
      const ControllerClip& clip = *context.clips.ClipAt(playing.state->points[i].clip);
      const float share = shares_[i] * playing.weight;
      if (share > 0) mixer.Add(clip.motion, SecondsInto(clip, playing.time), share);
    }
  }
  mixer.EndLayer(std::min(weight, 1.0f));
}

float LayerPlayer::StateSeconds(const PlayContext& context) { return Blend(State(), context); }

void LayerPlayer::Enter(const Controller::State& state, float fadeSeconds, float normalizedTime) {
  fadeSeconds_ = fadeSeconds;
  // A fade of zero, below zero, NaN or infinity is a cut: dropping the others here also keeps
  // AdvanceFade from dividing by such a length.
  if (!(fadeSeconds > 0 && std::isfinite(fadeSeconds))) playing_.clear();
  std::erase_if(playing_, [](const Playing& each) { return each.weight < kLeastWeight; });
  playing_.push_back({&state, normalizedTime, playing_.empty() ? 1.0f : 0.0f});
}

void LayerPlayer::AdvanceFade(float seconds) {
  if (playing_.size() == 1) return;
  const float before = playing_.back().weight;
  const float now = std::min(1.0f, before + seconds / fadeSeconds_);
  if (now == 1) playing_.erase(playing_.begin(), playing_.end() - 1);
  // The older states keep their proportions and share what is left: when the present one goes from
  // 0.4 to 0.7, an older 0.6 is halved to 0.3.
  for (Playing& each : playing_) each.weight *= (1 - now) / (1 - before);
  playing_.back().weight = now;
}

void LayerPlayer::AdvanceState(Playing& playing, float seconds, PlayContext& context) {
  const double from = playing.time;
  playing.time += seconds / Blend(*playing.state, context);
  const size_t strongest = std::ranges::max_element(shares_) - shares_.begin();
  for (size_t i = 0; i < shares_.size(); ++i) {
    if (shares_[i] == 0) continue;
    const ControllerClip& clip = *context.clips.ClipAt(playing.state->points[i].clip);
    context.rootMotion += Travel(clip, from, playing.time) * (shares_[i] * playing.weight * weight);
    // Only the strongest clip of the present state reports events, so blended walk and run clips
    // do not both sound a footstep.
    if (i == strongest && &playing == &playing_.back() && weight > 0) {
      CollectEvents(clip, from, playing.time, context.events);
    }
  }
}

bool LayerPlayer::TakeTransition(const std::vector<Controller::Transition>& transitions,
                                 bool mayRestart, PlayContext& context) {
  const auto holds = [&](const Controller::Condition& condition) {
    const float value = context.parameters[condition.parameter];
    return value > condition.above && value < condition.below;
  };
  for (const Controller::Transition& transition : transitions) {
    const Controller::State& target = layer_->states[transition.to];
    // Without the restart check, an any-state transition whose conditions still hold would begin
    // its target anew step after step.
    if (NormalizedTime() < transition.exitTime || (!mayRestart && &target == &State())) continue;
    if (!std::ranges::all_of(transition.conditions, holds)) continue;
    // Triggers are spent only once all the conditions hold, so a transition that is not taken
    // leaves them set.
    for (const Controller::Condition& condition : transition.conditions) {
      const auto type = context.clips.Base()->parameters[condition.parameter].type;
      if (type == Controller::ParameterType::Trigger) context.parameters[condition.parameter] = 0;
    }
    Enter(target, transition.seconds, 0);
    return true;
  }
  return false;
}

float LayerPlayer::Blend(const Controller::State& state, const PlayContext& context) {
  const Vec2 at(state.xParameter ? context.parameters[*state.xParameter] : 0,
                state.yParameter ? context.parameters[*state.yParameter] : 0);
  shares_.clear();
  for (const Controller::BlendPoint& point : state.points) {
    const bool filled = context.clips.ClipAt(point.clip)->motion != nullptr;
    shares_.push_back(filled ? PointWeight(state, point, at, context.clips) : 0);
  }
  const float total = std::accumulate(shares_.begin(), shares_.end(), 0.0f);
  if (total == 0) return 1 / state.speed;
  // Rates are averaged, not lengths, so that a long idle does not hold back a short stride.
  float playsPerSecond = 0;
  for (size_t i = 0; i < shares_.size(); ++i) {
    shares_[i] /= total;
    playsPerSecond += shares_[i] / context.clips.ClipAt(state.points[i].clip)->Length();
  }
  // Clips of 1 and 4 seconds at equal shares give 0.5 + 0.125 = 0.625 plays a second, or 1.6
  // seconds a play. A speed of 0 gives infinity, which leaves the state's time standing still.
  return 1 / (playsPerSecond * state.speed);
}

}  // namespace engine
