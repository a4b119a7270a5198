#include <glm/geometric.hpp>

#include "animation/components/event_receivers.h"
#include "animation/playback/animator_model.h"
#include "animation/views/mob_view.h"
#include "animation/views/mob_view_controller.h"
#include "assets/tables/graphics_tables.h"
#include "core/context/context.h"
#include "engine/backend/offscreen_display.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/ai/enemy_shooting_controller.h"
#include "gameplay/ai/enemy_target_select.h"
#include "gameplay/ai/fighter.h"
#include "gameplay/ai/fighters_team.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/damage/damage_args.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/enemy_mob_controller.h"
#include "gameplay/mobs/map_point.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/outcome/win_lose_status_tracker.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/shooting/projectile.h"
#include "gameplay/shooting/shooting_events.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/stats/stat_model.h"
#include "shop/offer_window/offer_views.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/failed/ui_marlo_level_failed.h"
#include "ui/battle/hud/ui_enemy_list.h"
#include "ui/battle/weapons/ui_try_weapon.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/views.h"

namespace zavudu::testing {
namespace {

using engine::Vec3;

constexpr int kFramesPerSecond = 60;

/// The real campaign, its enemies run by their own trees on the real navigation meshes: each test
/// plays one level from the start, and gives the player away by a shot of the aim button.
class EnemyAiTest : public GameTest {
 protected:
  EnemyAiTest() { display_.SetDrawing(false); }

  /// With ZAVUDU_SHOTS naming a folder, draws the next frame there as enemies-NAME.png.
  void Shot(const std::string& name) { SaveShot("enemies-" + name); }

  /// Plays the campaign level that follows `levelsComplete` completed ones, named `scene`.
  void PlayLevel(int32_t levelsComplete, std::string_view scene) {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
    if (levelsComplete > 0) {
      CampaignLevelsProvider::SetLevelsComplete(*Permanent(), levelsComplete);
      RelaunchGame();
      ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
    }
    ASSERT_EQ(Scene().SceneEntry()->SceneName, scene);
    ASSERT_TRUE(StepUntil([&] { return Mob(0) && Mob(0)->Instance(); }));
    // A weapon to try may open as the play starts: the player says no to it first.
    ASSERT_TRUE(StepUntil([] {
      DeclineOffers();
      const auto trial = engine::FindComponent<UITryWeaponHierarchy>();
      return !trial || !trial->Object().ActiveInHierarchy();
    }));
  }

  LevelSceneController& Scene() { return *Root().TryFindServiceDebug<LevelSceneController>(); }
  MobsManager& Mobs() { return *Root().TryFindServiceDebug<MobsManager>(); }
  PlayerMobController& Player() { return *Mobs().Player(); }
  Ref<GameStateManager> States() { return Permanent()->GetSharedObject<GameStateManager>(); }
  float Health() { return Player().Health()->Value(); }
  PlayerAimingController& Aiming() { return *Root().TryFindServiceDebug<PlayerAimingController>(); }

  /// The `index`th enemy of the scene's list; null past its end.
  MobController* Mob(size_t index) {
    const auto& mobs = Mobs().EnemyMobs();
    return index < mobs.size() ? mobs[index].get() : nullptr;
  }
  MobController* Mob(std::string_view kind) {
    for (const auto& mob : Mobs().EnemyMobs())
      if (mob->Entry && mob->Entry->AdminTitle == kind) return mob.get();
    return nullptr;
  }
  static Vec3 Where(const MobController& mob) { return mob.Instance()->Position(); }
  static float Moved(const MobController& mob) {
    return glm::distance(Where(mob), mob.SpawnPoint()->Position());
  }

  /// How far the mob stands from the nearest of the scene's cover points.
  float ToNearestCover(const MobController& mob) {
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<MapPoint>& point : Scene().MapPoints)
      if (point && point->PointType == MapPointType::Cover)
        nearest = std::min(nearest, glm::distance(Where(mob), point->Object().Position()));
    return nearest;
  }
  static bool Safe(const MobController& mob) {
    auto* tree = mob.Instance()->GetComponent<engine::BehaviourTree>();
    return tree && tree->GetVariable<bool>("isSafe").Value();
  }

