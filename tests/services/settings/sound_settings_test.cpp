/*
 * Checks how the sound settings act on the volumes and mutes of the audio manager, how their
 * values are read back from it, and which value wins after a restart. Start prepares tables, local
 * data, content and the two managers, and runs both from the constructor and from Restart.
 */
#include "services/settings/sound_settings.h"

#include "assets/audio/audio_manager.h"
#include "support/content/content_test.h"
#include "tables/register_tables.h"

namespace zavudu::testing {
namespace {

class SoundSettingsTest : public ContentTest {
 protected:
  SoundSettingsTest() { Start(); }

  void Start() {
    RegisterTables(Registry());
    RegisterSoundSettings(Registry());
    StartLocalData();
    LoadContent(R"({"game_settings": [{"id": 1, "tech_title": "sound_music"},
                                      {"id": 2, "tech_title": "sound_toggle"},
                                      {"id": 3, "tech_title": "music_volume"}]})");
    audio_ = permanent_->GetSharedObject<AudioManager>();
    settings_ = permanent_->GetSharedObject<GameSettingsManager>();
  }

  /// Quits and starts again on the same data folder.
  void Restart() {
    // The core is restarted first, and Start then looks both managers up again, so a test must not
    // carry a reference to them across this call.
    RestartCore();
    Start();
  }

  Ref<AudioManager> audio_;
  Ref<GameSettingsManager> settings_;
};

TEST_F(SoundSettingsTest, TheSettingsDriveTheSourcesAndReadThemBack) {
  settings_->SetValue<float>("music_volume", 0.5f);
  EXPECT_FLOAT_EQ(audio_->MusicVolume(), 0.5f);
  settings_->SetValue("sound_music", false);
  EXPECT_TRUE(audio_->SoundMute());
  EXPECT_TRUE(audio_->MusicMute());
  EXPECT_TRUE(audio_->AmbientMute());
  EXPECT_FALSE(settings_->GetValue("sound_music", true));
  // "sound_toggle" was never set here. It reads false because "sound_music" has muted the sound
  // they share.
  EXPECT_FALSE(settings_->GetValue("sound_toggle", true));
  settings_->SetValue("sound_toggle", true);
  EXPECT_FALSE(audio_->SoundMute());
  EXPECT_FALSE(settings_->GetValue("sound_music", true));  // music is still muted
}

TEST_F(SoundSettingsTest, AStoredChoiceWinsOverTheDefaultsOfOverlappingSettings) {
  settings_->SetValue("sound_music", false);
  Restart();
  // "sound_toggle" comes after "sound_music" and would unmute the sound with its default.
  EXPECT_FALSE(settings_->GetValue("sound_music", true));
  EXPECT_TRUE(audio_->SoundMute());
  EXPECT_TRUE(audio_->MusicMute());

  settings_->SetValue("sound_music", true);
  Restart();
  // The second argument is now false, the opposite of the stored choice, so the stored value
  // itself has to come back.
  EXPECT_TRUE(settings_->GetValue("sound_music", false));
  EXPECT_FALSE(audio_->SoundMute());
}

}  // namespace
}  // namespace zavudu::testing
