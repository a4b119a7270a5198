/*
 * Checks how music and ambient sound start, cross over, wait for a missing clip and stop, mostly
 * by stepping time and reading the volume and clip of the audio source. Calls go through
 * AudioManager to its MusicController, which owns the state the tests look at: the current music,
 * a waiting request and a running fade. Sounds 7 and 8 come from cached bundles once LoadSounds
 * has run, while 9 is handed over by Deliver9 to play the late arrival.
 */
#include "assets/audio/audio_manager.h"
#include "assets/audio/sounds_load_task.h"
#include "assets/files/file_holder.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "support/content/asset_files.h"

namespace zavudu::testing {
namespace {

// Music and sound ids are equal in each row, so one number serves for both in the tests.
constexpr char kContent[] = R"({
  "sound": [{"id": 7, "bundle": "tune_7.zbundle"}, {"id": 8, "bundle": "tune_8.zbundle"},
            {"id": 9, "bundle": ""}],
  "music": [{"id": 7, "sound": 7}, {"id": 8, "sound": 8}, {"id": 9, "sound": 9}]
})";

class MusicTest : public AssetFilesTest {
 protected:
  MusicTest() {
    LoadContent(kContent);
    audio_ = permanent_->GetSharedObject<AudioManager>();
    music_ = audio_->Music();
    for (const char* name : {"tune_7", "tune_8"}) {
      CacheBundle(std::string("content/sound/bundle/") + name + ".zbundle",
                  {{std::string(name) + ".wav", Wav(22050)}});
    }
  }

  /// Music 9 has no bundle, so it arrives only when a test hands it over.
  void Deliver9() {
    auto holder = std::make_shared<FileHolder>(LoadFileArgs("late", FileType::AudioBundle));
    holder->audioClip = std::make_shared<engine::AudioClip>("late", Wav(22050));
    music_->OnSoundLoaded(9, holder);
  }

  // Call this before playing 7 or 8. The finished task is passed to the fixture through Retire
  // instead of being destroyed at the end of this function.
  void LoadSounds() {
    auto task = std::make_unique<SoundsLoadTask>();
    task->Init(permanent_);
    task->Start();
    ASSERT_TRUE(StepUntil([&] { return task->IsCompleted(); }));
    Retire(std::move(task));
  }

  void Play(int32_t id, float transition = 0) { audio_->PlayMusic(SoundArgs(id), transition); }
  engine::AudioSource& Source() { return *music_->MusicSource; }
  // Gives an empty name while the source has no clip.
  std::string Clip() { return Source().Clip() ? Source().Clip()->Name() : ""; }

  Ref<AudioManager> audio_;
  Ref<MusicController> music_;
};

TEST_F(MusicTest, ASwitchFadesOutAndInOverItsTransition) {
  LoadSounds();
  Play(7, 2);  // the first starts at once
  EXPECT_EQ(Clip(), "tune_7");
  EXPECT_FLOAT_EQ(Source().Volume(), 1);
  // A switch splits its transition in two halves: with 2 seconds, the old clip fades out during
  // the first and the new one fades in during the second. So the volume is about 0.5 after half a
  // second, about 0 with the clip changed after one, and full after 2.1. The tolerances allow for
  // the length of a frame.
  Play(8, 2);
  StepSeconds(0.5);
  EXPECT_NEAR(Source().Volume(), 0.5f, 0.05f);
  EXPECT_EQ(Clip(), "tune_7");
  StepSeconds(0.5);
  EXPECT_NEAR(Source().Volume(), 0, 0.02f);
  EXPECT_EQ(Clip(), "tune_8");
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(Source().Volume(), 1);
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_TRUE(Source().Loop());
}

TEST_F(MusicTest, StartsAtAndFadesToThePlayersVolume) {
  LoadSounds();
  audio_->SetMusicVolume(0.4f);
  Play(7);
  EXPECT_FLOAT_EQ(Source().Volume(), 0.4f);
  Play(8, 1);
  StepSeconds(1.1);
  // The fade in must end at the player's 0.4 and not at full volume.
  EXPECT_FLOAT_EQ(Source().Volume(), 0.4f);
}

