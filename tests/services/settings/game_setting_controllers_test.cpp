/*
 * Binds the setting controllers to a slider, a toggle and a pair of buttons built from bare scene
 * objects, and checks that control, stored setting and audio agree in both directions. The fixture
 * registers tables and sound settings, loads two setting rows, and takes the audio and settings
 * managers from the permanent context. Tests construct controllers over the fixture's hierarchies,
 * raise clicks or set values, and read the effect from the audio manager, local data or another
 * control. Each test disposes its controllers by hand.
 */
#include "services/settings/game_setting_controllers.h"

#include "assets/audio/audio_manager.h"
#include "core/storage/local_data.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "services/settings/sound_settings.h"
#include "support/content/content_test.h"
#include "tables/register_tables.h"

namespace zavudu::testing {
namespace {

class SettingControls : public ContentTest {
 protected:
  SettingControls() {
    RegisterTables(Registry());
    RegisterSoundSettings(Registry());
    StartLocalData();
    LoadContent(R"({"game_settings": [
      {"id": 1, "tech_title": "sound_music", "title": "Sound"},
      {"id": 2, "tech_title": "sound_volume", "title": "Effects volume"}]})");
    audio_ = permanent_->GetSharedObject<AudioManager>();
    settings_ = permanent_->GetSharedObject<GameSettingsManager>();

    slider_.slider = &Control<engine::Slider>("Slider");
    slider_.title = &Control<engine::Text>("SliderTitle");
    toggle_.toggle = &Control<engine::Toggle>("Toggle");
    toggle_.title = &Control<engine::Text>("ToggleTitle");
    pair_.activeButton = &Control<engine::Button>("On");
    pair_.inactiveButton = &Control<engine::Button>("Off");
    pair_.title = &Control<engine::Text>("PairTitle");
  }

  // Gives every control a scene object of its own, so hiding one button of the pair cannot hide
  // the other.
  template <class T>
  T& Control(const char* name) {
    return engine::SceneObject::Create(name).AddComponent<T>();
  }
  bool OnShown() const { return pair_.activeButton->Object().ActiveSelf(); }
  bool OffShown() const { return pair_.inactiveButton->Object().ActiveSelf(); }

  Ref<AudioManager> audio_;
  Ref<GameSettingsManager> settings_;
  SliderGameSettingHierarchy slider_;
  ToggleGameSettingHierarchy toggle_;
  ToggledButtonsGameSettingHierarchy pair_;
};

// Both controllers are bound to the same setting, so a change made through one has to reach the
// other by way of that setting.
TEST_F(SettingControls, EveryControlOfASettingFollowsTheOthersAndTheButtonPairSwaps) {
  ToggleGameSettingController toggle(toggle_, "sound_music", *permanent_);
  ToggledButtonsGameSettingController pair(pair_, "sound_music", *permanent_);
  EXPECT_EQ(toggle_.title->GetText(), "Sound");
  EXPECT_EQ(pair_.title->GetText(), "Sound");
  EXPECT_TRUE(toggle_.toggle->IsOn());
  EXPECT_TRUE(OnShown());
  EXPECT_FALSE(OffShown());

  pair_.activeButton->Clicked.Raise();
  EXPECT_TRUE(audio_->SoundMute());
  // The second argument is the opposite of the expected value, so the check cannot pass by getting
  // it echoed back.
  EXPECT_FALSE(LocalData::GetValueSafe("gs_sound_music", true));
  EXPECT_FALSE(toggle_.toggle->IsOn());
  EXPECT_FALSE(OnShown());
  EXPECT_TRUE(OffShown());

  toggle_.toggle->SetOn(true);
  EXPECT_FALSE(audio_->SoundMute());
  EXPECT_TRUE(OnShown());
  EXPECT_FALSE(OffShown());
  toggle.Dispose();
  pair.Dispose();
}

TEST_F(SettingControls, ASliderWritesEachNewValueAtOnceAndNothingOnceDisposed) {
  SliderGameSettingController slider(slider_, "sound_volume", *permanent_);
  EXPECT_EQ(slider_.title->GetText(), "Effects volume");
  EXPECT_FLOAT_EQ(slider_.slider->Value(), 1);
  int changes = 0;
  const Subscription counting =
      settings_->GetSetting<float>("sound_volume")->ChangedEvent.Subscribe(this, [&] {
        ++changes;
      });

  slider_.slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(audio_->SoundVolume(), 0.25f);
  EXPECT_FLOAT_EQ(LocalData::GetValueSafe("gs_sound_volume", 1.0f), 0.25f);
  // Setting 0.25 a second time must not count as a change, so the counter stays at 1 after two
  // calls.
  slider_.slider->SetValue(0.25f);
  EXPECT_EQ(changes, 1);
  settings_->SetValue("sound_volume", 0.5f);
  EXPECT_FLOAT_EQ(slider_.slider->Value(), 0.5f);

  slider.Dispose();
  // The slider moves to 0.75, but the audio keeps the 0.5 set through the manager before the
  // controller was disposed.
  slider_.slider->SetValue(0.75f);
  EXPECT_FLOAT_EQ(audio_->SoundVolume(), 0.5f);
  counting.Dispose();
}

// "sound_toggle" has no row in this fixture's content, and "sound_volume" holds a float where the
// toggle needs a bool. Each controller files one report.
TEST_F(SettingControls, ASettingWithoutItsRowOrOfAnotherTypeIsReportedAndLeftAlone) {
  ToggledButtonsGameSettingController pair(pair_, "sound_toggle", *permanent_);
  ToggleGameSettingController toggle(toggle_, "sound_volume", *permanent_);
  EXPECT_EQ(TakeReportKeys(),
            (std::vector<std::string>{"CONTENT_MISSING_DATA", "CONTENT_MISSING_DATA"}));
  pair_.activeButton->Clicked.Raise();
  EXPECT_FALSE(audio_->SoundMute());
  // Both buttons are still shown, because the controller without a setting never hid either of
  // them.
  EXPECT_TRUE(OnShown());
  EXPECT_TRUE(OffShown());
  pair.Dispose();
  toggle.Dispose();
}

}  // namespace
}  // namespace zavudu::testing
