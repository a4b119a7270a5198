#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "engine/behaviour/variables.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "gameplay/ai/ai_controller.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_detected_by_enemies.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/interactive_object.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/game_state_variables.h"
#include "gameplay/stats/stat_model.h"
#include "meta/contracts/contract_take_rule.h"
#include "model/heroes/hero_commands.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "shop/offer_window/offer_views.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "support/rules/model_test.h"
#include "tables/battle/mob_tables.h"
#include "tables/ids/stat_ids.h"
#include "ui/battle/aim/ui_aim_controller.h"
#include "ui/battle/failed/ui_marlo_level_failed.h"
#include "ui/battle/heroes/ui_hero_selection.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/battle/weapons/ui_try_weapon.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/views.h"

// The campaign's curve in the real game, played by a newcomer: he looks around for a few seconds,
// then fires one shot every few seconds, at the body, or at the head where only a head shows over
// cover, and a careful one misses more often. He wins the first wave and climbs the first stage
// with health to spare for its boss, climbs the second stage to its boss, and, once he has grown
// his hero, the third stage to its boss with a third of his health.

namespace zavudu::testing {
namespace {

constexpr int kFramesPerSecond = 60;
/// Seconds before the newcomer's first shot.
constexpr int kLookAround = 5;
/// Seconds of play after which a wave that is neither won nor lost ends the test.
constexpr int kLongestWave = 150;
/// Levels complete before the third chapter's first.
constexpr int32_t kLevelsBeforeChapterThree = 8;

enum class Outcome { Won, Lost, Undecided };

/// How the newcomer plays: the seconds that he holds the scope open for each shot, the seconds
/// from one shot to the next, how many of his shots it takes for one to hit, and the seconds of
/// play after which a wave that is neither won nor lost ends the test.
struct Pace {
  int aimingSeconds = 2;
  int betweenShots = 3;
  int shotsPerHit = 1;
  int longestWave = kLongestWave;
};

class DifficultyCurve : public GameTest {
 protected:
  /// Started, consented, `completed` levels marked done, and the next level playing.
  void PlayLevelAfter(int32_t completed) {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    auto campaign =
        Permanent()->GetSharedObject<ISharedModelManager>()->GetNode<ZavuduCampaignSharedModel>();
    Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(EditCommand{.edit = [&] {
      campaign->SetTotalLevelsComplete(completed);
      campaign->SetMaxLevelsComplete(completed);
    }});
    PlayNextLevel();
  }

  /// Plays on to the next level, past the screens before it.
  void PlayNextLevel() {
    ASSERT_TRUE(PlayUntil([this] {
      PassTheScreensBefore();
      return Playing();
    }));
    mobs_ = Root().TryFindServiceDebug<MobsManager>();
  }

  /// Claims the won wave's rewards and plays on into the next wave, as a player does who stays in
  /// the game.
  void PlayOnAfterTheWin() {
    ASSERT_TRUE(PlayUntil([this] {
      if (engine::Control* claim = ResultClaim()) engine::testing::Tap(*claim);
      PassTheScreensBefore();
      return Playing();
    }));
    mobs_ = Root().TryFindServiceDebug<MobsManager>();
  }

  /// Grows the first hero by a level, as every player has by the third chapter, and plays the
  /// next level again with him.
  void GrowTheHeroOnce() {
    Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
        UpgradeHeroCommand{.mobId = 1, .forAds = true});
    RelaunchGame();
    PlayNextLevel();
  }

  /// The first stage's boss wave playing, the player with that share of his health.
  void PlayTheFirstBossWith(float health) {
    PlayLevelAfter(3);
    const auto model = mobs_->Player()->Health();
    model->SetValue(std::round(model->InitialValue() * health));
  }

  /// The wave's boss has been told to get away; false without a boss.
  bool BossLeaving() {
    for (const auto& mob : mobs_->EnemyMobs()) {
      const engine::SceneObject* rig = mob->Boss() ? mob->Instance() : nullptr;
      const MobHierarchy* hierarchy = rig ? rig->GetComponent<MobHierarchy>() : nullptr;
      if (hierarchy && hierarchy->ai) return hierarchy->ai->IsLeaving();
    }
    return false;
  }

