#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/context/context.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "foundation/geometry/color_utils.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/damage_label.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/mobs_utils.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/rewards/level_rewards_manager.h"
#include "gameplay/rewards/mob_kill_rewards_tracker.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/stats/stat_model.h"
#include "gameplay/stats/stats_holder.h"
#include "meta/items/item_window_views.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
#include "model/money/money_utils.h"
#include "model/store/shared_model_manager.h"
#include "services/ads/ad_placeholder_view.h"
#include "shop/ads/ad_booster_controller.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "shop/header/ui_header_resources_controller.h"
#include "support/app/game_test.h"
#include "support/app/wave_result.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "tables/battle/mob_tables.h"
#include "tables/ids/economy_ids.h"
#include "tables/ids/stat_ids.h"
#include "ui/battle/chests/ui_three_chests.h"
#include "ui/battle/failed/ui_level_counters.h"
#include "ui/battle/heroes/ui_hero_panel.h"
#include "ui/battle/heroes/ui_hero_selection.h"
#include "ui/battle/heroes/ui_hero_selection_stat.h"
#include "ui/battle/money/resource_widget.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/battle/rewards/ui_level_reward_multiplier_ads_button.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/system/ui_broadcast_hierarchy.h"
#include "ui/framework/ui_texts.h"
#include "ui/framework/views.h"
#include "ui/framework/widgets/landscape_layout.h"

namespace zavudu::testing {
namespace {

constexpr int32_t kCoins = 2;
constexpr int32_t kGems = 3;
/// The level-reward type of the kill bonus.
constexpr int32_t kKillBonus = 3;

/// The first stage of the campaign played from an empty data folder, each wave won by the
/// developer's explosion, up to the result screen of a wave.
class LevelResultScreensTest : public GameTest {
 protected:
  /// The ad button's gold frame of the bigger offers shows.
  static bool BigOfferFramed(const UIWaveCompleteHierarchy& result) {
    if (!result.adsButton || result.adsButton->multiplierBackgrounds.empty()) return false;
    const auto& frame = result.adsButton->multiplierBackgrounds.front().background;
    return frame && frame->Object().ActiveInHierarchy();
  }

  int32_t Money(int32_t id) {
    return MoneyUtils::GetValue(*Permanent()->GetSharedObject<ISharedModelManager>(), id);
  }

  /// The coins that the header's bar shows, -1 without it.
  int32_t ShownCoins() {
    const auto ui = Root().TryFindServiceDebug<UIManager>();
    const auto header = ui ? ui->TryGetElement<UIHeaderResourcesController>() : nullptr;
    const auto widget = header ? header->TryGetWidget(kCoins) : nullptr;
    return widget ? widget->CurrentValue() : -1;
  }

  int32_t HeaderState() {
    const auto manager = Root().TryFindServiceDebug<UIManager>();
    const auto header = manager ? manager->TryGetElement<UIHeaderResourcesController>() : nullptr;
    return header && header->CurrentState() ? header->CurrentState()->Id : 0;
  }

  Ref<MobKillRewardsTracker> BonusTracker() {
    for (const auto& tracker : Root().TryFindServiceDebug<LevelRewardsManager>()->GetTrackers())
      if (tracker && tracker->Entry.Id() == kKillBonus) return tracker;
    return {};
  }

  /// Kills the first live enemy whose head (or, for a body shot, whose chest and not his head) is
  /// the first thing in the line of fire. False when none is in sight.
  bool KillInSight(bool head) {
    const auto mobs = Root().TryFindServiceDebug<MobsManager>();
    const auto physics = Root().TryFindServiceDebug<PhysicsController>();
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    for (const auto& mob : mobs->EnemyMobs()) {
      if (mob->IsDead() || !mob->Instance() || !mob->Head || !MobsUtils::IsLevelTarget(*mob->Entry))
        continue;
      const engine::Vec3 point = mob->Head->Position() - engine::Vec3(0, head ? 0 : 0.45f, 0);
      ShotArgs shot{.originalRay = {eye, glm::normalize(point - eye)},
                    .sourceMob = Ref<MobController>(mobs->Player())};
      if (!physics->Raycast(shot) || !shot.raycastHits.front().collider) continue;
      const engine::SceneObject& struck = shot.raycastHits.front().collider->Object();
      if (struck.Tag() != "Mob" || (&struck == mob->Head.Get()) != head) continue;
      physics->HandleHeroShot(shot);
      Step();
      if (mob->IsDead()) return true;
    }
    return false;
  }

  /// What the player sees in this frame, from the wave's result to the next wave's fight.
  static std::string Screen() {
    const auto shown = [](const engine::Component* view) {
      return view && view->Object().ActiveInHierarchy();
    };
    if (shown(engine::FindComponent<AdPlaceholderView>())) return "ad";
    if (shown(engine::FindComponent<UIWaveCompleteHierarchy>())) return "result";
    if (shown(engine::FindComponent<UIWaveCountdownHierarchy>())) return "countdown";
    engine::SceneObject* ui = engine::FindObject("MainUI");
    const engine::SceneObject* black = ui ? ui->Find("BlackScreen") : nullptr;
    if (black && black->ActiveInHierarchy()) return "black";
    return "other";
  }

  /// The screens in the order they showed, each with the frames it stayed, until the next wave
  /// (level `next`) plays with nothing over it. The coins that the bar showed in the result
  /// screen's last frame go to `shownAtTheEnd`.
  std::string ScreensUntilTheWave(int next, int32_t& shownAtTheEnd) {
    std::string line;
    std::string last;
    int frames = 0;
    EXPECT_TRUE(StepUntil(
        [&] {
          PassTheScreensBefore();
          const std::string screen = Screen();
          if (screen != last) {
            if (frames) line += fmt::format("{} {}; ", last, frames);
            last = screen;
            frames = 0;
          }
          ++frames;
          if (screen == "result") shownAtTheEnd = ShownCoins();
          return LevelNumber() == next && screen == "other";
        },
        3000));
    return line;
  }

  /// Waits out the result screen's fades and a chest's opening.
  void Settle() { StepSeconds(2); }

  /// The phone's back key, as the desktop's Escape.
  void PressBack() {
    engine::Input& input = engine::Get<engine::Input>();
    input.SetKey(engine::Key::Escape, true);
    Step();
    input.SetKey(engine::Key::Escape, false);
    Settle();
  }

  /// Wins the first stage's three waves and the last one up to its chests.
  UIWaveCompleteHierarchy& WinUpToTheChests() {
    StartAndPlay();
    for (int level = 0; level < 3; ++level) engine::testing::Tap(*ClaimButton(WinLevel(level)));
    UIWaveCompleteHierarchy& result = WinLevel(3);
    Settle();
    return result;
  }

