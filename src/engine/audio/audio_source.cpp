/*
 * Starts and stops sounds through the mixer but judges whether they last by the clock alone, from
 * end times noted at the start. A clip that found no free voice therefore still counts as playing
 * for its length.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/loop/time.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

/// Null until something has been played.
AudioMixer* FindMixer() { return Engine::Current().Find<AudioMixer>(); }

}  // namespace

void AudioSource::Fields(FieldList& fields) {
  fields.Add("clip", clip_);
  fields.Add("volume", volume_);
  fields.Add("loop", loop_);
  fields.Add("mute", mute_);
  fields.Add("playOnEnable", playOnEnable_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  // The mixer is only looked up, not made: without one nothing is sounding, and the next start
  // reads the stored volume.
  if (AudioMixer* mixer = FindMixer()) mixer->ApplyVolume(*this);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (AudioMixer* mixer = FindMixer()) mixer->ApplyVolume(*this);
}

void AudioSource::Play() {
  // The old clip ends even if no new one can start; one-shots sound on.
  if (AudioMixer* mixer = FindMixer()) mixer->Stop(*this, /*oneShotsToo=*/false);
  clipEndsAt_ = 0;
  if (!clip_ || !IsActiveAndEnabled()) return;
  // A 2.5 second clip started at 10 ends at 12.5; a loop lasts until it is stopped.
  clipEndsAt_ = loop_ ? kInfinity : time::UnscaledNow() + clip_->Length();
  Get<AudioMixer>().Start(*this, clip_, loop_ ? AudioMixer::Kind::Loop : AudioMixer::Kind::Once);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip) {
  if (!clip || !IsActiveAndEnabled()) return;
  // A short one-shot must not hide a longer one: if one lasts until 14, another ending at 12
  // leaves 14 in place.
  oneShotsEndAt_ = std::max(oneShotsEndAt_, time::UnscaledNow() + clip->Length());
  Get<AudioMixer>().Start(*this, clip, AudioMixer::Kind::OneShot);
}

void AudioSource::Stop() {
  clipEndsAt_ = oneShotsEndAt_ = 0;
  if (AudioMixer* mixer = FindMixer()) mixer->Stop(*this, /*oneShotsToo=*/true);
}

bool AudioSource::IsPlaying() const {
  return time::UnscaledNow() < std::max(clipEndsAt_, oneShotsEndAt_);
}

void AudioSource::OnEnable() {
  if (playOnEnable_) Play();
}

}  // namespace engine