  /// An offer or a weapon trial that opens by itself as a level starts is declined, as a player
  /// would once it shows.
  static void DeclineOffers() {
    const auto offer = engine::FindComponent<UIZavuduOfferMainHierarchy>();
    if (offer && offer->closeButton) TapIfReachable(offer->closeButton->Button);
    const auto trial = engine::FindComponent<UITryWeaponHierarchy>();
    if (!trial || !trial->declineButton) return;
    const auto* fade = trial->Object().GetComponent<engine::CanvasGroup>();
    if (!fade || fade->Alpha() >= 1) TapIfReachable(trial->declineButton->mainButton);
  }
  static void TapIfReachable(const Ref<engine::Button>& button) {
    if (button && engine::TouchPointOf(*button)) engine::testing::Tap(*button);
  }

  /// Puts the finger on the aim button and keeps it there until the scope is fully up.
  void HoldAim() {
    std::optional<engine::Vec2> spot;
    ASSERT_TRUE(StepUntil(
        [&] {
          DeclineOffers();
          const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
          spot = aim && aim->Button ? engine::TouchPointOf(*aim->Button) : std::nullopt;
          return spot.has_value();
        },
        600))
        << (Shot("no-aim"), "the aim button is out of reach");
    engine::Get<engine::Input>().PressTouch(0, *spot);
    ASSERT_TRUE(StepUntil([&] { return Aiming().IsAiming() && Aiming().Progress() >= 1; }, 300))
        << (Shot("not-aimed"), "aiming: ") << Aiming().IsAiming() << ", " << Aiming().Progress();
  }
  /// Lifts the finger, which fires, and waits until the scope is down.
  void ReleaseAim() {
    engine::Get<engine::Input>().ReleaseTouch(0);
    ASSERT_TRUE(StepUntil([&] { return !Aiming().IsAiming(); }, 600));
  }
  /// One aimed shot into the scene, which gives the player away.
  void ShootOnce() {
    HoldAim();
    ReleaseAim();
  }

  /// The player's own hits, through the damage rules, on each mob of the wave as it appears, until
  /// all of them are dead. False when that takes more than `seconds`.
  bool KillWave(int32_t wave, int seconds) {
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      bool done = true;
      for (const auto& mob : Mobs().EnemyMobs()) {
        if (mob->SpawnConfig.wave != wave || mob->IsDead()) continue;
        done = false;
        if (!mob->Instance()) continue;
        RequestMobDamageEvent::args = {
            .targetMob = mob.get(), .sourceMob = &Player(), .sourceStats = Player().StatsHolder};
        mob->GetContext()->InvokeEvent<RequestMobDamageEvent>(false, false);
      }
      if (done) return true;
      Step();
    }
    return false;
  }

  /// The warning under the boss's panel in the HUD's enemy list; null without one.
  engine::SceneObject* BossLeavingWarning() {
    const auto ui = Root().TryFindServiceDebug<UIManager>();
    const auto list = ui ? ui->TryGetElement<UIEnemyListController>() : nullptr;
    if (!list) return nullptr;
    for (const UIEnemyListController::ObjectiveView* view : list->Views())
      if (view->boss && view->hierarchy) return view->hierarchy->leaving.Get();
    return nullptr;
  }

  void ExpectNoReports() {
    for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
  }

  engine::OffscreenDisplay display_{{540, 960}};
};

/// A campaign level: how many levels come before it, and its scene.
struct Level {
  int32_t levelsComplete;
  const char* scene;
};

std::string SceneName(const ::testing::TestParamInfo<Level>& info) { return info.param.scene; }

class EnemyAiLevelTest : public EnemyAiTest, public ::testing::WithParamInterface<Level> {
 protected:
  void PlayIt() { PlayLevel(GetParam().levelsComplete, GetParam().scene); }
  std::string Name(std::string_view what) { return std::string(what) + "-" + GetParam().scene; }
};