  /// Plays the wave as the newcomer until it is won or lost: after looking around, he holds the
  /// aim button for a while, out of cover, fires as he lets go, and takes a breath. One shot in
  /// each `shotsPerHit` lands on the body; the others miss.
  Outcome Newcomer(Pace pace = {}) {
    for (int second = 0; second < kLookAround; ++second) Step(kFramesPerSecond);
    int shots = 0;
    for (int frame = 0; frame < pace.longestWave * kFramesPerSecond;) {
      if (engine::FindComponent<UIWaveCompleteHierarchy>()) return Outcome::Won;
      if (engine::FindComponent<UIMarloLevelFailedHierarchy>()) return Outcome::Lost;
      const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
      const auto point = aim && aim->Button ? engine::TouchPointOf(*aim->Button) : std::nullopt;
      if (!point) {
        PassTheScreensBefore();
        Step();
        ++frame;
        continue;
      }
      engine::Input& input = engine::Get<engine::Input>();
      input.PressTouch(0, *point);
      Step(pace.aimingSeconds * kFramesPerSecond);
      if (++shots % pace.shotsPerHit == 0)
        HitOne();
      else
        GiveHimselfAway();
      input.ReleaseTouch(0);
      Step((pace.betweenShots - pace.aimingSeconds) * kFramesPerSecond);
      frame += pace.betweenShots * kFramesPerSecond;
    }
    return Outcome::Undecided;
  }

  /// One body shot at the first enemy whose body is in plain view, else a shot at the first head
  /// that shows; it misses on cover when nothing shows. The shot gives him away, as the gun's own
  /// does.
  void HitOne() {
    const auto physics = Root().TryFindServiceDebug<PhysicsController>();
    std::optional<ShotArgs> shot = ShotAt(*physics, -0.45f);
    if (!shot || !OnAMob(*shot)) shot = ShotAt(*physics, 0);
    if (shot) physics->HandleHeroShot(*shot);
    GiveHimselfAway();
  }

  /// A shot that misses, or the sound of one that hits: the enemies know where he is.
  void GiveHimselfAway() {
    mobs_->Player()->GetContext()->InvokeEventInParents<PlayerDetectedByEnemies>();
    mobs_->DetectPlayer();
  }

  /// A shot at `below` metres under the head of the first enemy in plain view there, or else at
  /// the first enemy's cover; none when no enemy is in sight.
  std::optional<ShotArgs> ShotAt(PhysicsController& physics, float below) {
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    std::optional<ShotArgs> first;
    for (const auto& mob : mobs_->EnemyMobs()) {
      if (mob->IsDead() || !mob->Instance() || !mob->Head) continue;
      const engine::Vec3 point = mob->Head->Position() + engine::Vec3(0, below, 0);
      ShotArgs shot{.originalRay = {eye, glm::normalize(point - eye)},
                    .sourceMob = Ref<MobController>(mobs_->Player())};
      if (!physics.Raycast(shot) || !shot.raycastHits.front().collider) continue;
      if (shot.raycastHits.front().collider->Object().Tag() == "Player") continue;
      if (OnAMob(shot)) return shot;
      if (!first) first = shot;
    }
    return first;
  }

  static bool OnAMob(const ShotArgs& shot) {
    return shot.raycastHits.front().collider->Object().Tag() == "Mob";
  }

  float HealthLeft() { return mobs_->Player()->Health()->FromInitialProgress(); }

  /// The damage of the hardest-hitting enemy of the level playing, before it is rounded. Critters,
  /// which carry the default damage but never shoot, do not count.
  float HardestHit() {
    float hardest = 0;
    for (const auto& mob : mobs_->EnemyMobs()) {
      const RowRef<MobTypesEntry> type = mob->MobType();
      if (type && type->Optional) continue;
      if (const auto damage = mob->GetStat(GameStats::Damage))
        hardest = std::max(hardest, damage->Value());
    }
    return hardest;
  }

  /// The health of the player's mob in the level playing, before any hit.
  float FreshHealth() { return mobs_->Player()->Health()->InitialValue(); }