  /// Wins the first stage's third wave, whose reward has the wheel, lets the pointer swing for
  /// `wait` seconds, presses the button for a moment (holding a ticket with `ticket`) and checks
  /// that the wave paid, all told, the amount that the button showed at the press.
  void PressTheWheel(bool ticket, float wait) {
    StartAndPlay();
    for (int level = 0; level < 2; ++level) engine::testing::Tap(*ClaimButton(WinLevel(level)));
    Settle();
    // The coins before the wave: its end pays the reward once, and the wheel the rest.
    const int32_t before = Money(kCoins);
    UIWaveCompleteHierarchy& result = WinLevel(2);
    Settle();
    if (ticket)
      Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
          AddMoneyCommand{.Id = ZavuduRewardsContentMoney::Tickets, .Value = 1});
    StepSeconds(wait);
    ASSERT_TRUE(result.adsButton && result.adsButton->AdBooster && result.adsButton->Label);
    ASSERT_TRUE(Reachable(result.adsButton->Button));
    const std::string shown = result.adsButton->Label->GetText();
    // A finger held on the button for a moment: the click comes as it lifts.
    engine::Input& input = engine::Get<engine::Input>();
    input.PressTouch(0, *engine::TouchPointOf(*result.adsButton->Button));
    StepSeconds(0.3f);
    EXPECT_EQ(result.adsButton->Label->GetText(), shown) << "the press holds the pointer";
    input.ReleaseTouch(0);
    Step();
    StepSeconds(5);
    EXPECT_EQ(Money(kCoins) - before, std::stoi(shown)) << "the button showed " << shown;
    EXPECT_EQ(result.adsButton->Label->GetText(), shown);
    EXPECT_EQ(Money(ZavuduRewardsContentMoney::Tickets), 0);
    for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
  }
};

// The win screen counts the wave's kills under each kind's icon, shows the win background, and
// names the header state of a won wave. The hits on the way took the damage colours of the same
// settings row, one written without "#".
TEST_F(LevelResultScreensTest, AWonWaveShowsItsKillsByKindOnTheWinBackground) {
  StartAndPlay();
  UIWaveCompleteHierarchy& result = WinLevel(0);
  Settle();
  const auto mobs = Root().TryFindServiceDebug<MobsManager>();
  const auto enemies = static_cast<int32_t>(mobs->EnemyMobs().size());
  ASSERT_GT(enemies, 0);
  ASSERT_TRUE(result.counters);
  EXPECT_TRUE(result.counters->Object().ActiveInHierarchy());
  std::vector<std::string> shown;
  for (const auto& item : result.counters->items)
    if (item && item->Object().ActiveInHierarchy()) shown.push_back(item->Value->GetText());
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "<size=56>x</size>" + std::to_string(enemies))
      << "the first counter is the enemies'";
  ASSERT_TRUE(result.background);
  EXPECT_TRUE(result.background->GetSprite()) << "the campaign's win background";
  EXPECT_EQ(HeaderState(), HeaderResourcesStateEnum::WaveWin);
  EXPECT_EQ(DamageLabel::normalColor, engine::Color::White());
  EXPECT_EQ(DamageLabel::critColor, ColorUtils::HexToColor("FFD23F"));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The bonus counts an enemy's kill by a head shot or a blast, never a body shot's, nor a critter
// caught in a blast; the result screen says so under its counter.
TEST_F(LevelResultScreensTest, TheBonusCountsHeadShotsAndBlastsOfEnemiesOnly) {
  StartAndPlay();
  engine::testing::Tap(*ClaimButton(WinLevel(0)));
  ASSERT_TRUE(PlayUntil([&] { return LevelNumber() == 1; })) << "the barn yard, with its critters";
  const Ref<MobKillRewardsTracker> bonus = BonusTracker();
  ASSERT_TRUE(bonus);
  StepSeconds(1);
  ASSERT_TRUE(KillInSight(false)) << "a body shot";
  EXPECT_EQ(bonus->Counter, 0);
  ASSERT_TRUE(KillInSight(true)) << "a head shot";
  EXPECT_EQ(bonus->Counter, 1);

  const auto mobs = Root().TryFindServiceDebug<MobsManager>();
  const auto alive = [&](bool critters) {
    return std::ranges::count_if(mobs->EnemyMobs(), [&](const auto& mob) {
      return !mob->IsDead() && mob->Entry && MobsUtils::IsLevelTarget(*mob->Entry) != critters;
    });
  };
  const auto enemies = static_cast<int32_t>(alive(false));
  ASSERT_GT(alive(true), 0) << "critters to catch in the blast";
  // A shield each takes the first blast for the enemies, as the blast that kills the last of them
  // ends the wave before it reaches the critters.
  for (const auto& mob : mobs->EnemyMobs()) {
    if (mob->IsDead() || !mob->Entry || !MobsUtils::IsLevelTarget(*mob->Entry)) continue;
    StatModel& shields = mob->StatsHolder->GetStat(ZavuduGameMainGameStats::Shields);
    shields.SetInitialValue(1);
    shields.SetValue(1);
  }
  Root().TryFindServiceDebug<PhysicsController>()->MonsterKill();
  Step();
  ASSERT_EQ(alive(true), 0) << "the blast killed the critters";
  EXPECT_EQ(alive(false), enemies) << "and the shields took it for the enemies";
  EXPECT_EQ(bonus->Counter, 1) << "critters bring no bonus";

  UIWaveCompleteHierarchy& result = WinLevel(1);
  EXPECT_EQ(bonus->Counter, 1 + enemies) << "the blast that won the wave killed them all";
  Settle();
  bool captioned = false;
  for (const auto& item : result.counters->items) {
    if (!item || !item->Caption || item->Caption->GetText() != "Bonus kills") continue;
    captioned = true;
    EXPECT_EQ(item->Value->GetText(), "<size=56>x</size>" + std::to_string(bonus->Counter));
  }
  EXPECT_TRUE(captioned);
  TakeReports();
}

// After the last wave of the first stage, three chests stand in front of the claim. The first
// opened is free, the others cost an ad; each pays the next bonus of the row whichever chest is
// picked, the third the best reward that was rolled and shown in advance, and "next" claims the
// wave and leads to the stage's end.
TEST_F(LevelResultScreensTest, TheStagesLastWaveOffersThreeChestsThatPayTheirBonusesInOrder) {
  StartAndPlay();
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(level);
    UIWaveCompleteHierarchy& result = WinLevel(level);
    EXPECT_FALSE(AnyFreeChest(result)) << "only the stage's last wave has the chests";
    EXPECT_EQ(BigOfferFramed(result), level == 2) << "the gold frame marks the wheel, not x3";
    engine::testing::Tap(*ClaimButton(result));
  }
  UIWaveCompleteHierarchy& result = WinLevel(3);
  Settle();
  ASSERT_TRUE(result.chests);
  UIThreeChestsHierarchy& chests = *result.chests;
  EXPECT_FALSE(ClaimButton(result)) << "the chests come before the claim";
  const std::string best = chests.bestRewardLabel->GetText();
  EXPECT_TRUE(best == "2" || best == "4" || best == "6") << "the third bonus, rolled: " << best;
  EXPECT_FALSE(Reachable(chests.declineButton));

  const int32_t coins = Money(kCoins);
  const int32_t gems = Money(kGems);
  engine::testing::Tap(*chests.items[2]->freeButton->Button);
  Settle();
  EXPECT_EQ(Money(kCoins), coins + 100) << "the first bonus, from the third chest";
  EXPECT_EQ(chests.items[2]->count->GetText(), "100");
  EXPECT_TRUE(Reachable(chests.declineButton));
  for (int index : {0, 1}) {
    EXPECT_FALSE(Reachable(chests.items[index]->freeButton));
    EXPECT_TRUE(Reachable(chests.items[index]->adButton->Button)) << index;
  }

  // Its ad waits for the free chest's coins to be counted up, half a second more.
  engine::testing::Tap(*chests.items[0]->adButton->Button);
  StepSeconds(6);
  EXPECT_EQ(Money(kCoins), coins + 350) << "the second bonus, after the ad";
  // The last chest's ad closed by its X half a second in pays nothing, and the chest still asks
  // for an ad; watched to its end, the ad opens it.
  const auto ad = [] { return engine::FindComponent<AdPlaceholderView>(); };
  engine::testing::Tap(*chests.items[1]->adButton->Button);
  ASSERT_TRUE(StepUntil([&] { return ad() && Reachable(ad()->close); }, 300));
  StepSeconds(0.5);
  engine::testing::Tap(*ad()->close);
  StepSeconds(5);
  EXPECT_EQ(Money(kGems), gems) << "an ad closed early opens no chest";
  EXPECT_TRUE(Reachable(chests.items[1]->adButton->Button));
  engine::testing::Tap(*chests.items[1]->adButton->Button);
  StepSeconds(5);
  const int32_t paid = Money(kGems) - gems;
  EXPECT_EQ(std::to_string(paid), best) << "the third chest pays the best reward shown";
  EXPECT_EQ(chests.items[1]->count->GetText(), best);
  EXPECT_FALSE(Reachable(chests.declineButton));
  ASSERT_TRUE(Reachable(chests.continueButton));

