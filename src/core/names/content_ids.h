#pragma once

#include <cstdint>

// Row ids that code refers to. None is the empty id and TotalCount the number of entries, None
// included.

namespace zavudu {

struct Music {
  enum : int32_t { None = 0, TotalCount = 10 };
};

struct SoundGroups {
  enum : int32_t { None = 0, TotalCount = 27 };
};

struct Notifications {
  enum : int32_t { None = 0, TotalCount = 4 };
};

struct SpriteAtlases {
  enum : int32_t { None = 0, ProjectIcons = 1, TotalCount = 2 };
};

}  // namespace zavudu
