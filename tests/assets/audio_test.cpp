/*
 * Plays sound groups from an in-memory content table through the shared AudioManager and checks
 * which clip comes back. The fixture's constructor loads the content and caches a bundle for each
 * named clip. A test that plays sounds calls LoadSounds first, then reads each result through
 * Played. The volume and mute test uses only the manager's settings, so it loads nothing.
 */
#include <set>

#include "assets/audio/audio_manager.h"
#include "assets/audio/sounds_load_task.h"
#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/loop/time.h"
#include "support/content/asset_files.h"

namespace zavudu::testing {
namespace {

/// Clip `name` lasts a second; "tune_*" two.
constexpr char kContent[] = R"({
  "sound": [{"id": 1, "bundle": "a.zbundle"}, {"id": 2, "bundle": "b.zbundle"},
            {"id": 3, "bundle": "c.zbundle"}, {"id": 4, "bundle": ""},
            {"id": 7, "bundle": "tune_7.zbundle"}, {"id": 8, "bundle": "tune_8.zbundle"}],
  "sound_groups": [{"id": 10, "avoid_overlay": 0}, {"id": 11, "avoid_overlay": 1},
                   {"id": 12, "avoid_overlay": 1, "same_source_avoidance": 1},
                   {"id": 13}, {"id": 14, "avoid_overlay": 2}],
  "sound_groups_sounds": [
    {"id": 1, "sound_group": 10, "sound": 1}, {"id": 2, "sound_group": 10, "sound": 2},
    {"id": 3, "sound_group": 10, "sound": 3}, {"id": 4, "sound_group": 11, "sound": 1},
    {"id": 5, "sound_group": 12, "sound": 2}, {"id": 6, "sound_group": 14, "sound": 4},
    {"id": 7, "sound_group": 14, "sound": 3}],
  "music": [{"id": 7, "sound": 7}, {"id": 8, "sound": 8}, {"id": 9, "sound": 4}]
})";

class AudioTest : public AssetFilesTest {
 protected:
  AudioTest() {
    LoadContent(kContent);
    for (const char* name : {"a", "b", "c"}) {
      // The wav inside carries the bundle's own stem, which lets a test tell the sounds apart by
      // clip name: sound 1 points to a.zbundle, which holds a.wav, and plays as "a".
      CacheBundle(std::string("content/sound/bundle/") + name + ".zbundle",
                  {{std::string(name) + ".wav", Wav(11025)}});
    }
    for (const char* name : {"tune_7", "tune_8"}) {
      CacheBundle(std::string("content/sound/bundle/") + name + ".zbundle",
                  {{std::string(name) + ".wav", Wav(22050)}});
    }
    audio_ = permanent_->GetSharedObject<AudioManager>();
  }

  // Steps the engine until the task reports completion; the task has to outlive those steps,
  // because the lambda holds it by reference. A failed ASSERT_TRUE leaves only this helper, so the
  // calling test still runs on.
  void LoadSounds() {
    auto task = std::make_unique<SoundsLoadTask>();
    task->Init(permanent_);
    task->Start();
    ASSERT_TRUE(StepUntil([&] { return task->IsCompleted(); }));
  }

  // Turns a null clip into an empty string, so a dropped play and a group with nothing to play
  // both compare equal to "".
  std::string Played(int32_t group, Tracked* source = nullptr) {
    SoundArgs args(group);
    args.sourceObject = source;
    const auto clip = audio_->PlaySound(args);
    return clip ? clip->Name() : "";
  }

  Ref<AudioManager> audio_;
};

TEST_F(AudioTest, EachClipOfAGroupSoundsOnceInAPass) {
  LoadSounds();
  std::multiset<std::string> pass;
  // The order within a pass is free, but a multiset keeps duplicates, so a draw such as a, a, b
  // fails the comparison.
  for (int i = 0; i < 3; ++i) pass.insert(Played(10));
  EXPECT_EQ(pass, (std::multiset<std::string>{"a", "b", "c"}));
  // The three clips are used up by now, so the fourth play has to begin another pass; which clip
  // it picks is left open.
  EXPECT_NE(Played(10), "");
}

TEST_F(AudioTest, AvoidingOverlayDropsWhatComesWhileTheClipSounds) {
  LoadSounds();
  EXPECT_EQ(Played(11), "a");
  StepSeconds(0.1);
  EXPECT_EQ(Played(11), "");
  engine::time::SetScale(0);  // the window runs on unscaled time
  // This brings the time since the first play to 1.1 s, past the one-second clip. On scaled time
  // it would stand at 0.1 s and the play would still be dropped.
  StepSeconds(1);
  EXPECT_EQ(Played(11), "a");
}

TEST_F(AudioTest, SameSourceAvoidanceHoldsPerSource) {
  LoadSounds();
  Tracked first;
  Tracked second;
  EXPECT_EQ(Played(12, &first), "b");
  // No time passes between these plays, so only the source decides: the same one is refused,
  // another is let through, and plays without a source never block each other.
  EXPECT_EQ(Played(12, &first), "");
  EXPECT_EQ(Played(12, &second), "b");
  EXPECT_EQ(Played(12), "b");
  EXPECT_EQ(Played(12), "b");
}

TEST_F(AudioTest, GroupsWithoutClipsLogAndPlayNothing) {
  LoadSounds();
  TakeLog();
  // Group 13 is in the content but has no sounds listed, while group 99 is not there at all.
  EXPECT_EQ(Played(13), "");
  EXPECT_EQ(Played(99), "");
  EXPECT_THAT(TakeLog(), ::testing::Contains(::testing::HasSubstr("There is no sound 13")));
  // avoid_overlay 2 is off, and the sound without a bundle is left out
  EXPECT_EQ(Played(14), "c");
  EXPECT_EQ(Played(14), "c");
}

TEST_F(AudioTest, EffectVolumeAndMuteStayOnTheEffectsSource) {
  // Both values differ from what the music getters must still return: 0.25 against 1, and muted
  // against not muted.
  audio_->SetSoundVolume(0.25f);
  audio_->SetSoundMute(true);
  EXPECT_FLOAT_EQ(audio_->SoundVolume(), 0.25f);
  EXPECT_TRUE(audio_->SoundMute());
  EXPECT_FLOAT_EQ(audio_->MusicVolume(), 1);
  EXPECT_FALSE(audio_->MusicMute());
  EXPECT_FALSE(audio_->AmbientMute());
}

}  // namespace
}  // namespace zavudu::testing