  engine::testing::Tap(*chests.continueButton->Button);
  EXPECT_TRUE(StepUntil([&] { return Reachable(result.nextStageButton); }, 900));
  EXPECT_EQ(HeaderState(), HeaderResourcesStateEnum::StageWin00StageChange);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A result's reward line draws its coin as high as its letters in every stage, where the hero card
// before the second stage, the first screen there to show a price in coins, gave the coin its own
// larger size in every text after it, and the line shrank its digits to make room for it.
TEST_F(LevelResultScreensTest, TheRewardLinesCoinKeepsItsSizeAfterTheHerosPrice) {
  // The coin's height over the size of the line's letters.
  const auto coinHeight = [](const UIWaveCompleteHierarchy& result) {
    const engine::TextLayout& line = result.levelReward.front()->Layout();
    EXPECT_GT(line.glyphs.size(), 1u);
    return line.glyphs.empty() ? 0 : line.glyphs.back().Box().height / line.glyphs.front().size;
  };
  StartAndPlay();
  const float first = coinHeight(WinLevel(0));
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 4);
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = ZavuduRewardsContentMoney::Bucks, .Value = 1000});
  RelaunchGame();
  bool heroShown = false;
  ASSERT_TRUE(PlayUntil([&] {
    const auto hero = engine::FindComponent<UIHeroSelectionHierarchy>();
    if (!hero || !Reachable(hero->playButton)) return Playing();
    if (!std::exchange(heroShown, true)) SaveShot("hero-card-coin-price");
    engine::testing::Tap(*hero->playButton->Button);
    return false;
  }));
  ASSERT_TRUE(heroShown) << "the second stage opens on its hero card";
  EXPECT_NEAR(coinHeight(WinLevel(4)), first, 0.01f);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The stage's last wave opens straight on its chests, which fade in with the result screen in front
