#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/loop/engine.h"

namespace engine {

class AudioSource;

/// The voices on which audio sources sound. They are silent while the engine is paused.
class AudioMixer final : public Module {
 public:
  AudioMixer();
  ~AudioMixer() override;

  /// Raised for every clip that a source starts, heard or not.
  Signal<const AudioSource&, const AudioClip&> Started;

 private:
  friend class AudioSource;

  static constexpr int kVoiceCount = 48;
  /// One-shots leave these free, so that a burst of effects cannot keep the music out.
  static constexpr int kReservedVoices = 6;

  enum class Kind { OneShot, Once, Loop };
  struct Voice {
    const AudioSource* source = nullptr;
    Asset<AudioClip> clip;
    Kind kind = Kind::OneShot;
  };

  /// With every voice busy the clip is not heard.
  void Start(const AudioSource& source, const Asset<AudioClip>& clip, Kind kind);
  void Stop(const AudioSource& source, bool oneShotsToo);
  void ApplyVolume(const AudioSource& source);

  std::array<Voice, kVoiceCount> voices_;
};

}  // namespace engine