TEST_F(EnemyAiTest, EnemiesTakeCoverAndHitOnlyAPlayerWhoAimsAtMostOncePerSafeTime) {
  PlayLevel(0, "meadow_1");
  MobController& farthest = *Mob(2);
  ASSERT_TRUE(StepUntil([&] { return farthest.Instance() != nullptr; }));
  Step(2 * kFramesPerSecond);
  EXPECT_LT(Moved(farthest), 0.1f) << "unseen, the enemies stay where they were placed";

  ShootOnce();
  const float full = Health();
  Step(4 * kFramesPerSecond);
  EXPECT_GT(Moved(farthest), 2.5f) << "seen, the enemy behind runs up to a cover";
  Shot("took-cover");
  EXPECT_TRUE(Safe(farthest)) << "and holds it";
  EXPECT_EQ(Health(), full) << "a player who does not aim is in cover: every shot misses";

  // Aiming, the player is hit, but the team's safe timer lets through one hit a safe time.
  const float safeTime = Scene().SceneEntry()->SafeTime;
  HoldAim();
  int hits = 0;
  int lastHit = -1000;
  for (int frame = 0; frame < 8 * kFramesPerSecond; ++frame) {
    const float before = Health();
    Step();
    if (Health() >= before) continue;
    ++hits;
    EXPECT_GE(frame - lastHit, safeTime * kFramesPerSecond - 1)
        << "a second hit within the safe time";
    lastHit = frame;
  }
  EXPECT_GE(hits, 2);
  EXPECT_LE(hits, 8 / safeTime + 1);
  ReleaseAim();
  ExpectNoReports();
}

// An enemy's bullet takes its target as it leaves the barrel: one fired at a player who aims still
// hits him when it arrives, though he has lowered the scope meanwhile, as the lifted finger's own
// shot holds the scope up for a moment first. Once those have landed, a lowered scope takes no
// hit, however long the enemies fire.
TEST_F(EnemyAiTest, ABulletFiredAtAnAimingPlayerLandsAfterTheScopeDropsAndNoneFiredLaterDoes) {
  engine::Engine::Current().SetScreen({360, 640});
  PlayLevel(0, "meadow_1");
  auto& gunner = static_cast<EnemyMobController&>(*Mob(2));
  ASSERT_TRUE(StepUntil([&] { return gunner.Instance() != nullptr; }));
  Root().TryFindServiceDebug<EnemyTargetSelectArtificialGeneralIntelligence>()->AssignEnemy(gunner);
  ASSERT_TRUE(gunner.fighter->Enemy);
  Player().fighter->team->safeDuration = 0;
  EnemyShootingController& fire = *gunner.GetContext()->GetSharedObject<EnemyShootingController>();
  HoldAim();
  const float full = Health();
  fire.Shoot(gunner, true);
  const Projectile& shot = *fire.Flying().back();
  const float flight = glm::distance(shot.from, shot.to) / shot.speed;
  engine::Get<engine::Input>().ReleaseTouch(0);
  int frame = 0;
  for (; Aiming().IsAiming() && frame < kFramesPerSecond; ++frame) Step();
  EXPECT_GT(frame, kFramesPerSecond / 4) << "the lift's shot holds the scope up";
  ASSERT_FALSE(Aiming().IsAiming());
  EXPECT_EQ(Health(), full) << "the bullet is still in flight as the scope drops";
  int landed = 0;
  for (; Health() == full && landed < 3 * kFramesPerSecond; ++landed) Step();
  EXPECT_LT(Health(), full) << "the bullet fired at the aiming player hits him all the same";
  Shot("hit-after-the-scope-drops");
  EXPECT_LE(frame + landed, flight * kFramesPerSecond + 2);

  // The bullets that the lift gave away, fired while the scope was up, land too.
  ASSERT_TRUE(StepUntil([&] { return fire.FlyingProjectiles() == 0; }, 3 * kFramesPerSecond));
  const float hit = Health();
  int shots = 0;
  auto counter = Root().events.Subscribe<EnemyShotEvent>(this, [&] { ++shots; });
  for (int each = 0; each < 3; ++each) fire.Shoot(gunner, true);
  Step(6 * kFramesPerSecond);
  EXPECT_GE(shots, 3);
  EXPECT_EQ(Health(), hit) << "with the scope down every shot misses";
  Shot("missed-under-cover");
  counter.Dispose();
  ExpectNoReports();
}