// of it: the result, empty of its rewards, is not seen before them. Its rewards wait out of sight
// behind them and show once the chests close, while the claim flies them.
TEST_F(LevelResultScreensTest, TheLastWavesRewardsWaitBehindItsChests) {
  engine::Engine::Current().SetScreen({540, 960});
  StartAndPlay();
  for (int level = 0; level < 3; ++level) engine::testing::Tap(*ClaimButton(WinLevel(level)));
  ASSERT_TRUE(PlayUntil([&] { return LevelNumber() == 3; }));
  const auto shown = [] {
    const auto result = engine::FindComponent<UIWaveCompleteHierarchy>();
    return result && result->Object().ActiveInHierarchy() ? result : nullptr;
  };
  int frame = 0;
  ASSERT_TRUE(StepUntil([&] {
    if (Playing() && ++frame % 30 == 0)
      Root().TryFindServiceDebug<PhysicsController>()->MonsterKill();
    return shown() != nullptr;
  }));
  UIWaveCompleteHierarchy& result = *shown();
  ASSERT_TRUE(result.chests && result.chests->canvasGroup);
  const engine::SceneObject& rewards = result.levelReward.front()->Object();
  // The chests come in from the screen's first frame, with no wait, and stand in full by the end
  // of its 0.3 s fade: the wave's header never stands in view with nothing under it.
  float last = 0;
  for (int frame = 0; frame < 45; ++frame) {
    const float alpha = result.chests->canvasGroup->Alpha();
    EXPECT_GT(alpha, 0) << "frame " << frame << " of the screen";
    EXPECT_GE(alpha, last) << "frame " << frame;
    if (frame >= 18) {
      EXPECT_EQ(alpha, 1) << "frame " << frame;
    }
    EXPECT_FALSE(rewards.ActiveInHierarchy());
    last = alpha;
    if (frame == 6) SaveShot("last-wave-screen-coming-in");
    if (frame == 24) SaveShot("last-wave-chests-coming-in");
    Step();
  }
  StepSeconds(0.3);
  EXPECT_EQ(result.chests->canvasGroup->Alpha(), 1);
  EXPECT_FALSE(rewards.ActiveInHierarchy());
  SaveShot("last-wave-chests");
  ASSERT_TRUE(StepUntil([&] { return Reachable(result.chests->items[0]->freeButton); }, 30))
      << "the chests take a tap once the screen has come in";
  engine::testing::Tap(*result.chests->items[0]->freeButton->Button);
  Settle();
  engine::testing::Tap(*result.chests->declineButton->Button);
  ASSERT_TRUE(StepUntil([&] { return result.chests->canvasGroup->Alpha() == 0; }, 60));
  SaveShot("last-wave-after-chests");
  EXPECT_TRUE(rewards.ActiveInHierarchy()) << "the rewards show as the claim flies them";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// Once its chests close, the stage's last wave shows what it paid under "Rewards", at its full
// amount and opacity, for as long as a player takes to read it, as the other waves show theirs
// before their claim; then it counts down as the coins fly, and the bar gets them all. It showed
// only as it counted down and faded with the coins' flight.
TEST_F(LevelResultScreensTest, TheLastWaveShowsItsRewardInFullOnceItsChestsClose) {
  UIWaveCompleteHierarchy& result = WinUpToTheChests();
  ASSERT_TRUE(result.chests && result.rewardTitle);
  const engine::Text& line = *result.levelReward.front();
  const std::string paid = line.GetText();
  ASSERT_NE(paid.find("+"), std::string::npos) << paid;
  engine::testing::Tap(*result.chests->items[0]->freeButton->Button);
  Settle();
  engine::testing::Tap(*result.chests->declineButton->Button);
  ASSERT_TRUE(StepUntil([&] { return result.chests->canvasGroup->Alpha() == 0; }, 60));
  const auto readable = [&](const engine::Text& text) {
    return text.Object().ActiveInHierarchy() && text.GetColor().a > 0.9f;
  };
  int frames = 0;
  for (int frame = 0; frame < 180; ++frame) {
    if (readable(line) && readable(*result.rewardTitle) && line.GetText() == paid) ++frames;
    if (frames == 30) SaveShot("last-wave-reward-shown");
    Step();
  }
  EXPECT_GE(frames, 60) << "frames at 60 a second with " << paid << " under the rewards' title";
  StepSeconds(4);
  EXPECT_EQ(ShownCoins(), Money(kCoins)) << "the bar got the wave's coins";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The wave's coins stay off the header's bar while a chest's coins fly to it: the bar counts up the
// chest's alone, and the wave's only as the claim flies them.
TEST_F(LevelResultScreensTest, AChestsCoinsCountUpAloneWhileTheWavesAreHeldBack) {
  UIWaveCompleteHierarchy& result = WinUpToTheChests();
  ASSERT_TRUE(result.chests);
  const int32_t before = ShownCoins();
  ASSERT_LT(before, Money(kCoins)) << "the wave's coins are held back";
  engine::testing::Tap(*result.chests->items[0]->freeButton->Button);
  StepSeconds(5);
  EXPECT_EQ(ShownCoins(), before + 100) << "the chest's coins alone came in";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The back key takes one step at a time on the chests, and makes none of their choices. Before any
// chest is open a press opens none, neither at once nor as presses add up: it says to tap one, and
// the chests stay shut with their free buttons. Once the player has opened one, the next press
// leaves as "No thanks" does, with nothing paid again and no ad started. On the clear screen, which
// can only go on, the key presses "Next stage".
TEST_F(LevelResultScreensTest, TheBackKeyOpensNoChestButAsksForOneThenSaysNoThanks) {
  UIWaveCompleteHierarchy& result = WinUpToTheChests();
  ASSERT_TRUE(result.chests);
  UIThreeChestsHierarchy& chests = *result.chests;
  ASSERT_TRUE(Reachable(chests.items[0]->freeButton));
  ASSERT_FALSE(Reachable(chests.declineButton)) << "no chest is open yet";
  const auto* notice = engine::FindComponent<UIBroadcastHierarchy>();
  ASSERT_TRUE(notice && notice->EventText && notice->EventGroup);
  const auto hinted = [&] {
    return notice->EventGroup->Object().ActiveInHierarchy() && notice->EventGroup->Alpha() > 0 &&
           notice->EventText->GetText() == UiText("UI_Chest_PickOne");
  };
  const auto pressOnce = [this] {
    engine::Input& input = engine::Get<engine::Input>();
    input.SetKey(engine::Key::Escape, true);
    Step();
    input.SetKey(engine::Key::Escape, false);
  };

  const int32_t coins = Money(kCoins);
  SaveShot("chests-before-back");
  pressOnce();
  ASSERT_TRUE(StepUntil(hinted, 60)) << "the key asked for a chest";
  SaveShot("chests-after-back");
  for (int press = 0; press < 3; ++press) {
    StepSeconds(0.3);
    pressOnce();
  }
  Settle();
  EXPECT_EQ(Money(kCoins), coins) << "the key opened a chest";
  for (int index : {0, 1, 2}) {
    EXPECT_TRUE(Reachable(chests.items[index]->freeButton)) << "still to choose: " << index;
    EXPECT_FALSE(chests.items[index]->claimedState->ActiveInHierarchy()) << "opened: " << index;
  }
  EXPECT_FALSE(Reachable(chests.declineButton)) << "the key left the chests shut";
  EXPECT_FALSE(engine::FindComponent<AdPlaceholderView>()) << "no ad starts";

  // The player's own pick: the middle one.
  engine::testing::Tap(*chests.items[1]->freeButton->Button);
  Settle();
  EXPECT_EQ(Money(kCoins), coins + 100) << "the chest tapped paid the first bonus";
  EXPECT_TRUE(chests.items[1]->claimedState->ActiveInHierarchy()) << "what it held shows";
  ASSERT_TRUE(Reachable(chests.declineButton)) << "the chests stay, with their way out";
  EXPECT_FALSE(Reachable(result.nextStageButton));

  PressBack();
  EXPECT_FALSE(Reachable(chests.declineButton)) << "the key said no, thanks";
  ASSERT_TRUE(StepUntil([&] { return Reachable(result.nextStageButton); }, 900))
      << "the press led where no, thanks leads";
  StepSeconds(1);
  SaveShot("stage-clear-after-chests-back");
  EXPECT_EQ(Money(kCoins), coins + 100) << "nothing more was paid";
  EXPECT_FALSE(engine::FindComponent<AdPlaceholderView>()) << "no ad starts";
  PressBack();
  EXPECT_FALSE(Reachable(result.nextStageButton)) << "the key pressed next stage";
  EXPECT_TRUE(StepUntil([] { return !engine::FindComponent<UIWaveCompleteHierarchy>(); }, 900))
      << "the stage's result screen gave way to what comes next";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

TEST_F(LevelResultScreensTest, AnAdClosedEarlyLeavesTheBoostOnOfferAndNoChestToTheBackKey) {
  StartAndPlay();
  engine::testing::Tap(*ClaimButton(WinLevel(0)));
  UIWaveCompleteHierarchy& result = WinLevel(1);
  Settle();
  ASSERT_TRUE(result.adsButton && Reachable(result.adsButton->Button));
  const int32_t coins = Money(kCoins);
  const auto ad = [] { return engine::FindComponent<AdPlaceholderView>(); };
  for (int shown = 1; shown <= 2; ++shown) {
    engine::testing::Tap(*result.adsButton->Button);
    ASSERT_TRUE(StepUntil([&] { return ad() && Reachable(ad()->close); }, 300))
        << "the boost shows its ad, time " << shown;
    engine::testing::Tap(*ad()->close);
    Settle();
    EXPECT_EQ(Money(kCoins), coins) << "an ad closed early pays nothing";
    EXPECT_TRUE(Reachable(result.adsButton->Button)) << "the boost is still on offer";
  }
  PressBack();
  EXPECT_EQ(Money(kCoins), coins) << "the key paid no chest";
  EXPECT_TRUE(PlayUntil([this] {
    PassTheScreensBefore();
    return LevelNumber() == 2;
  })) << "the key said no, thanks, and the next wave came";
  EXPECT_EQ(Money(kCoins), coins);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A boost's ad watched to its end claims as "no thanks" does: the result screen stays while the
// coins fly, and the next wave fades in and counts down for as long as after a decline.
TEST_F(LevelResultScreensTest, AWatchedBoostLeadsToTheNextWaveAsANoThanksDoes) {
  StartAndPlay();
  // The first wave's multiplier and the third's wheel.
  for (const int level : {0, 2}) {
    std::string after[2];
    int32_t paid[2] = {};
    for (const bool watched : {false, true}) {
      SCOPED_TRACE(fmt::format("wave {}, {}", level + 1, watched ? "ad" : "no thanks"));
      PlayOnFrom(level);
      UIWaveCompleteHierarchy& result = WinLevel(level);
      Settle();
      ASSERT_TRUE(result.adsButton && Reachable(result.adsButton->Button));
      ASSERT_TRUE(Reachable(result.claimAdditionalButton));
      const int32_t before = Money(kCoins);
      if (watched) {
        engine::testing::Tap(*result.adsButton->Button);
        ASSERT_TRUE(StepUntil([] { return engine::FindComponent<AdPlaceholderView>(); }, 300));
      } else {
        engine::testing::Tap(*result.claimAdditionalButton->Button);
      }
      int32_t shown = -1;
      after[watched] = ScreensUntilTheWave(level + 1, shown);
      EXPECT_EQ(shown, Money(kCoins)) << "the result screen left before the coins had flown";
      paid[watched] = Money(kCoins) - before;
    }
    // The ad's own screen comes first; its close returns to the result screen, which holds the
    // boosted reward in full for a moment before it flies, and then all goes as after a decline.
    const auto past = [](const std::string& line) {
      const size_t result = line.find("result ");
      return result == std::string::npos ? line : line.substr(line.find("; ", result) + 2);
    };
    ASSERT_NE(after[1].find("result"), std::string::npos) << after[1];
    EXPECT_EQ(past(after[1]), past(after[0])) << after[1];
    EXPECT_GT(paid[1], paid[0]) << "the ad boosted the reward";
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// The amount on a reward line: "+60" and its coin's tag read 60.
int RewardOnLine(const UIWaveCompleteHierarchy& result) {
  const Ref<engine::Text>& line = result.levelReward.empty() ? nullptr : result.levelReward.front();
  return line ? std::atoi(line->GetText().c_str() + 1) : -1;
}

/// The second wave's boost watched to its end in a window of a size, at smooth or at slow frames.
class BoostPaidInSightTest
    : public LevelResultScreensTest,
      public ::testing::WithParamInterface<std::tuple<engine::ScreenSize, double>> {
 protected:
  BoostPaidInSightTest() { engine::Engine::Current().SetScreen(std::get<0>(GetParam())); }
  static double Frame() { return std::get<1>(GetParam()); }
};

// The second wave's boost watched to its end comes back to the result screen, whose line now
// reads the tripled reward; it stands a moment in full, then counts down as the coins fly and the
// bar counts them up in full. Only once that screen has gone does the offer of the carbine that
// the wave unlocked open, never over it.
TEST_P(BoostPaidInSightTest, TheTripledRewardLandsBeforeTheNewItemsOffer) {
  StartAndPlay();
  engine::testing::Tap(*ClaimButton(WinLevel(0)));
  UIWaveCompleteHierarchy& result = WinLevel(1);
  Settle();
  ASSERT_TRUE(result.adsButton && Reachable(result.adsButton->Button));
  const int32_t before = Money(kCoins);
  const int earned = RewardOnLine(result);
  ASSERT_GT(earned, 0);
  engine::testing::Tap(*result.adsButton->Button);
  ASSERT_TRUE(StepUntil([] { return engine::FindComponent<AdPlaceholderView>(); }, 300));
  clock_.SetFrameSeconds(Frame());
  const auto offer = [] {
    const auto item = engine::FindComponent<UIItemPurchaseWindowHierarchy>();
    return item && item->Object().ActiveInHierarchy();
  };
  double inSight = 0;
  double fullFor = 0;
  int firstLine = -1;
  bool landed = false;
  int32_t shown = -1;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (Screen() == "result") {
          EXPECT_FALSE(offer()) << "the offer opened over the result screen";
          if (firstLine < 0) firstLine = RewardOnLine(result);
          if (RewardOnLine(result) == firstLine) fullFor += Frame();
          if (RewardOnLine(result) == firstLine && !std::exchange(landed, true))
            SaveShot("boost-tripled");
          inSight += Frame();
          shown = ShownCoins();
        }
        return offer();
      },
      4000))
      << "the carbine's offer";
  SaveShot("boost-then-offer");
  clock_.SetFrameSeconds(1.0 / 60);
  EXPECT_EQ(Money(kCoins) - before, earned * 2) << "the boost paid the reward twice over again";
  EXPECT_EQ(firstLine, earned * 3) << "the line read the tripled reward";
  EXPECT_GE(fullFor, 1.25) << "the tripled reward stood in full";
  EXPECT_EQ(shown, Money(kCoins)) << "the bar had counted the boost up before the screen went";
  EXPECT_GE(inSight, 2.5) << "the result screen stayed for the reward and its flight";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Frames, BoostPaidInSightTest,
                         ::testing::Values(std::tuple{engine::ScreenSize{540, 960}, 1.0 / 60},
                                           std::tuple{engine::ScreenSize{540, 960}, 0.25},
                                           std::tuple{engine::ScreenSize{1000, 600}, 0.25}),
                         [](const auto& info) {
                           const engine::ScreenSize size = std::get<0>(info.param);
                           return fmt::format("{}x{}{}", size.width, size.height,
                                              std::get<1>(info.param) < 0.1 ? "Smooth" : "Slow");
                         });

// The wheel pays what its button showed as the finger came down on it, which held the pointer
// there until the click: on an ad watched to its end, with the pointer's time running on through
// the ad's pause and the ad, and on a ticket, which pays at once.
TEST_F(LevelResultScreensTest, TheWheelPaysWhatItsButtonShowedAtThePressOfItsAd) {
  PressTheWheel(false, 0.3f);
}

TEST_F(LevelResultScreensTest, TheWheelPaysWhatItsButtonShowedAtThePressOfATicket) {
  PressTheWheel(true, 0.7f);
}

// Once the wheel's ad has paid, its button stays over the result with the wheel where it stopped,
// as the Parts keep it, but locked, and it looks it: dimmed on every frame until the screen goes,
// where the next ad's loading lit it up again as if it offered a second boost. A tap on it then
// pays nothing more and shows no ad.
TEST_F(LevelResultScreensTest, TheWheelsButtonStaysDimmedOnceItsAdHasPaid) {
  StartAndPlay();
  for (int level = 0; level < 2; ++level) engine::testing::Tap(*ClaimButton(WinLevel(level)));
  Settle();
  UIWaveCompleteHierarchy& result = WinLevel(2);
  Settle();
  ASSERT_TRUE(result.adsButton && result.adsButton->AdBooster && result.adsButton->Button);
  const engine::Button& button = *result.adsButton->Button;
  const engine::Vec2 spot = *engine::TouchPointOf(button);
  engine::testing::Tap(button);
  ASSERT_TRUE(StepUntil([] { return Screen() == "ad"; }, 300));
  ASSERT_TRUE(StepUntil([] { return Screen() == "result"; }, 600));
  const int32_t paid = Money(kCoins);
  int shown = 0;
  int lit = 0;
  for (int frame = 0; frame < 1200 && Screen() == "result"; ++frame) {
    if (result.adsButton->Object().ActiveInHierarchy()) {
      if (button.Interactable()) ++lit;
      if (++shown == 30) {
        SaveShot("boost-paid");
        engine::testing::Tap(spot);
      }
    }
    Step();
  }
  EXPECT_GE(shown, 30) << "the wheel's button stays while the paid reward flies";
  EXPECT_EQ(lit, 0) << "of " << shown << " frames, the used button looked pressable in";
  EXPECT_EQ(Money(kCoins), paid) << "a tap on the used button pays nothing more";
  EXPECT_FALSE(engine::FindComponent<AdPlaceholderView>()) << "nor shows an ad";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A finger held on the wheel's button that slides off it and lifts elsewhere clicks nothing, and
// the pointer goes on from where the press held it rather than jump to where it would have got.
TEST_F(LevelResultScreensTest, TheWheelGoesOnFromWhereAFingerThatSlidOffHeldIt) {
  StartAndPlay();
  for (int level = 0; level < 2; ++level) engine::testing::Tap(*ClaimButton(WinLevel(level)));
  Settle();
  UIWaveCompleteHierarchy& result = WinLevel(2);
  Settle();
  ASSERT_TRUE(result.adsButton && result.adsButton->AdBooster && result.adsButton->Label);
  ASSERT_TRUE(Reachable(result.adsButton->Button));
  const engine::SceneObject& pointer = *result.adsButton->AdBooster->Pointer;
  const auto turnedFrom = [&](float degrees) {
    return std::abs(std::remainder(pointer.LocalEuler().z - degrees, 360.f));
  };
  engine::Input& input = engine::Get<engine::Input>();
  input.PressTouch(0, *engine::TouchPointOf(*result.adsButton->Button));
  Step();
  const float held = pointer.LocalEuler().z;
  const std::string shown = result.adsButton->Label->GetText();
  StepSeconds(0.4f);
  EXPECT_EQ(turnedFrom(held), 0) << "the press holds the pointer";
  input.MoveTouch(0, {1, 1});
  Step();
  input.ReleaseTouch(0);
  Step();
  EXPECT_LT(turnedFrom(held), 8) << "the pointer goes on from where it was held";
  EXPECT_FALSE(engine::FindComponent<AdPlaceholderView>()) << "a lift off the button plays no ad";
  StepSeconds(0.3f);
  EXPECT_GT(turnedFrom(held), 0) << "and swings on";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A won wave's screen comes a second after its last kill, and its buttons a moment after that, so
// that the taps of the fight's rhythm land on none of them: through that second neither the
// battle's buttons (the restart of a won wave among them) nor the screen's are in reach, a tap at
// the aim button's place starts no ad, nor does a finger pressed then and lifted on the boost once
// it shows. A fresh tap on the boost then shows its ad.
TEST_F(LevelResultScreensTest, TapsInTheSecondAfterTheLastKillStartNoAd) {
  StartAndPlay();
  StepSeconds(1);
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && Reachable(aim->Button));
  const engine::Vec2 aimSpot = *engine::TouchPointOf(*aim->Button);
  const auto enemiesLeft = [this] {
    return std::ranges::count_if(Root().TryFindServiceDebug<MobsManager>()->EnemyMobs(),
                                 [](const auto& mob) { return !mob->IsDead(); });
  };
  for (int frame = 0; enemiesLeft() > 0 && frame < 600; ++frame)
    if (!KillInSight(true)) Step();
  ASSERT_EQ(enemiesLeft(), 0) << "the wave's last enemy fell";
  const auto ad = [] { return engine::FindComponent<AdPlaceholderView>(); };
  const auto result = [] { return engine::FindComponent<UIWaveCompleteHierarchy>(); };
  const auto anyButton = [&] {
    return result() && (ClaimButton(*result()) ||
                        (result()->adsButton && Reachable(result()->adsButton->Button)));
  };
  const auto battleButtons = [] {
    const auto hud = engine::FindComponent<UIShootingHierarchy>();
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    return (hud && (Reachable(hud->restartButton) || Reachable(hud->settingsButton))) ||
           (aim && Reachable(aim->Button));
  };
  for (int tenth = 1; tenth < 9; ++tenth) {
    engine::testing::Tap(aimSpot);
    StepSeconds(0.1);
    EXPECT_FALSE(battleButtons()) << "the battle's buttons are live " << tenth << " tenths after";
    EXPECT_FALSE(anyButton()) << "a button is in reach " << tenth << " tenths after the kill";
    EXPECT_FALSE(ad()) << "a tap " << tenth << " tenths after the kill started an ad";
  }
  engine::Input& input = engine::Get<engine::Input>();
  input.PressTouch(0, aimSpot);
  ASSERT_TRUE(StepUntil([&] { return result() && Reachable(result()->adsButton->Button); }, 300));
  input.MoveTouch(0, *engine::TouchPointOf(*result()->adsButton->Button));
  Step();
  input.ReleaseTouch(0);
  Settle();
  EXPECT_FALSE(ad()) << "a finger pressed before the boost showed clicked it";
  engine::testing::Tap(*result()->adsButton->Button);
  EXPECT_TRUE(StepUntil([&] { return ad() && Reachable(ad()->close); }, 300))
      << "a tap on the boost once it shows plays its ad";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// The first stage's results in the three windows.
class LevelResultLayoutTest : public LevelResultScreensTest,
                              public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  LevelResultLayoutTest() { engine::Engine::Current().SetScreen(GetParam()); }

  static engine::Rect Box(const engine::Component& component) {
    return engine::RectTransform::Of(component.Object()).WorldRect();
  }

  /// Where the text's letters stand on the screen: their capitals, and a descender's room below.
  static engine::Rect Ink(const engine::Text& text) {
    engine::Vec2 low(1e9f), high(-1e9f);
    const engine::Mat4 world = text.Object().WorldMatrix();
    for (const engine::PlacedGlyph& glyph : text.Layout().glyphs) {
      const engine::Rect box = glyph.Box();
      for (const engine::Vec2& corner :
           {box.Min() - engine::Vec2(0, 0.25f * glyph.size), box.Max()}) {
        const engine::Vec2 at(world * engine::Vec4(corner, 0, 1));
        low = glm::min(low, at);
        high = glm::max(high, at);
      }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  /// Wins up to the chests with a phone set to `language`, whose header must read `header`, on one
  /// line at its full size, inside its panel and over the reward.
  void ExpectTheChestsHeader(const char* language, const std::string& header) {
    engine::Get<engine::Device>().SetLocale(language);
    UIThreeChestsHierarchy& chests = *WinUpToTheChests().chests;
    SaveShot(fmt::format("chests-{}-{}x{}", language, GetParam().width, GetParam().height));
    const engine::Text& label = *chests.headerLabel;
    EXPECT_EQ(label.GetText(), header);
    const float room = engine::RectTransform::Of(label.Object()).LocalRect().width;
    EXPECT_LE(label.PreferredWidth(), room) << label.GetText() << " shrinks to fit";
    const engine::Rect panel = engine::RectTransform::Of(*label.Object().Parent()).WorldRect();
    const engine::Rect ink = Ink(label);
    EXPECT_TRUE(ink.x >= panel.x && ink.x + ink.width <= panel.x + panel.width)
        << label.GetText() << " past its panel's sides";
    const engine::Rect reward = Ink(*chests.bestRewardLabel);
    EXPECT_GT(ink.y, reward.y + reward.height) << "over the reward";
    for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
  }

  /// The wave's header shows its lines wholly below the money bar, which the bar's "+1" of a
  /// refilled energy shares, and the counters' names keep clear of the rewards' title.
  void ExpectTheHeaderAndCountersClear(const UIWaveCompleteHierarchy& result) {
    const auto bar = engine::FindComponent<UIHeaderResourcesHierarchy>();
    ASSERT_TRUE(bar && bar->Object().ActiveInHierarchy());
    const float barFoot = Box(*bar).y;
    const UILevelResultHeaderHierarchy& header = *result.header;
    for (const engine::Text* line :
         {header.OptionalTitle.Get(), header.Title.Get(), header.ResultLabel.Get()}) {
      ASSERT_TRUE(line && line->Object().ActiveInHierarchy());
      const engine::Rect ink = Ink(*line);
      EXPECT_LE(ink.y + ink.height, barFoot) << line->GetText() << " under the money bar";
    }
    const engine::Rect title = Ink(*result.rewardTitle);
    int captions = 0;
    for (const auto& item : result.counters->items) {
      if (!item->Object().ActiveInHierarchy() || !item->Caption) continue;
      ++captions;
      // Half a capital of the title between them, so that the title does not read as a name's
      // second line.
      const float gap = Ink(*item->Caption).y - (title.y + title.height);
      EXPECT_GT(
          gap, 0.36f * result.rewardTitle->FontSize() * result.rewardTitle->Object().WorldScale().y)
          << item->Caption->GetText() << " runs into " << result.rewardTitle->GetText();
    }
    EXPECT_GT(captions, 0);
  }

  /// Where a result header's lines and its ribbon are drawn.
  static engine::Rect HeaderInk(const UILevelResultHeaderHierarchy& header) {
    engine::Rect ink =
        engine::RectTransform::Of(*header.ResultLabel->Object().Parent()).WorldRect();
    for (const engine::Text* line :
         {header.OptionalTitle.Get(), header.Title.Get(), header.ResultLabel.Get()}) {
      if (line && line->Object().ActiveInHierarchy()) ink = Enclosing(ink, Ink(*line));
    }
    return ink;
  }

  static engine::Rect Enclosing(const engine::Rect& a, const engine::Rect& b) {
    const engine::Vec2 low = glm::min(a.Min(), b.Min());
    const engine::Vec2 size = glm::max(a.Max(), b.Max()) - low;
    return {low.x, low.y, size.x, size.y};
  }

  /// The header stands over the parts on an upright phone and left of them in a landscape window,
  /// where they share its height; each lies within the window. The header's lines (`ink`) and the
  /// parts read as one block in the middle of the window: over one another on the phone, and side
  /// by side in a landscape window, with a gap between them of at most a sixteenth of its width.
  void ExpectTheHeaderBeside(const engine::Rect& header, const engine::Rect& ink,
                             std::initializer_list<std::pair<const char*, engine::Rect>> parts) {
    constexpr float kRounding = 0.5f;
    const float width = static_cast<float>(GetParam().width);
    const auto within = [&](const engine::Rect& rect) {
      return rect.x >= -kRounding && rect.y >= -kRounding &&
             rect.x + rect.width <= width + kRounding &&
             rect.y + rect.height <= static_cast<float>(GetParam().height) + kRounding;
    };
    EXPECT_TRUE(within(header)) << "the header";
    engine::Rect block = ink;
    float nearest = width;
    for (const auto& [name, part] : parts) {
      EXPECT_TRUE(within(part)) << name;
      block = Enclosing(block, part);
      nearest = std::min(nearest, part.x);
      if (LandscapeLayout::IsLandscape()) {
        EXPECT_LT(header.x + header.width, part.x) << name << " right of the header";
        EXPECT_LT(part.y, header.y + header.height) << name << " beside the header";
      } else {
        EXPECT_LT(part.y + part.height, header.y + kRounding) << name << " under the header";
        EXPECT_NEAR(part.x + part.width / 2, ink.x + ink.width / 2, width * 0.02f)
            << name << " under the middle of the header";
      }
    }
    EXPECT_NEAR(block.x + block.width / 2, width / 2, width * 0.05f)
        << "the header and its parts from " << block.x << " to " << block.x + block.width;
    if (LandscapeLayout::IsLandscape()) {
      EXPECT_LT(nearest - (ink.x + ink.width), width / 10)
          << "from the header's lines to its parts";
    }
  }
};

// A wave's result keeps its buttons off the place where the battle's aim button was, so that a tap
// meant for the fight as the wave ends claims nothing and starts no ad: the boost, "No, thanks"
// and the plain claim, on plain waves and on the wave with the wheel; the chests' buttons after the
// stage's last wave, and "Next stage".
TEST_P(LevelResultLayoutTest, TheResultsButtonsKeepOffTheAimButtonsPlace) {
  StartAndPlay();
  const auto aim = [] { return engine::FindComponent<UIAimButtonHierarchy>(); };
  ASSERT_TRUE(StepUntil([&] { return aim() && Reachable(aim()->Button); }, 600));
  const engine::Rect aimBox = Box(*aim()->Button);
  const auto keepsOff = [&](const UILabeledButton* button) {
    if (button && Reachable(button->Button)) {
      EXPECT_FALSE(Box(*button->Button).Overlaps(aimBox)) << button->Object().Path();
    }
  };
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(level);
    UIWaveCompleteHierarchy& result = WinLevel(level);
    Settle();
    ASSERT_TRUE(Reachable(result.adsButton->Button)) << "the boost is on offer";
    keepsOff(result.adsButton.Get());
    keepsOff(result.claimAdditionalButton.Get());
    keepsOff(result.claimButton.Get());
    engine::testing::Tap(*ClaimButton(result));
  }
  UIWaveCompleteHierarchy& last = WinLevel(3);
  Settle();
  ASSERT_TRUE(AnyFreeChest(last));
  for (const auto& chest : last.chests->items) keepsOff(chest->freeButton.Get());
  engine::testing::Tap(*last.chests->items[0]->freeButton->Button);
  Settle();
  for (const auto& chest : last.chests->items) keepsOff(chest->adButton.Get());
  keepsOff(last.chests->declineButton.Get());
  engine::testing::Tap(*last.chests->declineButton->Button);
  ASSERT_TRUE(StepUntil([&] { return Reachable(last.nextStageButton); }, 900));
  keepsOff(last.nextStageButton.Get());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A wave's result shows its header below the money bar and its counters' names clear of the
// rewards' title: on plain waves, on the wave with the wheel, and on the stage's last wave once its
// chests are done with.
TEST_P(LevelResultLayoutTest, TheResultsHeaderAndCountersKeepClearOfTheBarAndTheRewards) {
  StartAndPlay();
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(level);
    UIWaveCompleteHierarchy& result = WinLevel(level);
    Settle();
    ExpectTheHeaderAndCountersClear(result);
    SaveShot("wave-result-" + std::to_string(level + 1));
    engine::testing::Tap(*ClaimButton(result));
  }
  UIWaveCompleteHierarchy& last = WinLevel(3);
  Settle();
  engine::testing::Tap(*last.chests->items[0]->freeButton->Button);
  Settle();
  engine::testing::Tap(*last.chests->declineButton->Button);
  // The wave's result shows again while the chest's coins fly, before the stage's block comes in.
  StepSeconds(0.3);
  ASSERT_FALSE(last.stageCompleteHeader->Object().ActiveInHierarchy() &&
               Reachable(last.nextStageButton));
  ExpectTheHeaderAndCountersClear(last);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The same in French, whose counters' names run longer and may take two lines.
TEST_P(LevelResultLayoutTest, TheResultsCountersKeepClearOfTheRewardsInFrench) {
  engine::Get<engine::Device>().SetLocale("fr");
  StartAndPlay();
  UIWaveCompleteHierarchy& result = WinLevel(0);
  Settle();
  ExpectTheHeaderAndCountersClear(result);
  SaveShot(fmt::format("wave-result-fr-{}x{}", GetParam().width, GetParam().height));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The chests and their best reward fill most of the window's height before a chest is open, and
// "Watch ad" has room in its button once one is.
TEST_P(LevelResultLayoutTest, TheChestsFillTheScreenAndTheirAdButtonsHoldTheirLabels) {
  UIThreeChestsHierarchy& chests = *WinUpToTheChests().chests;
  const engine::Rect header = Box(*chests.headerLabel);
  const engine::Rect open = Box(*chests.items[0]->freeButton->Button);
  EXPECT_GT(header.y + header.height - open.y, static_cast<float>(GetParam().height) * 0.6f)
      << "from the best reward's title to the foot of the chests' buttons";
  engine::testing::Tap(*chests.items[0]->freeButton->Button);
  Settle();
  SaveShot(fmt::format("chests-one-open-{}x{}", GetParam().width, GetParam().height));
  for (int index : {1, 2}) {
    const UILabeledButton& ad = *chests.items[index]->adButton;
    ASSERT_TRUE(Reachable(ad.Button)) << index;
    // Unshrunk, with a margin on each side within the room that the icon leaves it.
    const float room = engine::RectTransform::Of(ad.Label->Object()).LocalRect().width;
    EXPECT_LT(ad.Label->PreferredWidth(), room * 0.9f) << ad.Label->GetText();
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The chests' header says, in the phone's language, that the third chest opened pays what it
// shows: on one line at its full size, inside its panel and over the reward, where "The last chest
// holds" left the player asking which chest was the last, "Open all three to win" read as a prize
// on top of the third chest's, "Your 3rd chest holds" as the chest on the right, and "Third chest
// you open:" ("Le 3ᵉ coffre ouvert :") did not say that the amount under it is in that chest.
TEST_P(LevelResultLayoutTest, TheChestsHeaderReadsInEnglish) {
  ExpectTheChestsHeader("en", "Your 3rd pick wins:");
}

TEST_P(LevelResultLayoutTest, TheChestsHeaderReadsInFrench) {
  ExpectTheChestsHeader("fr", "Votre 3ᵉ choix gagne :");
}

// The back key's hint on the shut chests hides neither what the last chest holds nor a button.
TEST_P(LevelResultLayoutTest, TheChestsBackKeyHintHidesNothing) {
  UIThreeChestsHierarchy& chests = *WinUpToTheChests().chests;
  const auto* notice = engine::FindComponent<UIBroadcastHierarchy>();
  ASSERT_TRUE(notice && notice->EventText && notice->EventGroup && notice->Background);
  engine::Input& input = engine::Get<engine::Input>();
  input.SetKey(engine::Key::Escape, true);
  Step();
  input.SetKey(engine::Key::Escape, false);
  ASSERT_TRUE(StepUntil(
      [&] {
        return notice->EventGroup->Object().ActiveInHierarchy() &&
               notice->EventText->GetText() == UiText("UI_Chest_PickOne");
      },
      60));
  StepSeconds(0.3);
  SaveShot(fmt::format("chests-back-hint-{}x{}", GetParam().width, GetParam().height));
  const engine::Rect plate =
      engine::RectTransform::Of(*notice->Background->Object().Find("Plate")).WorldRect();
  EXPECT_FALSE(
      plate.Overlaps(engine::RectTransform::Of(*chests.headerLabel->Object().Parent()).WorldRect()))
      << "over what the last chest holds";
  EXPECT_GE(plate.x, 0);
  EXPECT_LE(plate.x + plate.width, static_cast<float>(GetParam().width));
  for (engine::Button* button : engine::FindComponents<engine::Button>())
    EXPECT_FALSE(plate.Overlaps(Box(*button)) && engine::TouchPointOf(*button))
        << "over " << button->Object().Path();
}

// A wave's header stands over its rewards and buttons on an upright phone and beside them in a
// landscape window, where they stood in a phone's column with wide empty sides; so does the stage's
// header beside its button after the stage's last wave.
TEST_P(LevelResultLayoutTest, TheResultsHeaderStandsBesideItsRewardsInALandscapeWindow) {
  StartAndPlay();
  UIWaveCompleteHierarchy& result = WinLevel(0);
  Settle();
  SaveShot(fmt::format("wave-result-{}x{}", GetParam().width, GetParam().height));
  ExpectTheHeaderBeside(Box(*result.header), HeaderInk(*result.header),
                        {{"the rewards' title", Ink(*result.rewardTitle)},
                         {"the boost", Box(*result.adsButton->Button)},
                         {"no thanks", Box(*result.claimAdditionalButton->Button)}});
  engine::testing::Tap(*ClaimButton(result));
  for (int level = 1; level < 3; ++level) engine::testing::Tap(*ClaimButton(WinLevel(level)));
  UIWaveCompleteHierarchy& last = WinLevel(3);
  Settle();
  engine::testing::Tap(*last.chests->items[0]->freeButton->Button);
  Settle();
  engine::testing::Tap(*last.chests->declineButton->Button);
  ASSERT_TRUE(StepUntil([&] { return Reachable(last.nextStageButton); }, 900));
  Settle();
  SaveShot(fmt::format("stage-complete-{}x{}", GetParam().width, GetParam().height));
  ExpectTheHeaderBeside(Box(*last.stageCompleteHeader), HeaderInk(*last.stageCompleteHeader),
                        {{"next stage", Box(*last.nextStageButton->Button)}});
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The hero's card before the second stage, his stats and the buttons under them stand whole in the
// window and apart, and reach down into its lowest third: in a landscape window, where they filled
// a narrow band under the header, the three grow whole, the stats and the buttons beside the card.
TEST_P(LevelResultLayoutTest, TheHeroCardUsesTheWindowsHeight) {
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 4);
  RelaunchGame();
  engine::Engine::Current().SetScreen(GetParam());
  const auto hero = [] { return engine::FindComponent<UIHeroSelectionHierarchy>(); };
  ASSERT_TRUE(PlayUntil([&] { return hero() && Reachable(hero()->playButton); }));
  StepSeconds(1);
  SaveShot(fmt::format("hero-card-{}x{}", GetParam().width, GetParam().height));
  const UIHeroSelectionHierarchy& card = *hero();
  const engine::Rect portrait = Box(*card.mainHero);
  const engine::Rect stats =
      engine::RectTransform::Of(*card.stats.front()->Object().Parent()).WorldRect();
  std::vector<std::pair<const char*, engine::Rect>> parts{{"the hero's card", portrait},
                                                          {"his stats", stats},
                                                          {"fight", Box(*card.playButton->Button)}};
  if (Reachable(card.upgradeButton))
    parts.emplace_back("upgrade", Box(*card.upgradeButton->Button));
  const engine::Rect screen{0, 0, static_cast<float>(GetParam().width),
                            static_cast<float>(GetParam().height)};
  constexpr float kRounding = 0.5f;
  float foot = screen.height;
  for (size_t i = 0; i < parts.size(); ++i) {
    const engine::Rect& part = parts[i].second;
    EXPECT_TRUE(part.x + kRounding >= 0 && part.y + kRounding >= 0 &&
                part.x + part.width - kRounding <= screen.width &&
                part.y + part.height - kRounding <= screen.height)
        << parts[i].first;
    foot = std::min(foot, part.y);
    for (size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(
          parts[j].second.Overlaps({part.x + kRounding, part.y + kRounding,
                                    part.width - 2 * kRounding, part.height - 2 * kRounding}))
          << parts[i].first << " over " << parts[j].first;
  }
  EXPECT_LT(foot, screen.height / 3) << "the lowest part's foot";
  if (LandscapeLayout::IsLandscape()) {
    EXPECT_LT(portrait.x + portrait.width, stats.x) << "the stats beside the card";
    EXPECT_GT(portrait.height, screen.height * 0.45f) << "the hero's card";
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The chests spread over most of the window's width, a landscape window's too, each whole in the
// window and apart from the others; the stage's block and its button then fill an upright window
// from its header nearly to its foot and grow in a landscape one, each part whole in the window and
// apart from the others, its texts at full size, where both screens left wide empty bands.
TEST_P(LevelResultLayoutTest, TheChestsAndTheStagesBlockFillTheWindow) {
  UIWaveCompleteHierarchy& last = WinUpToTheChests();
  const bool landscape = LandscapeLayout::IsLandscape();
  const float width = static_cast<float>(GetParam().width);
  const float height = static_cast<float>(GetParam().height);
  constexpr float kRounding = 0.5f;
  const auto within = [&](const engine::Rect& rect) {
    return rect.x + kRounding >= 0 && rect.y + kRounding >= 0 &&
           rect.x + rect.width - kRounding <= width && rect.y + rect.height - kRounding <= height;
  };
  const auto apart = [&](const engine::Rect& a, const engine::Rect& b) {
    return !engine::Rect{a.x + kRounding, a.y + kRounding, a.width - 2 * kRounding,
                         a.height - 2 * kRounding}
                .Overlaps(b);
  };
  const auto& chests = last.chests->items;
  for (size_t i = 0; i < chests.size(); ++i) {
    EXPECT_TRUE(within(Box(*chests[i]))) << "chest " << i + 1;
    if (i > 0) {
      EXPECT_TRUE(apart(Box(*chests[i - 1]), Box(*chests[i]))) << "chest " << i + 1;
    }
  }
  const float span = Box(*chests.back()).x + Box(*chests.back()).width - Box(*chests.front()).x;
  EXPECT_GT(span, width * (landscape ? 0.55f : 0.9f)) << "the chests' span";

  engine::testing::Tap(*chests[0]->freeButton->Button);
  Settle();
  engine::testing::Tap(*last.chests->declineButton->Button);
  ASSERT_TRUE(StepUntil([&] { return Reachable(last.nextStageButton); }, 900));
  Settle();
  SaveShot(fmt::format("stage-block-{}x{}", GetParam().width, GetParam().height));
  engine::SceneObject& result = last.Object();
  const engine::Rect button = Box(*last.nextStageButton->Button);
  const engine::Rect progress =
      engine::RectTransform::Of(*result.Find("StageInfo/Progress")).WorldRect();
  std::vector<std::pair<std::string, engine::Rect>> parts{{"the bar", progress},
                                                          {"next stage", button}};
  for (const char* path : {"StageInfo/Unlocked", "StageInfo/NextTitle"}) {
    const auto* text = result.Find(path)->GetComponent<engine::Text>();
    ASSERT_TRUE(text) << path;
    EXPECT_LE(text->PreferredHeight(),
              engine::RectTransform::Of(text->Object()).LocalRect().height + kRounding)
        << path << " shrinks to fit: " << text->GetText();
    parts.emplace_back(path, Ink(*text));
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(within(parts[i].second)) << parts[i].first;
    for (size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_TRUE(apart(parts[i].second, parts[j].second))
          << parts[i].first << " over " << parts[j].first;
  }
  if (landscape) {
    EXPECT_GT(progress.width, width * 0.33f) << "the stage's bar";
  } else {
    const engine::Rect header = Box(*last.stageCompleteHeader);
    EXPECT_GT(header.y + header.height - button.y, height * 0.8f)
        << "from the stage's header to the foot of its button";
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, LevelResultLayoutTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

// And a laptop's 16:9 window, wider for its height, where the aim button's place and the screens'
// blocks lie otherwise to each other than at 1000 x 600.
INSTANTIATE_TEST_SUITE_P(Wide, LevelResultLayoutTest,
                         ::testing::Values(engine::ScreenSize{1280, 720}),
                         engine::testing::ScreenSizeName());

/// The end of the first stage's last wave, in one window, left by a finger's tap on the chests'
/// "No thanks" or by one press of the back key.
class BossWaveEndTest : public LevelResultScreensTest,
                        public ::testing::WithParamInterface<std::tuple<engine::ScreenSize, bool>> {
 protected:
  BossWaveEndTest() { engine::Engine::Current().SetScreen(std::get<0>(GetParam())); }

  static bool ByBackKey() { return std::get<1>(GetParam()); }

  static std::string Name() {
    const engine::ScreenSize size = std::get<0>(GetParam());
    return fmt::format("boss-end-{}x{}-{}", size.width, size.height,
                       ByBackKey() ? "back" : "finger");
  }

  /// One tap or one press, and no frame more.
  void LeaveTheChests(UIThreeChestsHierarchy& chests) {
    if (!ByBackKey()) return engine::testing::Tap(*chests.declineButton->Button);
    engine::Input& input = engine::Get<engine::Input>();
    input.SetKey(engine::Key::Escape, true);
    Step();
    input.SetKey(engine::Key::Escape, false);
  }

  /// A way to the boost shows: its ad button, its "No, thanks" or the plain claim.
  static bool ClaimOffered(const UIWaveCompleteHierarchy& result) {
    return (result.adsButton && Reachable(result.adsButton->Button)) ||
           Reachable(result.claimAdditionalButton) || Reachable(result.claimButton);
  }
};

// The stage's last wave has its chests where the other waves have the boost, and the chests' way
// out takes one step: it closes them, and the result under them stands with what the wave paid in
// full under "Rewards" for a player to read, offers no boost and no claim, and flies the reward;
// the stage's clear screen follows, and nothing more is paid.
TEST_P(BossWaveEndTest, OneStepOutOfTheChestsShowsTheWavesRewardWithNoBoost) {
  UIWaveCompleteHierarchy& result = WinUpToTheChests();
  ASSERT_TRUE(result.chests && result.rewardTitle && !result.levelReward.empty());
  UIThreeChestsHierarchy& chests = *result.chests;
  const engine::Text& line = *result.levelReward.front();
  const std::string paid = line.GetText();
  EXPECT_FALSE(ClaimOffered(result)) << "the chests stand in front of the claim";
  engine::testing::Tap(*chests.items[0]->freeButton->Button);
  Settle();
  SaveShot(Name() + "-chests");
  const int32_t coins = Money(kCoins);

  LeaveTheChests(chests);
  ASSERT_TRUE(StepUntil([&] { return chests.canvasGroup->Alpha() == 0; }, 60));
  EXPECT_TRUE(result.Object().ActiveInHierarchy()) << "the step closed the chests alone";
  EXPECT_FALSE(Reachable(result.nextStageButton)) << "the step went past the wave's result";
  const auto readable = [](const engine::Text& text) {
    return text.Object().ActiveInHierarchy() && text.GetColor().a > 0.9f;
  };
  int frames = 0;
  for (int frame = 0; frame < 180; ++frame) {
    if (readable(line) && readable(*result.rewardTitle) && line.GetText() == paid) ++frames;
    if (frame == 30) SaveShot(Name() + "-reward");
    if (frame == 120) SaveShot(Name() + "-flight");
    EXPECT_FALSE(ClaimOffered(result)) << "frame " << frame << " after the chests";
    Step();
  }
  EXPECT_GE(frames, 60) << "frames at 60 a second with " << paid << " under the rewards' title";

  ASSERT_TRUE(StepUntil([&] { return Reachable(result.nextStageButton); }, 900));
  StepSeconds(1);
  SaveShot(Name() + "-clear");
  EXPECT_EQ(Money(kCoins), coins) << "the step paid nothing more";
  EXPECT_EQ(ShownCoins(), coins) << "the bar got the wave's coins";
  EXPECT_FALSE(engine::FindComponent<AdPlaceholderView>()) << "no ad starts";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, BossWaveEndTest,
                         ::testing::Combine(engine::testing::ThreeWindows(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<BossWaveEndTest::ParamType>& info) {
                           const engine::ScreenSize size = std::get<0>(info.param);
                           return fmt::format("{}x{}{}", size.width, size.height,
                                              std::get<1>(info.param) ? "BackKey" : "Finger");
                         });

}  // namespace
}  // namespace zavudu::testing