  /// Plays the level as the newcomer at `pace`, and expects him to win it at no more than `cost`
  /// of his health, hit by nobody for more than 4% of a new hero's.
  void ExpectWonAtCost(Pace pace, float cost, const char* wave) {
    const float before = HealthLeft();
    EXPECT_LE(std::round(HardestHit()), 0.04f * FreshHealth()) << wave;
    ASSERT_EQ(Newcomer(pace), Outcome::Won) << wave;
    EXPECT_LT(before - HealthLeft(), cost) << wave;
  }

  Ref<MobsManager> mobs_;
};

TEST_F(DifficultyCurve, ANewcomerWinsTheFirstWave) {
  PlayLevelAfter(0);
  EXPECT_EQ(Newcomer(), Outcome::Won);
  EXPECT_GT(HealthLeft(), 0.25f) << "and with room to spare";
}

// The first stage climbs in steps: the newcomer wins its third wave and then, with the health that
// he carries out of it, the boss's wave.
TEST_F(DifficultyCurve, ANewcomerClimbsTheFirstStageToItsBoss) {
  PlayLevelAfter(2);
  ASSERT_EQ(Newcomer(), Outcome::Won);
  const float carried = HealthLeft();
  EXPECT_GT(carried, 0.7f) << "the third wave is a step, not a wall";
  RelaunchGame();
  PlayNextLevel();
  ASSERT_NEAR(HealthLeft(), carried, 0.01f) << "the boss's wave starts with the health carried";
  EXPECT_EQ(Newcomer(), Outcome::Won);
  EXPECT_GT(HealthLeft(), 0) << "the boss is beaten with health carried from the wave before";
}

/// He takes his time: a boss wave, whose boss takes a blocked hit and four more, lasts him over
/// two minutes.
constexpr Pace kCareful{
    .aimingSeconds = 4, .betweenShots = 5, .shotsPerHit = 3, .longestWave = 300};

// A careful newcomer, who holds the scope open for long and hits with one shot in three, carries
// half his health or more out of the second and third waves into the boss's, and beats the boss
// before he gets away.
TEST_F(DifficultyCurve, ACarefulNewcomerClimbsTheFirstStageAndBeatsItsBoss) {
  PlayLevelAfter(1);
  for (int wave = 2; wave <= 3; ++wave) {
    ASSERT_EQ(Newcomer(kCareful), Outcome::Won) << "wave " << wave;
    PlayOnAfterTheWin();
  }
  EXPECT_GE(HealthLeft(), 0.5f);
  EXPECT_EQ(Newcomer(kCareful), Outcome::Won);
}

/// As slow as the players who tried the game: he holds the scope open for long, fires once in 13 s,
/// hits with one shot in three, and takes minutes over a wave of six.
constexpr Pace kSlow{.aimingSeconds = 10, .betweenShots = 13, .shotsPerHit = 3, .longestWave = 600};

// A slow newcomer plays the first stage through from its first wave and carries enough health out
// of its third to beat its boss, for whom he hurries as the careful one plays: at his own pace the
// boss would get away.
TEST_F(DifficultyCurve, ASlowNewcomerCarriesEnoughHealthToBeatTheFirstBossIfHeHurries) {
  PlayLevelAfter(0);
  for (int wave = 1; wave <= 3; ++wave) {
    ASSERT_EQ(Newcomer(kSlow), Outcome::Won) << "wave " << wave;
    PlayOnAfterTheWin();
  }
  EXPECT_GE(HealthLeft(), 0.35f);
  EXPECT_EQ(Newcomer(kCareful), Outcome::Won);
}

// A won wave's enemies saw the player, and the next wave's know where he is, but only from its
// play on: the boss's stay runs from there, however long the screens before it took, to the
// warning, which the scope shows too.
TEST_F(DifficultyCurve, TheBossStaysFromTheStartOfPlayInAWaveAfterAWonOne) {
  constexpr int kStay = 95;
  constexpr int kScreens = 20;
  PlayLevelAfter(2);
  ASSERT_EQ(Newcomer(), Outcome::Won);
  ASSERT_TRUE(PlayUntil([] {
    if (engine::Control* claim = ResultClaim()) engine::testing::Tap(*claim);
    return engine::FindComponent<UIWaveCompleteHierarchy>() == nullptr;
  }));
  // The player takes his time over the screens before the wave.
  const int64_t left = engine::time::FrameCount();
  int64_t playAt = -1;
  ASSERT_TRUE(PlayUntil(
      [&] {
        const int64_t frame = engine::time::FrameCount();
        if (frame - left > kScreens * kFramesPerSecond) PassTheScreensBefore();
        if (playAt < 0 && Playing()) playAt = frame;
        mobs_ = Root().TryFindServiceDebug<MobsManager>();
        return mobs_ && Playing() && BossLeaving();
      },
      (kScreens + kStay + 10) * kFramesPerSecond))
      << "the enemies knew where the player was from the wave's start";
  EXPECT_NEAR(static_cast<double>(engine::time::FrameCount() - playAt) / kFramesPerSecond, kStay,
              0.5)
      << "the boss's stay ran from the wave's play";

  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  const auto point = aim && aim->Button ? engine::TouchPointOf(*aim->Button) : std::nullopt;
  ASSERT_TRUE(point);
  engine::Get<engine::Input>().PressTouch(0, *point);
  Step(kFramesPerSecond);
  const auto scope = engine::FindComponent<UIAimHierarchy>();
  ASSERT_TRUE(scope && scope->bossLeaving);
  EXPECT_TRUE(scope->bossLeaving->ActiveInHierarchy()) << "the warning is seen through the scope";
  EXPECT_TRUE(scope->bossLeaving->GetComponentInChildren<engine::Text>()->GetText().starts_with(
      "Getting away!\n"))
      << "the scope counts his seconds down as the panel does";
  const std::vector<engine::Rect>& clear = engine::Get<engine::Ui>().OverScreenKeepClear();
  EXPECT_NE(std::ranges::find(clear, engine::RectTransform::Of(*scope->bossLeaving).WorldRect()),
            clear.end())
      << "the hit numbers make way for it";
  SaveShot("boss-leaving-scope");
}

// The second stage's boss wave opens with a weapon to try, before its countdown. While the player
// reads it, or watches its ad, nothing runs: the boss's stay runs from when the wave starts.
TEST_F(DifficultyCurve, TheBossStaysFromTheStartOfAWaveThatAWindowOpensBefore) {
  constexpr int kStay = 95;
  constexpr int kReading = 20;
  PlayLevelAfter(6);
  const Ref<GameStateManager> states = Permanent()->GetSharedObject<GameStateManager>();
  // The enemies of the won wave before it saw him.
  engine::Get<engine::GlobalVariables>().Set(GameStateVariables::PlayerDetected, true);
  states->SetEnd(EndScreenType::WinCampaign);
  states->SetProgress(LevelProgress::EndScreen);
  const auto trial = [] {
    const auto view = engine::FindComponent<UITryWeaponHierarchy>();
    return view && view->declineButton && view->declineButton->mainButton &&
                   engine::TouchPointOf(*view->declineButton->mainButton)
               ? view->declineButton->mainButton.Get()
               : nullptr;
  };
  ASSERT_TRUE(PlayUntil(
      [&] {
        if (engine::Control* claim = ResultClaim()) engine::testing::Tap(*claim);
        return trial() != nullptr;
      },
      60 * kFramesPerSecond))
      << "the boss wave offers a weapon to try";
  Step(kReading * kFramesPerSecond);
  mobs_ = Root().TryFindServiceDebug<MobsManager>();
  ASSERT_FALSE(BossLeaving());
  engine::testing::Tap(*trial());
  ASSERT_TRUE(StepUntil([&] { return Playing(); }, 10 * kFramesPerSecond)) << "after the count";
  const int64_t closed = engine::time::FrameCount();
  ASSERT_TRUE(StepUntil([&] { return BossLeaving(); }, (kStay + 10) * kFramesPerSecond));
  EXPECT_NEAR(static_cast<double>(engine::time::FrameCount() - closed) / kFramesPerSecond, kStay, 1)
      << "the boss's stay ran from the wave's start";
}

// The boss's wave stays a fight: one who stands scoped in the open, firing nothing after his first
// shot, loses it.
TEST_F(DifficultyCurve, ANewcomerWhoStandsScopedInTheOpenLosesTheFirstBossWave) {
  PlayLevelAfter(3);
  Step(kLookAround * kFramesPerSecond);
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button);
  const auto point = engine::TouchPointOf(*aim->Button);
  ASSERT_TRUE(point);
  engine::Get<engine::Input>().PressTouch(0, *point);
  GiveHimselfAway();
  EXPECT_TRUE(StepUntil([] { return engine::FindComponent<UIMarloLevelFailedHierarchy>(); },
                        kLongestWave * kFramesPerSecond));
}