// Aimed at a player out of cover, an enemy's bullet ends on the scenery in its way, and flies on
// past him where nothing is.
TEST_F(EnemyAiTest, EnemyBulletsEndOnTheSceneryBetweenThemAndThePlayer) {
  PlayLevel(0, "meadow_1");
  auto& gunner = static_cast<EnemyMobController&>(*Mob(2));
  Root().TryFindServiceDebug<EnemyTargetSelectArtificialGeneralIntelligence>()->AssignEnemy(gunner);
  ASSERT_TRUE(gunner.fighter->Enemy);
  // Without a safe time every shot is aimed at him.
  Player().fighter->team->safeDuration = 0;
  HoldAim();
  EnemyShootingController& fire = *gunner.GetContext()->GetSharedObject<EnemyShootingController>();
  struct Flight {
    bool wasHit;
    Vec3 to;
    std::string surface;  // the path of the collider struck
  };
  const auto shootFrom = [&](Vec3 where) {
    gunner.Instance()->SetPosition(where);
    fire.Shoot(gunner, true);
    const Projectile& shot = *fire.Flying().back();
    const auto& collider = shot.raycastHit.collider;
    return Flight{shot.wasHit, shot.to, collider ? collider->Object().Path() : ""};
  };

  const Flight open = shootFrom(gunner.SpawnPoint()->Position());
  EXPECT_FALSE(open.wasHit) << open.surface;
  EXPECT_LT(open.to.z, Player().Instance()->Position().z) << "on past the player";
  // Behind the house on the left of the yard.
  const Flight hidden = shootFrom({-4.8f, 0, 22});
  EXPECT_TRUE(hidden.wasHit);
  EXPECT_EQ(hidden.surface.rfind("World/House/", 0), 0u) << hidden.surface;
  EXPECT_NEAR(hidden.to.z, 18, 2.5f);
  ReleaseAim();
  ExpectNoReports();
}

TEST_F(EnemyAiTest, RunnersDashToCoverAndShieldBearersHoldTheirs) {
  PlayLevel(3, "meadow_4");
  ShootOnce();
  // The runner comes six seconds in.
  Step(12 * kFramesPerSecond);
  int runners = 0;
  int shields = 0;
  for (const auto& mob : Mobs().EnemyMobs()) {
    const std::string& kind = mob->Entry->AdminTitle;
    if (kind != "runner" && kind != "shield") continue;
    ASSERT_TRUE(mob->Instance()) << kind;
    EXPECT_LT(ToNearestCover(*mob), 0.8f) << kind << " in cover";
    EXPECT_TRUE(Safe(*mob)) << kind;
    if (kind == "runner") {
      ++runners;
      EXPECT_GT(Moved(*mob), 3.0f) << "a runner dashes from where it appears";
    } else {
      ++shields;
      EXPECT_LT(Moved(*mob), 0.8f) << "a shield bearer starts at its cover";
    }
  }
  EXPECT_EQ(runners, 1);
  EXPECT_EQ(shields, 1);
  Shot("runners-in-cover");
  ExpectNoReports();
}

// The runner comes bareheaded and takes one hat of its items set when it spawns, on its own model.
TEST_F(EnemyAiTest, EachRunnerWearsAHatOfItsItemsSet) {
  PlayLevel(3, "meadow_4");
  ShootOnce();
  Step(12 * kFramesPerSecond);
  const std::vector<std::string> hats{"hat_cap", "hat_helmet", "hat_beret"};
  int runners = 0;
  for (const auto& mob : Mobs().EnemyMobs()) {
    if (mob->Entry->AdminTitle != "runner") continue;
    ++runners;
    ASSERT_TRUE(mob->Instance());
    ASSERT_TRUE(mob->MobData.generatedItems);
    ASSERT_EQ(mob->MobData.generatedItems->size(), 1u) << "the rig is its own";
    const RowRef<ItemEntry> hat = mob->MobData.generatedItems->front();
    ASSERT_TRUE(hat && hat->ModelId);
    const auto name = std::ranges::find_if(hats, [&](const std::string& each) {
      return hat->ModelId->Bundle.starts_with(each + "_");
    });
    ASSERT_NE(name, hats.end()) << hat->ModelId->Bundle;
    const std::string& bundle = *name;
    int worn = 0;
    for (engine::Renderer* renderer : engine::FindComponents<engine::Renderer>()) {
      const engine::SceneObject* model = renderer->Object().Parent();
      if (!model || model->Name() != bundle) continue;
      for (const engine::SceneObject* each = model; each; each = each->Parent())
        worn += each == mob->Instance();
    }
    EXPECT_GT(worn, 0) << bundle << " on the runner's model";
  }
  EXPECT_EQ(runners, 1);
  Shot("runner-hats");
  ExpectNoReports();
}

