#pragma once

#include <map>
#include <string>

#include "assets/audio/sound_args.h"
#include "core/context/context_instance.h"

namespace zavudu {

class AudioManager;

/// Makes buttons click as the content says: each UI element row that names a sound plays it
/// whenever the actions bus lets a click of that element through. One for each level.
class UISoundsBridge final : public SharedObjectWithDisposeFlagCheck {
 protected:
  void Initialize() override;

 private:
  void HandleElementInvoked(const std::string& elementId, int32_t inGameId);

  Ref<AudioManager> audioManager_;
  /// By the element's tech title.
  std::map<std::string, SoundArgs, std::less<>> sounds_;
};

}  // namespace zavudu