// The boss's wave is a fair fight for a newcomer who comes to it hurt from the waves before: an
// eager one with 40% of his health, a careful one with half of it.
TEST_F(DifficultyCurve, ANewcomerWithFortyPercentHealthBeatsTheFirstBoss) {
  PlayTheFirstBossWith(0.4f);
  EXPECT_EQ(Newcomer(), Outcome::Won);
}

TEST_F(DifficultyCurve, ACarefulNewcomerWithHalfHisHealthBeatsTheFirstBoss) {
  PlayTheFirstBossWith(0.5f);
  EXPECT_EQ(Newcomer(kCareful), Outcome::Won);
}

// The second stage is a step up from the first, not a wall: each of the three waves before its boss
// costs the newcomer a few times what the first stage's third did (2% there; 2%, 5% and 4% here,
// where at 1.2 of the enemies' damage and 1.15 of their health the pistols' wave cost 19% and the
// next 9%), and he comes to the boss with most of his health (89%; 67% before).
TEST_F(DifficultyCurve, ANewcomerClimbsTheSecondStageToItsBoss) {
  PlayLevelAfter(4);
  for (const char* wave : {"2-1", "2-2", "2-3"}) {
    ASSERT_NO_FATAL_FAILURE(ExpectWonAtCost({}, 0.08f, wave));
    PlayOnAfterTheWin();
  }
  EXPECT_GE(HealthLeft(), 0.6f) << "into the boss's wave";
}

