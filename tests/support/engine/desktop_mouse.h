#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>
#include <optional>

namespace engine::testing {

/// Queues for the desktop's event pump the left-held mouse's motion from `at` to `to`, when it
/// moves, and then the left button's press or release there when `held` is given; `at` becomes
/// `to`. Both are in the desktop's units, from the window's top left.
inline void PushMouse(glm::ivec2& at, glm::ivec2 to, std::optional<bool> held = std::nullopt) {
  SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK}};
  motion.motion.x = to.x;
  motion.motion.y = to.y;
  motion.motion.xrel = to.x - at.x;
  motion.motion.yrel = to.y - at.y;
  if (to != at) SDL_PushEvent(&motion);
  at = to;
  if (!held) return;
  SDL_Event button{
      .button = {.type = static_cast<Uint32>(*held ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                 .button = SDL_BUTTON_LEFT,
                 .state = *held}};
  button.button.x = to.x;
  button.button.y = to.y;
  SDL_PushEvent(&button);
}

}  // namespace engine::testing
