#include "assets/audio/sound_data.h"

#include "assets/files/file_holder.h"

namespace zavudu {

// Reads the holder at each call, so a clip loaded later is found.
engine::Asset<engine::AudioClip> SoundData::Clip() const {
  return file_ ? file_->audioClip : nullptr;
}

}  // namespace zavudu