TEST_F(MusicTest, TheCurrentMusicIsNotRestartedUnlessForced) {
  LoadSounds();
  Play(7);
  StepSeconds(0.5);
  // Asking for the current music again must not begin a fade, so the volume is still 1 straight
  // after the call.
  Play(7, 2);
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_FLOAT_EQ(Source().Volume(), 1);
  // The true forces a restart of the music that is already current.
  music_->PlayMusic(SoundArgs(7), true, 0);
  EXPECT_EQ(Clip(), "tune_7");
}

TEST_F(MusicTest, AStopCancelsTheSwitchAndForgetsTheMusic) {
  LoadSounds();
  audio_->SetMusicVolume(0.8f);
  Play(7);
  Play(8, 2);
  StepSeconds(0.5);
  audio_->StopMusic(0);
  // The switch would have changed the clip one second after it began. Stepping well past that
  // shows that the stop cancelled it, and the volume is back at 0.8 rather than left halfway down
  // the fade.
  StepSeconds(2);
  EXPECT_FALSE(Source().IsPlaying());
  EXPECT_EQ(Clip(), "tune_7");
  EXPECT_FLOAT_EQ(Source().Volume(), 0.8f);
  Play(7);  // the same id plays again after a stop
  EXPECT_TRUE(Source().IsPlaying());
}

TEST_F(MusicTest, AFadedStopRestoresTheVolume) {
  LoadSounds();
  Play(7);
  audio_->StopMusic(1);
  StepSeconds(0.5);
  EXPECT_NEAR(Source().Volume(), 0.5f, 0.05f);
  EXPECT_TRUE(Source().IsPlaying());
  // The source stops only when the fade is over, at 1.1 seconds here, and then gets its volume
  // back so that the next start is not silent.
  StepSeconds(0.6);
  EXPECT_FALSE(Source().IsPlaying());
  EXPECT_FLOAT_EQ(Source().Volume(), 1);
}

TEST_F(MusicTest, AWaitingRequestStartsWhenItsClipArrives) {
  LoadSounds();
  Play(7);
  StepSeconds(1);
  // Empties the log, so the message found below can come only from the request for 9.
  TakeLog();
  Play(9, 2);
  EXPECT_THAT(TakeLog(), ::testing::Contains(::testing::HasSubstr("There is no sound 9")));
  // Music goes on playing while its successor is awaited.
  EXPECT_EQ(Clip(), "tune_7");
  Deliver9();  // at once, whatever the transition asked for
  EXPECT_EQ(Clip(), "late");
  EXPECT_FLOAT_EQ(Source().Volume(), 1);
  EXPECT_EQ(music_->CurrentMusic(), 9);
}

TEST_F(MusicTest, ANewerStartClearsTheWaitingRequest) {
  LoadSounds();
  Play(9);
  Play(8);
  // By now the request for 9 is dropped, so a late clip must not take over from 8.
  Deliver9();
  EXPECT_EQ(music_->CurrentMusic(), 8);
  EXPECT_EQ(Clip(), "tune_8");
}

TEST_F(MusicTest, AmbientRestartsAndWaitsLikeMusic) {
  LoadSounds();
  audio_->PlayAmbient(SoundArgs(8));
  engine::AudioSource& ambient = *music_->AmbientSource;
  EXPECT_TRUE(ambient.IsPlaying());
  EXPECT_TRUE(ambient.Loop());
  audio_->PlayAmbient(SoundArgs(9));
  // Unlike music, the old ambient sound stops at once when the new one has to wait.
  EXPECT_FALSE(ambient.IsPlaying());
  Deliver9();
  EXPECT_EQ(ambient.Clip()->Name(), "late");
  EXPECT_TRUE(ambient.IsPlaying());
  audio_->StopAmbient();
  EXPECT_FALSE(music_->MusicSource->IsPlaying());
}

TEST_F(MusicTest, DisposalDestroysTheSources) {
  // The references are taken before disposal and turn false once their object is destroyed. One
  // source comes from the manager and one from the controller, and a step is taken before the
  // checks so that a deferred destruction counts too.
  const Ref<engine::AudioSource> effects = audio_->SoundSource();
  const Ref<engine::AudioSource> music = music_->MusicSource;
  permanent_->Dispose();
  Step();
  EXPECT_FALSE(effects);
  EXPECT_FALSE(music);
}

}  // namespace
}  // namespace zavudu::testing
