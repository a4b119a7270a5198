/*
 * Connects the sound settings to the AudioManager of their context. The manager keeps mute flags
 * while the toggles mean "plays", so values are negated in both directions; volumes pass through
 * unchanged.
 */
#include "services/settings/sound_settings.h"

#include "assets/audio/audio_manager.h"
#include "core/registry/type_registry.h"

namespace zavudu {

// The base class depends on T, so `context_` must be reached through `this`, and the member
// template call needs the `template` keyword.
template <class T>
AudioManager& SoundSetting<T>::Audio() const {
  return *this->context_->template GetSharedObject<AudioManager>();
}

bool MusicToggle::GetValue() const { return !Audio().MusicMute(); }
void MusicToggle::Apply(bool value) { Audio().SetMusicMute(!value); }

float MusicVolume::GetValue() const { return Audio().MusicVolume(); }
void MusicVolume::Apply(float value) { Audio().SetMusicVolume(value); }

// True only when neither effects nor music are muted: with music alone muted it reads false.
// Ambient is set below but not consulted here.
bool SoundMusicToggle::GetValue() const { return !Audio().SoundMute() && !Audio().MusicMute(); }
void SoundMusicToggle::Apply(bool value) {
  Audio().SetSoundMute(!value);
  Audio().SetMusicMute(!value);
  Audio().SetAmbientMute(!value);
}

bool SoundToggle::GetValue() const { return !Audio().SoundMute(); }
void SoundToggle::Apply(bool value) { Audio().SetSoundMute(!value); }

float SoundVolume::GetValue() const { return Audio().SoundVolume(); }
void SoundVolume::Apply(float value) { Audio().SetSoundVolume(value); }

void RegisterSoundSettings(TypeRegistry& registry) {
  registry.Add<IGameSetting, MusicToggle>({.key = "music_toggle"});
  registry.Add<IGameSetting, MusicVolume>({.key = "music_volume"});
  registry.Add<IGameSetting, SoundMusicToggle>({.key = "sound_music"});
  registry.Add<IGameSetting, SoundToggle>({.key = "sound_toggle"});
  registry.Add<IGameSetting, SoundVolume>({.key = "sound_volume"});
}

}  // namespace zavudu