// Each human rig hears its clips' events: a patroller on its beat puts its feet down twice in each
// cycle of its walk or run, while a guard who stands at his cover until the player shows makes no
// step.
TEST_F(EnemyAiTest, AWalkingEnemysRigHearsItsStepsAndAStandingOneNone) {
  PlayLevel(3, "meadow_4");
  struct Listener {
    MobController* mob;
    std::shared_ptr<int> steps = std::make_shared<int>(0);
    Subscription subscription;
  };
  std::vector<Listener> listeners;
  for (const char* kind : {"patroller", "shield"}) {
    MobController* mob = Mob(kind);
    ASSERT_TRUE(mob && mob->Instance()) << kind;
    auto* receiver = mob->Instance()->GetComponent<AnimatorEventsReciever>();
    ASSERT_TRUE(receiver) << kind << "'s rig has no receiver";
    Listener listener{mob};
    listener.subscription =
        receiver->Step.Subscribe(Event<>::Handler::Unowned([steps = listener.steps] { ++*steps; }));
    listeners.push_back(std::move(listener));
  }
  Step(6 * kFramesPerSecond);
  const Listener& patroller = listeners[0];
  const Listener& guard = listeners[1];
  EXPECT_GT(Moved(*patroller.mob), 1.0f);
  EXPECT_GE(*patroller.steps, 8) << "two a cycle of its walk or run";
  EXPECT_LT(Moved(*guard.mob), 0.1f);
  EXPECT_EQ(*guard.steps, 0);
  for (Listener& listener : listeners) listener.subscription.Dispose();
  ExpectNoReports();
}

using BossTest = EnemyAiLevelTest;

// The boss's panel warns twenty-five seconds before he sets off for the exit, while the level goes
// on, and counts those seconds down, so that the player knows how long he has. Past the exit the
// boss leaves the navigation mesh: its tree slides it on in a straight line to its getaway point,
// running and facing the point, with its agent off.
TEST_P(BossTest, ABossThatReachesTheExitLosesTheLevelAndRunsOffPastTheMesh) {
  PlayIt();
  MobController& boss = *Mob("warlord");
  ASSERT_TRUE(boss.Boss());
  ShootOnce();
  ASSERT_TRUE(BossLeavingWarning()) << "the boss has a panel with a warning";
  const auto warned = [&] { return BossLeavingWarning()->ActiveInHierarchy(); };
  EXPECT_FALSE(warned()) << "not while the boss fights where he stands";
  ASSERT_TRUE(StepUntil([&] { return warned() || States()->GetProgress() != LevelProgress::Play; },
                        110 * kFramesPerSecond));
  EXPECT_TRUE(warned()) << "the warning came before the exit";
  Shot(Name("boss-leaving"));
  const auto warning = [&] {
    return BossLeavingWarning()->GetComponentInChildren<engine::Text>()->GetText();
  };
  EXPECT_EQ(warning(), "Getting away!\n25 s left");
  const int64_t warnedAt = engine::time::FrameCount();
  Step(10 * kFramesPerSecond);
  EXPECT_EQ(warning(), "Getting away!\n15 s left");
  ASSERT_TRUE(StepUntil([&] { return warning() == "Getting away!"; }, 16 * kFramesPerSecond));
  EXPECT_NEAR(static_cast<double>(engine::time::FrameCount() - warnedAt) / kFramesPerSecond, 25,
              0.1)
      << "the count ends as he sets off";
  ASSERT_TRUE(StepUntil([&] { return States()->GetEnd() == EndScreenType::BossExit; },
                        60 * kFramesPerSecond));
  EXPECT_GE(engine::time::FrameCount() - warnedAt, 25 * kFramesPerSecond)
      << "the warning leaves the player the time to hurry, and shows all the way to the exit";
  EXPECT_EQ(States()->GetProgress(), LevelProgress::EndScreen);
  EXPECT_GT(Moved(boss), 8.0f) << "down from its tower and away";
  EXPECT_FALSE(boss.IsDead());

  const Vec3 getaway(0, 0, 33.5f);
  auto* agent = boss.Instance()->GetComponent<engine::NavMeshAgent>();
  ASSERT_TRUE(agent);
  ASSERT_TRUE(StepUntil([&] { return !agent->Enabled(); }, 2 * kFramesPerSecond))
      << "the slide starts once the patrol has ended at the exit";
  const Vec3 start = Where(boss);
  const Vec3 facing = boss.Instance()->Rotation() * Vec3(0, 0, 1);
  EXPECT_GT(glm::dot(facing, glm::normalize(getaway - start)), 0.99f) << "it looks at the point";
  MobView& view = *boss.ViewController->View();
  EXPECT_GT(view.animatorModel->WalkSpeed(), 0) << "and runs";
  Step(10);
  Shot(Name("boss-escaped"));
  ASSERT_TRUE(
      StepUntil([&] { return view.animatorModel->WalkSpeed() == 0; }, 20 * kFramesPerSecond))
      << "it stands once it has arrived";
  EXPECT_LT(glm::distance(Where(boss), getaway), 0.001f)
      << "at " << Where(boss).x << ", " << Where(boss).z;
  EXPECT_GT(glm::distance(start, getaway), 2.0f);
  EXPECT_GT(glm::dot(boss.Instance()->Rotation() * Vec3(0, 0, 1), glm::normalize(getaway - start)),
            0.99f);
  EXPECT_FALSE(agent->Enabled()) << "off its mesh for good";
  ExpectNoReports();
}

