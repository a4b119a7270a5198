#pragma once

#include <cstdint>

#include "core/context/context_instance.h"

namespace zavudu {

/// Starts the background downloads of the content packs once the player has reached the level
/// from which they may load; once per service life.
class ContentPacksManager : public SharedObject {
 public:
  /// `currentLevel` is a global level index.
  void TryActivate(int32_t currentLevel);

 private:
  bool activated_ = false;
};

}  // namespace zavudu
