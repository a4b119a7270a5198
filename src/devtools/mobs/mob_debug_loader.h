#pragma once

#include <string>

#include "core/context/context_instance.h"

namespace zavudu {

/// Developer playback of mob animations, for checking a mob's clips in a running level. The console
/// makes it in the root context on first use.
class MobDebugLoader final : public SharedObject {
 public:
  /// Plays the animation state `clipName` on every enemy mob of the running level that has a view.
  /// Without a level it does nothing; a state that a mob lacks leaves that mob as it was.
  void PlayMobClip(std::string clipName);
};

}  // namespace zavudu