INSTANTIATE_TEST_SUITE_P(Levels, BossTest,
                         ::testing::Values(Level{3, "meadow_4"}, Level{7, "canyon_4"},
                                           Level{11, "summit_4"}),
                         SceneName);

// A boss shot dead on his watchtower drops his gun: it leaves his hand and falls onto the deck,
// where it lies beside him, rather than staying in the air where he held it.
TEST_F(EnemyAiTest, ABossShotDeadOnHisTowerDropsHisGunOntoTheDeck) {
  PlayLevel(3, "meadow_4");
  MobController& boss = *Mob("warlord");
  ASSERT_TRUE(boss.RightWeapon) << "the boss holds a gun";
  engine::SceneObject& gun = *boss.RightWeapon;
  const float held = gun.Position().y;
  boss.Health()->SetValue(1);
  // Head shots from the player's eye; the crown takes the first.
  auto physics = Root().TryFindServiceDebug<PhysicsController>();
  for (int shot = 0; shot < 4 && !boss.IsDead(); ++shot) {
    const Vec3 from = Scene().MainCamera->Object().Position();
    ShotArgs args{.originalRay = {from, glm::normalize(boss.HeadShotTarget->Position() - from)},
                  .sourceMob = &Player()};
    ASSERT_TRUE(physics->Raycast(args));
    physics->HandleHeroShot(args);
    Step(5);
  }
  ASSERT_TRUE(boss.IsDead());
  EXPECT_FALSE(boss.RightWeapon) << "out of his hand";
  Step(3 * kFramesPerSecond);
  Shot("boss-gun-dropped");
  // The tower's deck is 3.1 m up and a quarter of a metre thick.
  EXPECT_LT(gun.Position().y, held - 1) << "it fell from " << held;
  EXPECT_NEAR(gun.Position().y, 3.3f, 0.2f) << "and lies on the deck";
  ExpectNoReports();
}

using PatrolTest = EnemyAiLevelTest;

