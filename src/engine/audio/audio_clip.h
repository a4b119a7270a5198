#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_source.h"

struct Mix_Chunk;

namespace engine {

/// A sound, wholly decoded.
class AudioClip {
 public:
  static constexpr std::string_view kEndings = ".wav .ogg .mp3";
  static Asset<AudioClip> Decode(const AssetFile& file);

  /// From the bytes of a WAV, Ogg or MP3 file; throws `DataError` for anything else.
  AudioClip(std::string name, std::string_view bytes);

  const std::string& Name() const { return name_; }
  /// In seconds.
  float Length() const;
  /// The bytes that the samples take.
  size_t MemorySize() const;

 private:
  friend class AudioMixer;

  std::string name_;
  /// The samples in the sound output's format; `samples_` points into them.
  std::vector<uint8_t> pcm_;
  std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples_;
};

}  // namespace engine
