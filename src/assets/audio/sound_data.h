#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/asset_source.h"

namespace engine {
class AudioClip;
}

namespace zavudu {

class FileHolder;

/// One clip, in the holder of its audio bundle, which the files manager shares.
class SoundData {
 public:
  SoundData(int32_t id, std::shared_ptr<FileHolder> file) : EntryId(id), file_(std::move(file)) {}

  /// Null while the file loads, and when it failed.
  engine::Asset<engine::AudioClip> Clip() const;

  /// The row of "sound" for an effect's clip, of "music" for a looping one.
  int32_t EntryId;

 private:
  std::shared_ptr<FileHolder> file_;
};

}  // namespace zavudu
