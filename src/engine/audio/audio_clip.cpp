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
  using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
  Chunk decoded(nullptr, Mix_FreeChunk);
  if (OpenSoundOutput()) {
    // Closed here: the mixer leaves it open on some refusals of a short input.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    decoded.reset(Mix_LoadWAV_RW(source.get(), 0));
  }
  if (!decoded) throw DataError(fmt::format("{}: is not a sound ({})", name_, Mix_GetError()));
  // The decoder's buffer is as large as its conversion needed, often many times the samples:
  // keep only the samples, in a buffer of their own.
  pcm_.assign(decoded->abuf, decoded->abuf + decoded->alen);
  samples_.reset(Mix_QuickLoad_RAW(pcm_.data(), static_cast<Uint32>(pcm_.size())));
  if (!samples_) throw DataError(fmt::format("{}: is not a sound ({})", name_, Mix_GetError()));
}

float AudioClip::Length() const {
  return static_cast<float>(MemorySize()) / (kAudioRate * kAudioChannels * sizeof(int16_t));
}

size_t AudioClip::MemorySize() const { return samples_->alen; }

}  // namespace engine
