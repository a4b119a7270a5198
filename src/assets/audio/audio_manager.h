#pragma once

#include <map>
#include <memory>

#include "assets/audio/music_controller.h"
#include "assets/audio/sound_group_controller.h"

namespace zavudu {

/// Plays effects by sound group on one source of its own, and music and ambient through its
/// `MusicController`. A service of "Permanent" for the whole run. Volumes are from 0 to 1, and
/// each property sits on its engine source; the player's settings keep and apply them.
class AudioManager final : public SharedObject {
 public:
  /// Requests every clip of the groups and of the music on `fork`. Called once.
  void Load(ForkHelper& fork);

  /// One clip of the group `args.id`; see `SoundGroupController::Play`. Null when nothing started.
  engine::Asset<engine::AudioClip> PlaySound(const SoundArgs& args);
  /// See `MusicController`.
  void PlayMusic(const SoundArgs& args, float transition);
  void StopMusic(float duration);
  void PlayAmbient(const SoundArgs& args);
  void StopAmbient();

  float SoundVolume() const;
  void SetSoundVolume(float volume);
  bool SoundMute() const;
  void SetSoundMute(bool mute);
  float MusicVolume() const;
  void SetMusicVolume(float volume);
  bool MusicMute() const;
  void SetMusicMute(bool mute);
  float AmbientVolume() const;
  void SetAmbientVolume(float volume);
  bool AmbientMute() const;
  void SetAmbientMute(bool mute);

  /// Empty after disposal.
  const Ref<engine::AudioSource>& SoundSource() const { return soundSource_; }
  const Ref<MusicController>& Music() const { return musicController_; }

 private:
  void OnInit() override;
  void OnDispose() override;
  Ref<engine::AudioSource> InstantiateSource();

  Ref<MusicController> musicController_;
  std::map<int32_t, std::unique_ptr<SoundGroupController>> sounds_;
  Ref<engine::AudioSource> soundSource_;
};

}  // namespace zavudu
