#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/inventory/inventory_manager.h"
#include "services/settings/game_setting.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/elements/ui_shooting_controller.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/windows/ui_game_options_window.h"

// The buttons' clicks in the real game: the row "COMMON_BUTTON" of the UI elements names the sound
// "ui_click", which the mixer starts for every such press that the actions bus lets through.

namespace zavudu::testing {
namespace {

class UiClickSounds : public GameTest {
 protected:
  /// The first level, looking around, with the options window open.
  void OpenOptions() {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([this] {
      const auto ui = Root().TryFindServiceDebug<UIManager>();
      const auto bar = ui ? ui->TryGetElement<UIShootingController>() : nullptr;
      return Playing() && bar && bar->IsActive();
    }));
    constexpr auto kInactive = engine::Inactive::Include;
    window_ = engine::FindComponents<UIGameOptionsWindowHierarchy>(kInactive).at(0);
    engine::Get<engine::AudioMixer>().Started.Add(
        this, [this](const engine::AudioSource& source, const engine::AudioClip& clip) {
          played_.emplace_back(clip.Name(), source.Mute());
        });
    engine::testing::Tap(*engine::FindComponents<UIShootingHierarchy>().at(0)->settingsButton);
    Step(30);
  }

  void TapSound(const char* state) {
    engine::testing::Tap(*window_->Object()
                              .Find(std::string("Window/Frame/Content/Sound/") + state)
                              ->GetComponent<engine::Button>());
    Step();
  }
  /// The clicks since the last call, with whether their source was muted.
  std::vector<std::pair<std::string, bool>> TakeClicks() {
    std::vector<std::pair<std::string, bool>> clicks;
    for (auto& [name, muted] : std::exchange(played_, {}))
      if (name == "ui_click") clicks.emplace_back(name, muted);
    return clicks;
  }

  Ref<UIGameOptionsWindowHierarchy> window_;
  std::vector<std::pair<std::string, bool>> played_;
};

using Clicks = std::vector<std::pair<std::string, bool>>;

TEST_F(UiClickSounds, ACommonButtonClicksUnlessTheBusRefusesItAndMutedSoundMutesTheClick) {
  OpenOptions();
  // The gear is a "SETTINGS_BUTTON", whose row names no sound.
  EXPECT_EQ(TakeClicks(), Clicks{});

  // Switching the sound off applies before the click, which is then muted.
  TapSound("On");
  EXPECT_EQ(TakeClicks(), (Clicks{{"ui_click", true}}));
  const auto bus = Root().TryFindServiceDebug<ActionsBusController>();
  bus->LockAllBut("AIM_BUTTON");
  TapSound("Off");
  EXPECT_EQ(TakeClicks(), Clicks{});
  EXPECT_FALSE(Root().TryFindServiceDebug<GameSettingsManager>()->GetValue("sound_music", true));

  bus->UnlockAll();
  TapSound("Off");
  EXPECT_EQ(TakeClicks(), (Clicks{{"ui_click", false}}));
}

// Equipping an item from the inventory's button sounds the equip group; equipping it for the
// player, as a grant does, is silent.
TEST_F(UiClickSounds, EquippingSoundsOnlyWhenThePlayerAsksForIt) {
  StartAndPlay();
  std::vector<std::string> played;
  engine::Get<engine::AudioMixer>().Started.Add(
      this, [&](const engine::AudioSource&, const engine::AudioClip& clip) {
        played.push_back(clip.Name());
      });
  const auto inventory = Permanent()->GetSharedObject<InventoryManager>();
  InventoryItemModel* owned = nullptr;
  for (const auto& item : inventory->AllItems())
    if (!owned && item->Bought()) owned = item.get();
  ASSERT_TRUE(owned);
  inventory->Equip(*owned, false);
  Step();
  EXPECT_EQ(std::ranges::count(played, "equip"), 0);
  inventory->Equip(*owned, true);
  Step();
  EXPECT_EQ(std::ranges::count(played, "equip"), 1);
  engine::Get<engine::AudioMixer>().Started.RemoveOwnedBy(*this);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