// A careful newcomer climbs the second stage to its boss too, though each wave costs him up to a
// third of his health (13%, 27% and 24%; the first stage's third cost him 13%; the pistols' creek
// costs him most since its barrel chain takes three of its five bandits, not all five, and the
// pistols hit for 16, where at 12 a gunner took three hits and the creek cost him 32%), and he
// comes to the boss with over a third of it (36%; at 1.2 of the enemies' damage the pistols' wave
// beat him).
TEST_F(DifficultyCurve, ACarefulNewcomerClimbsTheSecondStageToItsBoss) {
  PlayLevelAfter(4);
  for (const char* wave : {"2-1", "2-2", "2-3"}) {
    ASSERT_NO_FATAL_FAILURE(ExpectWonAtCost(kCareful, 0.35f, wave));
    PlayOnAfterTheWin();
  }
  EXPECT_GE(HealthLeft(), 0.3f) << "into the boss's wave";
}

// The third stage is a step up again, not a wall: a newcomer who has grown his hero once wins
// each of its three waves before the boss at a tenth to a fifth of his health (11%, 16%, 23%) and
// comes to the boss with half of it (49%). The first two are played with pistols, which no hero's
// level changes (at 12 a shot they cost him 18% and 19%, and he came to the boss with 40%). At 1.2
// of the enemies' damage (a gunner hit for 4) and 1.0 of their health, with two patrollers in the
// second, those waves cost him 22%, 36% and 33%, and the boss's wave began with 8%.
TEST_F(DifficultyCurve, ANewcomerWhoGrewHisHeroClimbsTheThirdStageToItsBoss) {
  PlayLevelAfter(kLevelsBeforeChapterThree);
  ASSERT_NO_FATAL_FAILURE(GrowTheHeroOnce());
  for (const char* wave : {"3-1", "3-2", "3-3"}) {
    ASSERT_NO_FATAL_FAILURE(ExpectWonAtCost({}, 0.3f, wave));
    PlayOnAfterTheWin();
  }
  EXPECT_GE(HealthLeft(), 0.3f) << "into the boss's wave";
}

/// A level whose barrels one shot sets off, all of them: the levels complete before it, its
/// bandits, and the most of them that the blast may take once they have taken cover.
struct BarrelChain {
  const char* level;
  int32_t completed;
  int bandits;
  int most;
};

void PrintTo(const BarrelChain& level, std::ostream* out) { *out << level.level; }

class DifficultyCurveBarrels : public DifficultyCurve,
                               public ::testing::WithParamInterface<BarrelChain> {};

