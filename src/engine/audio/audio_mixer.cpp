/*
 * Shares a fixed set of mixer channels among the audio sources. Each playing channel has an entry
 * in the voice table that names its source and holds its clip, and stopping or changing volume
 * goes through that table.
 */
#include "engine/audio/audio_mixer.h"

#include <SDL_mixer.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_card.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

constexpr int kAllVoices = -1;

// A volume of 0.5 gives half of `MIX_MAX_VOLUME`.
int LevelOf(const AudioSource& source) {
  return source.Mute() ? 0 : RoundToInt(source.Volume() * MIX_MAX_VOLUME);
}

}  // namespace

AudioMixer::AudioMixer() {
  if (OpenSoundOutput()) Mix_AllocateChannels(kVoiceCount);
  Engine::Current().PauseChanged.Add(
      this, [](bool paused) { paused ? Mix_Pause(kAllVoices) : Mix_Resume(kAllVoices); });
}

// Runs before the voice table is destroyed, so no channel still reads samples that go with it.
AudioMixer::~AudioMixer() { Mix_HaltChannel(kAllVoices); }

void AudioMixer::Start(const AudioSource& source, const Asset<AudioClip>& clip, Kind kind) {
  for (int voice = kind == Kind::OneShot ? kReservedVoices : 0; voice < kVoiceCount; ++voice) {
    // Entries outlast their sounds, so the channel, not the table, tells whether a voice is free.
    if (Mix_Playing(voice)) continue;
    voices_[voice] = {&source, clip, kind};
    // Set before playing, or the sound could begin at the level of the voice's last user.
    Mix_Volume(voice, LevelOf(source));
    Mix_PlayChannel(voice, clip->samples_.get(), kind == Kind::Loop ? -1 : 0);
    break;
  }
  Started.Raise(source, *clip);
}

void AudioMixer::Stop(const AudioSource& source, bool oneShotsToo) {
  for (int voice = 0; voice < kVoiceCount; ++voice) {
    if (voices_[voice].source != &source) continue;
    if (voices_[voice].kind == Kind::OneShot && !oneShotsToo) continue;
    // Halted first, because clearing the entry may free the samples.
    Mix_HaltChannel(voice);
    voices_[voice] = {};
  }
}

void AudioMixer::ApplyVolume(const AudioSource& source) {
  for (int voice = 0; voice < kVoiceCount; ++voice) {
    if (voices_[voice].source == &source) Mix_Volume(voice, LevelOf(source));
  }
}

}  // namespace engine
