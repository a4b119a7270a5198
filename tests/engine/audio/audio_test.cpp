/*
 * Checks audio sources and clips against SDL_mixer, whose channels are asked directly what is
 * playing and how loud. The sounds are silent WAV files built in memory, with a length set by
 * their number of samples. Steps move the time on, and a sound must end after its own length.
 */
#include <SDL_mixer.h>

#include "engine/audio/audio_source.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "support/engine/engine_test.h"

namespace engine::testing {
namespace {

/// Eight-bit mono at 11025 Hz.
std::string Wav(uint32_t samples) {
  const auto number = [](uint32_t value, size_t bytes) {
    return std::string(reinterpret_cast<const char*>(&value), bytes);
  };
  // The first size counts all that follows it, 36 bytes of header and the samples. In unsigned
  // eight-bit sound 0x80 is the middle, so the clip is silent.
  return "RIFF" + number(36 + samples, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) +
         number(1, 2) + number(11025, 4) + number(11025, 4) + number(1, 2) + number(8, 2) + "data" +
         number(samples, 4) + std::string(samples, '\x80');
}

using AudioTest = EngineTest;

TEST_F(AudioTest, KeepsRealTimeWithoutASoundCard) {
  WriteResource("second.wav", Wav(11025));
  const auto clip = Resources().Load<AudioClip>("second");
  EXPECT_NEAR(clip->Length(), 1, 0.01);
  auto& source = SceneObject::Create("Sound").AddComponent<AudioSource>();
  // Game time stands still from here, yet the one-second sound still ends between 0.9 and 1.1
  // seconds.
  time::SetScale(0);
  source.PlayOneShot(clip);
  StepSeconds(0.9);
  EXPECT_TRUE(source.IsPlaying());
  StepSeconds(0.2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopFollowsItsSourceAndEndsWithIt) {
  auto& source = SceneObject::Create("Music").AddComponent<AudioSource>();
  source.SetClip(std::make_shared<AudioClip>("loop", Wav(1000)));
  source.SetLoop(true);
  source.Play();
  source.Play();
  source.SetVolume(0.5f);
  StepSeconds(2);
  EXPECT_TRUE(source.IsPlaying());
  // A second Play leaves one channel playing, not two. The clip lasts about 0.09 seconds, so after
  // 2 seconds only a loop can still be heard.
  EXPECT_EQ(Mix_Playing(-1), 1);
  // A volume of -1 only asks for the current one and changes nothing.
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  source.SetMute(true);
  EXPECT_EQ(Mix_Volume(0, -1), 0);
  source.Object().Destroy();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, RefusesWhatIsNoSound) {
  EXPECT_THROW(AudioClip("empty", ""), DataError);
  EXPECT_THROW(AudioClip("text", "this is no sound at all, just some words"), DataError);
  // A few bytes that the mixer refuses without closing its source: a leak under the sanitizers.
  EXPECT_THROW(AudioClip("short", "abcde"), DataError);
}

}  // namespace
}  // namespace engine::testing