// Once a wave's bandits have taken cover, a shot at its barrels takes one or a few of them, not the
// whole wave: at least two are left for aimed shots. In the barn yard (1-2) the pair in front of
// the west wall takes one or both of those who come to it, where a chain of four in front of both
// walls, blowing 3.5 m wide, took all four and won the wave with one shot. In the creek (2-2), two
// crouch behind each wall and one in the middle, and the chain takes those behind the west wall and
// the one in the middle; in front of both walls, it took all five.
TEST_P(DifficultyCurveBarrels, AShotAtTheBarrelsLeavesBanditsForAimedShots) {
  const BarrelChain& level = GetParam();
  PlayLevelAfter(level.completed);
  GiveHimselfAway();
  Step(10 * kFramesPerSecond);
  const auto bandits = [this](bool dead) {
    int count = 0;
    for (const auto& mob : mobs_->EnemyMobs()) {
      const RowRef<MobTypesEntry> type = mob->MobType();
      if (!(type && type->Optional) && mob->IsDead() == dead) ++count;
    }
    return count;
  };
  ASSERT_EQ(bandits(false), level.bandits) << "all in";
  // Any of its barrels sets the others off.
  const std::vector<Exploder*> barrels = engine::FindComponents<Exploder>();
  ASSERT_FALSE(barrels.empty());
  const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
  const engine::Vec3 at = barrels.front()->Object().Position() + engine::Vec3(0, 0.55f, 0);
  ShotArgs shot{.originalRay = {eye, glm::normalize(at - eye)},
                .sourceMob = Ref<MobController>(mobs_->Player())};
  const auto physics = Root().TryFindServiceDebug<PhysicsController>();
  ASSERT_TRUE(physics->Raycast(shot));
  physics->HandleHeroShot(shot);
  Step(2 * kFramesPerSecond);
  SaveShot(std::string("barrels-") + level.level);
  EXPECT_TRUE(std::ranges::none_of(barrels, [](Exploder* barrel) {
    return barrel->Object().ActiveInHierarchy();
  })) << "the chain went up";
  EXPECT_GE(bandits(true), 1) << "a barrel is worth its shot";
  EXPECT_LE(bandits(true), level.most);
  EXPECT_GE(bandits(false), 2) << "the wave takes aimed shots";
  EXPECT_FALSE(engine::FindComponent<UIWaveCompleteHierarchy>());
}

INSTANTIATE_TEST_SUITE_P(Levels, DifficultyCurveBarrels,
                         ::testing::Values(BarrelChain{"1-2", 1, 4, 2},
                                           BarrelChain{"2-2", 5, 5, 3}),
                         [](const auto& info) {
                           std::string name = info.param.level;
                           std::ranges::replace(name, '-', '_');
                           return "Level" + name;
                         });

// Contracts take no chapter's scale. One taken in the third chapter hits harder than the second
// stage's pistols' wave and as hard as the third chapter's first at most (a gunner's 3 in both),
// and harder than the first stage. (It used to be held to no harder than the second stage, whose
// damage was then 1.2.)
TEST_F(DifficultyCurve, AContractHitsBetweenTheSecondStageAndTheThird) {
  PlayLevelAfter(5);
  const float second = HardestHit();
  ASSERT_GT(second, 0);
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), kLevelsBeforeChapterThree);
  RelaunchGame();
  PlayNextLevel();
  const float third = HardestHit();
  const auto contracts = [this] { return Permanent()->GetSharedObject<ContractLevelsProvider>(); };
  ASSERT_TRUE(PlayUntil([&] { return Playing() && contracts()->Contracts(); }));
  ContractData* contract = contracts()->FindContract(FirstPlainContract());
  ASSERT_TRUE(contract);
  TakeContract(*mobs_->Player()->GetContext(), *contract);
  ASSERT_TRUE(PlayUntil([&] {
    PassTheScreensBefore();
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return Playing() && scene && scene->levelArgs.type == GameStateEnum::Contract;
  }));
  mobs_ = Root().TryFindServiceDebug<MobsManager>();
  EXPECT_GT(HardestHit(), second);
  EXPECT_LE(HardestHit(), third);
  EXPECT_GT(HardestHit(), 1.5f) << "the first stage's one point";
}

}  // namespace
}  // namespace zavudu::testing
