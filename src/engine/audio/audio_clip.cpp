#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/audio/sound_card.h"

namespace engine {

Asset<AudioClip> AudioClip::Decode(const AssetFile& file) {
  return std::make_shared<AudioClip>(file.name, file.Read());
}

AudioClip::AudioClip(std::string name, std::string_view bytes)
    : name_(std::move(name)), samples_(nullptr, Mix_FreeChunk) {
  if (OpenSoundOutput()) {
    samples_.reset(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  }
  if (!samples_) throw DataError(fmt::format("{}: is not a sound ({})", name_, Mix_GetError()));
}

float AudioClip::Length() const {
  return static_cast<float>(MemorySize()) / (kAudioRate * kAudioChannels * sizeof(int16_t));
}

size_t AudioClip::MemorySize() const { return samples_->alen; }

}  // namespace engine
