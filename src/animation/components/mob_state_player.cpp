/*
 * Plays a state through the rig's view and returns its length in seconds at the current play
 * speed, or nothing when there is no view or it declines.
 */
#include "animation/components/mob_state_player.h"

#include "animation/views/mob_view.h"

namespace zavudu {

std::optional<float> MobStatePlayer::PlayState(const std::string& state, float fadeSeconds,
                                               bool hold) {
  const auto args = std::make_shared<AnimationArgs>(state);
  args->transitionDuration = fadeSeconds;
  args->allowIdleFallback = !hold;
  if (!view || !view->Play(args)) return std::nullopt;
  const float speed = view->animatorModel->PlaySpeed().value_or(1);
  // A 2 second clip at speed 0.5 takes 4. At speed 0 or below it never ends.
  return speed > 0 ? args->GetDuration() / speed : engine::kInfinity;
}

}  // namespace zavudu
