#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips, equally loud wherever its object is. It keeps time by the engine's unscaled clock,
/// with or without a sound card, and falls silent when it is disabled.
class AudioSource final : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// The clip and the loop flag take effect at the next `Play`.
  const Asset<AudioClip>& Clip() const { return clip_; }
  void SetClip(Asset<AudioClip> clip) { clip_ = std::move(clip); }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  /// From 0 to 1. The volume and the mute flag also hold for what is already sounding.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  /// Starts the clip from its beginning, in place of the one before. No clip is silence.
  void Play();
  /// Mixes `clip` in once, over whatever is playing. Accepts null.
  void PlayOneShot(const Asset<AudioClip>& clip);
  /// Ends the clip and the one-shots.
  void Stop();
  /// While the clip or a one-shot lasts.
  bool IsPlaying() const;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Asset<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnEnable_ = false;
  double clipEndsAt_ = 0;
  double oneShotsEndAt_ = 0;
};

}  // namespace engine
