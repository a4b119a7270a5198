#pragma once

#include <map>
#include <memory>
#include <optional>

#include "assets/audio/sound_args.h"
#include "assets/audio/sound_data.h"
#include "core/context/context_instance.h"

namespace engine {
class AudioSource;
class Tween;
}  // namespace engine

namespace zavudu {

class FileHolder;
class ForkHelper;

/// The two looping channels, music and ambient, each on a source of its own. Music switches with a
/// fade out and in; a request whose clip has not loaded waits, and starts once it has. A service
/// of "Permanent" that only `AudioManager` calls.
class MusicController final : public ContextInstance {
 public:
  /// Requests the clip of every "music" row on `fork`.
  void Load(ForkHelper& fork);
  void OnSoundLoaded(int32_t id, const std::shared_ptr<FileHolder>& holder);

  /// Does nothing for the music that is on unless `force`. The first music, and any with a
  /// transition of 0, starts at once; otherwise the old fades out over half the transition (in
  /// seconds) and the new fades in over the other half.
  void PlayMusic(const SoundArgs& args, bool force, float transition);
  void PlayImmediately(const SoundData& sound);
  void SwitchMusic(const SoundData& sound, float duration);
  /// Fades out over `duration` seconds, or stops at once for 0, and forgets the music that was on.
  void StopMusic(float duration);
  /// Starts the ambient clip from its beginning.
  void PlayAmbient(const SoundArgs& args);
  void StopAmbient();

  /// The volume that music starts at and fades to, from 0 to 1; also set on the source.
  float MusicVolume() const { return musicVolume_; }
  void SetMusicVolume(float volume);

  /// Empty until the service is made, and after it is disposed.
  Ref<engine::AudioSource> MusicSource;
  Ref<engine::AudioSource> AmbientSource;
  /// The music row most recently started; 0 for none.
  int32_t CurrentMusic() const { return currentMusic_; }

 private:
  void OnInit() override;
  void OnDispose() override;
  Ref<engine::AudioSource> CreateSource(std::string name);
  void KillVolumeTween();
  const SoundData* Find(int32_t id) const;

  std::map<int32_t, SoundData> music_;
  std::optional<SoundArgs> pendingMusic_;
  std::optional<SoundArgs> pendingAmbient_;
  int32_t currentMusic_ = 0;
  float musicVolume_ = 1;
  Ref<engine::Tween> volumeTween_;
};

}  // namespace zavudu
