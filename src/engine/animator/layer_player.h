#pragma once

#include <vector>

#include "engine/animator/animator_controller.h"

namespace engine {

class PoseMixer;

/// What the layers of one animator read, and what they report back.
struct PlayContext {
  const OverrideController& clips;
  /// In the order of the controller's. A transition clears the triggers that it uses.
  std::vector<float>& parameters;
  /// In the character's own space.
  Vec3 rootMotion;
  std::vector<std::string> events;
};

/// Plays one layer of a controller: its present state, over those that are fading out.
class LayerPlayer {
 public:
  explicit LayerPlayer(const AnimatorController::Layer& layer);

  /// Starts `state` at a fraction of its length. False when the layer has no such state.
  bool Start(std::string_view state, float fadeSeconds, float normalizedTime);
  void Advance(float seconds, PlayContext& context);
  void AddPose(PoseMixer& mixer, const PlayContext& context);

  const AnimatorController::State& State() const { return *playing_.back().state; }
  /// How many times the state has played through, with its fraction.
  float NormalizedTime() const { return static_cast<float>(playing_.back().time); }
  /// One play of the present state, as it is blended now.
  float StateSeconds(const PlayContext& context);

  float weight;

 private:
  struct Playing {
    const AnimatorController::State* state;
    double time = 0;
    float weight = 1;
  };

  void Enter(const AnimatorController::State& state, float fadeSeconds, float normalizedTime);
  void AdvanceFade(float seconds);
  void AdvanceState(Playing& playing, float seconds, PlayContext& context);
  bool TakeTransition(const std::vector<AnimatorController::Transition>& transitions,
                      bool mayRestart, PlayContext& context);
  /// Sets `shares_` to the weights of the state's clips, and gives the seconds of one play.
  float Blend(const AnimatorController::State& state, const PlayContext& context);

  const AnimatorController::Layer* layer_;
  /// The present state is the last; the weights sum to 1.
  std::vector<Playing> playing_;
  float fadeSeconds_ = 0;
  std::vector<float> shares_;
};

}  // namespace engine