TEST_P(PatrolTest, EachPatrollerWalksItsBeatUntilItSeesThePlayerThenTakesCover) {
  PlayIt();
  std::vector<MobController*> patrollers;
  for (const auto& mob : Mobs().EnemyMobs())
    if (mob->Entry->AdminTitle == "patroller") patrollers.push_back(mob.get());
  ASSERT_FALSE(patrollers.empty());
  struct Beat {
    float west, east, last;
    bool eastward = true;
    int turns = 0;
  };
  std::vector<Beat> beats;
  for (MobController* mob : patrollers)
    beats.push_back({Where(*mob).x, Where(*mob).x, Where(*mob).x});
  for (int frame = 0; frame < 12 * kFramesPerSecond; ++frame) {
    Step();
    for (size_t i = 0; i < patrollers.size(); ++i) {
      Beat& beat = beats[i];
      const float x = Where(*patrollers[i]).x;
      beat.west = std::min(beat.west, x);
      beat.east = std::max(beat.east, x);
      if (std::abs(x - beat.last) < 0.05f) continue;
      if ((x > beat.last) != beat.eastward) ++beat.turns;
      beat.eastward = x > beat.last;
      beat.last = x;
    }
  }
  for (const Beat& beat : beats) {
    EXPECT_GT(beat.east - beat.west, 2.0f) << "along its beat";
    EXPECT_GE(beat.turns, 2) << "to and fro";
  }
  Shot(Name("patrol"));

  // The shot may set off a barrel; they live through its blast.
  for (MobController* mob : patrollers) mob->Health()->SetInitialValue(1e6f);
  ShootOnce();
  Step(5 * kFramesPerSecond);
  for (MobController* mob : patrollers)
    EXPECT_LT(ToNearestCover(*mob), 0.8f) << "behind a cover once it has seen the player";
  ExpectNoReports();
}

INSTANTIATE_TEST_SUITE_P(Levels, PatrolTest,
                         ::testing::Values(Level{1, "meadow_2"}, Level{3, "meadow_4"},
                                           Level{5, "canyon_2"}, Level{7, "canyon_4"},
                                           Level{9, "summit_2"}, Level{11, "summit_4"}),
                         SceneName);

TEST_F(EnemyAiTest, ThePlayerCanDieAndContinuingRestoresHisHealth) {
  PlayLevel(0, "meadow_1");
  ShootOnce();
  Player().Health()->SetValue(Player().Health()->InitialValue() * 0.03f);
  HoldAim();
  ASSERT_TRUE(StepUntil([&] { return Player().IsDead(); }, 30 * kFramesPerSecond));
  engine::Get<engine::Input>().ReleaseTouch(0);
  ASSERT_TRUE(StepUntil([&] { return States()->GetEnd() == EndScreenType::Die; }, 300));

  UIMarloLevelFailedHierarchy* failed = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    failed = engine::FindComponent<UIMarloLevelFailedHierarchy>();
    return failed && failed->restoreButton && failed->restoreButton->Button &&
           engine::TouchPointOf(*failed->restoreButton->Button);
  }));
  engine::testing::Tap(*failed->restoreButton->Button);
  ASSERT_TRUE(StepUntil([&] { return States()->GetProgress() == LevelProgress::Play; }));
  EXPECT_FALSE(Player().IsDead());
  EXPECT_EQ(Health(), Player().Health()->InitialValue());
  ExpectNoReports();
}

TEST_F(EnemyAiTest, ClearingAWaveWalksThePlayerToTheNextStandAndBringsTheNextWave) {
  PlayLevel(6, "canyon_3");
  const Vec3 start = Player().Instance()->Position();
  ShootOnce();
  ASSERT_TRUE(KillWave(0, 12));
  Step();
  ASSERT_TRUE(StepUntil([&] { return States()->GetEnd() == EndScreenType::RunToPoint; }));
  Step(kFramesPerSecond / 2);
  Shot("running");
  ASSERT_TRUE(StepUntil([&] { return States()->GetEnd() != EndScreenType::RunToPoint; },
                        20 * kFramesPerSecond));
  const Vec3 stand(0, 0, 3);
  EXPECT_GT(glm::distance(Player().Instance()->Position(), start), 10.0f);
  EXPECT_LT(glm::distance(Player().Instance()->Position(), stand), 0.5f) << "at the walls' stand";
  EXPECT_EQ(States()->GetProgress(), LevelProgress::Play);
  Step(kFramesPerSecond);
  Shot("next-stand");
  for (const auto& mob : Mobs().EnemyMobs()) {
    if (mob->SpawnConfig.wave != 1) continue;
    EXPECT_TRUE(mob->Instance()) << "the next wave comes";
  }
  ExpectNoReports();
}

}  // namespace
}  // namespace zavudu::testing
