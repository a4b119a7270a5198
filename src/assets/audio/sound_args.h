#pragma once

#include <cstdint>

#include "core/ownership.h"

namespace zavudu {

/// One play request, made and kept by its caller.
struct SoundArgs {
  explicit SoundArgs(int32_t id = 0) : id(id) {}

  /// A row of "sound_groups" for an effect; a row of "music" for music and ambient.
  int32_t id = 0;
  /// Not consulted: music and ambient always loop, effects never do.
  bool loop = false;
  /// Its identity keys same-source avoidance; may be empty.
  Ref<Tracked> sourceObject;
};

}  // namespace zavudu
