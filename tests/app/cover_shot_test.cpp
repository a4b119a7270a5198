#include <algorithm>
#include <cstdlib>
#include <functional>
#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "engine/backend/offscreen_display.h"
#include "engine/effects/particle_system.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "gameplay/ai/fighter.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/interactive_object.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/stats/stat_model.h"
#include "support/app/game_test.h"
#include "tables/economy/item_tables.h"
#include "ui/framework/screen_views.h"

// The real game: a shot that something other than a mob stops leaves a mark where it struck, seen
// through the scope and still after the scope has come down. In the first level, a crate or the
// ground in front of an enemy, or the far ground 40 to 80 m off; in the pistols' wave of the second
// chapter, the wall before an enemy, or the house behind a far enemy whom the shot passes by; in
// the first chapter's third
// level, what stands behind two barrels, through the gap between them; in its boss level, the rail
// of the tower behind the boss. In the desert, the road a few metres before its first level's
// barrel, where a shot just under the barrel ends, and the ground before an enemy in the desert's
// and the summit's levels, each of their own sand or snow. With ZAVUDU_SHOTS naming a folder, the
// pictures are kept there.

namespace zavudu::testing {
namespace {

/// A shot that something other than a mob stops: where the sight aims and where the shot ends.
struct BlockedShot {
  engine::Vec3 aim;
  engine::Vec3 hit;
};

/// The effects that play within `reach` metres of `point`, such as the surface's and the weapon's
/// own "hit" where a shot struck: the outermost object of each one's particles there.
std::vector<engine::SceneObject*> EffectsAt(engine::Vec3 point, float reach = 0.3f) {
  const auto near = [&](const engine::SceneObject* object) {
    return object && glm::distance(object->Position(), point) < reach;
  };
  std::vector<engine::SceneObject*> effects;
  for (engine::ParticleSystem* system : engine::FindComponents<engine::ParticleSystem>()) {
    engine::SceneObject* effect = &system->Object();
    if (!near(effect)) continue;
    while (near(effect->Parent())) effect = effect->Parent();
    if (std::ranges::find(effects, effect) == effects.end()) effects.push_back(effect);
  }
  return effects;
}

/// What the shot strikes: a crate or the ground a few metres short of an enemy, the wall before
/// an enemy of the pistols' wave, the house behind a far enemy whose side it passes by, what stands
/// behind two barrels through the gap between them, the ground 40 to 80 m off, the rail of the
/// boss's tower, or the road just before a barrel.
enum class Target {
  Cover,
  Ground,
  PistolsCover,
  PastAFarEnemy,
  BarrelGap,
  FarGround,
  TowerRail,
  RoadBeforeABarrel
};

const char* Name(Target target) {
  constexpr const char* kNames[] = {
      "cover",      "ground",     "pistols_cover", "past_a_far_enemy",
      "barrel_gap", "far_ground", "tower_rail",    "road_before_a_barrel"};
  return kNames[static_cast<int>(target)];
}

/// A window, a target and, for the ground, the levels won before the one it is shot in; in those
/// levels the hero holds the rifle.
struct CoverShot {
  engine::ScreenSize size;
  Target target;
  int32_t won = 0;
};

/// Along the ground, at right angles to the way from `from` to `to`.
engine::Vec3 Beside(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec3 way = to - from;
  return glm::normalize(engine::Vec3(way.z, 0, -way.x));
}

/// Pixels within `radius` of screen point `place` (from the bottom left) that differ between the
/// two pictures by more than a faint haze.
int Changed(const engine::Image& a, const engine::Image& b, engine::Vec2 place, int radius) {
  int changed = 0;
  const int cx = static_cast<int>(place.x), cy = a.height - 1 - static_cast<int>(place.y);
  for (int y = std::max(0, cy - radius); y < std::min(a.height, cy + radius); ++y)
    for (int x = std::max(0, cx - radius); x < std::min(a.width, cx + radius); ++x) {
      const auto p = a.At(x, y), q = b.At(x, y);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++changed;
    }
  return changed;
}

class CoverShotTest : public GameTest, public ::testing::WithParamInterface<CoverShot> {
 protected:
  CoverShotTest() : display_(GetParam().size) { display_.SetDrawing(false); }

  /// Plays into the target's level: the pistols' wave of the second chapter for its wall and a far
  /// enemy, the first chapter's third level for its barrels, its fourth for the boss's tower, and
  /// the first level otherwise. The levels before count as won from the start, in the one window
  /// that draws.
  void PlayToTheTarget() {
    const Target target = GetParam().target;
    const bool pistols = target == Target::PistolsCover || target == Target::PastAFarEnemy;
    const int32_t won = pistols                       ? 5
                        : target == Target::BarrelGap ? 2
                        : target == Target::TowerRail ? 3
                                                      : GetParam().won;
    StartGame();
    ASSERT_TRUE(GiveConsent());
    if (won > 0) CampaignLevelsProvider::SetLevelsComplete(*Permanent(), won);
    ASSERT_TRUE(PlayUntil([this] {
      PassTheScreensBefore();
      return Playing();
    })) << "the wave after "
        << won << " won levels starts";
    for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
    if (GetParam().won > 0) {
      ASSERT_NO_FATAL_FAILURE(HoldTheRifle());
    }
    StepSeconds(1);
  }

  /// Puts the ranger rifle in the hero's hands, whatever the level's own kind of weapon: it looses
  /// one shot along the sight's line as the finger lifts, where pistols and machine guns fire from
  /// a pose of their own or while held.
  void HoldTheRifle() {
    constexpr int32_t kRifle = 2001;
    const auto holder = Root().TryFindServiceDebug<PlayerMobHolder>();
    holder->EquipOnMobDebug(kRifle);
    ASSERT_TRUE(StepUntil([&] {
      for (const auto& [slot, item] : holder->Mob->Items)
        if (item && item->Id == kRifle) return true;
      return false;
    })) << "the rifle is in the hero's hands";
  }

  /// A shot from the eye through `aim` that something other than a mob stops, between `nearest`
  /// and `farthest` metres off; none otherwise.
  std::optional<BlockedShot> Blocked(engine::Vec3 aim, float nearest, float farthest) {
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    const auto physics = Root().TryFindServiceDebug<PhysicsController>();
    ShotArgs shot{
        .originalRay = {eye, glm::normalize(aim - eye)},
        .sourceMob = Ref<MobController>(Root().TryFindServiceDebug<MobsManager>()->Player())};
    if (!physics->Raycast(shot)) return std::nullopt;
    const engine::RaycastHit& first = shot.raycastHits.front();
    const engine::Collider* collider = first.collider.Get();
    if (!collider || collider->Object().Tag() == "Mob" || collider->Object().Tag() == "Player" ||
        collider->Object().Name() == "hat" || first.distance < nearest || first.distance > farthest)
      return std::nullopt;
    // The ground near by faces up.
    const bool ground =
        GetParam().target == Target::Ground || GetParam().target == Target::RoadBeforeABarrel;
    if (ground && first.normal.y < 0.7f) return std::nullopt;
    return BlockedShot{aim, first.point};
  }

  /// Where the shot of the target aims, and where it ends.
  std::optional<BlockedShot> FindTarget() {
    switch (GetParam().target) {
      case Target::Cover:
      case Target::Ground:
      case Target::PistolsCover: return FindCover();
      case Target::PastAFarEnemy: return FindPastAFarEnemy();
      case Target::BarrelGap: return FindBarrelGap();
      case Target::FarGround: return FindFarGround();
      case Target::TowerRail: return FindTowerRail();
      case Target::RoadBeforeABarrel: return FindRoadBeforeABarrel();
    }
    return std::nullopt;
  }

  /// Aims from the eye at the first enemy's body, from the neck down, or at the ground a few
  /// metres before him, where something that is no mob stops the shot short of him.
  std::optional<BlockedShot> FindCover() {
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    for (const auto& mob : Root().TryFindServiceDebug<MobsManager>()->EnemyMobs()) {
      if (!mob->IsMobLoaded || !mob->Head) continue;
      const engine::Vec3 head = mob->Head->Position();
      engine::Vec3 towardsEye = eye - head;
      towardsEye.y = 0;
      const float reach = glm::distance(eye, head);
      for (float drop = 0.2f; drop < 2.0f; drop += 0.1f) {
        // Low before him: the shot ends on the ground a few metres short of his feet.
        const engine::Vec3 aim =
            GetParam().target == Target::Ground
                ? head + glm::normalize(towardsEye) * 3.0f - engine::Vec3(0, 1 + drop, 0)
                : head - engine::Vec3(0, drop, 0);
        if (auto shot = Blocked(aim, reach - 6, reach - 0.2f)) return shot;
      }
    }
    return std::nullopt;
  }

  /// Aims at the farthest enemy whom it can pass by: a hand's breadth or two to the side of his
  /// head or chest, inside the sight's ring, where the shot ends a metre or more behind him.
  std::optional<BlockedShot> FindPastAFarEnemy() {
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    std::vector<engine::Vec3> heads;
    for (const auto& mob : Root().TryFindServiceDebug<MobsManager>()->EnemyMobs())
      if (mob->IsMobLoaded && mob->Head && !mob->IsDead()) heads.push_back(mob->Head->Position());
    std::ranges::sort(heads, std::greater{},
                      [&](engine::Vec3 head) { return glm::distance(eye, head); });
    for (const engine::Vec3& head : heads) {
      const float reach = glm::distance(eye, head);
      for (float drop = 0; drop < 0.4f; drop += 0.1f)
        for (float side = 0.3f; side < 0.6f; side += 0.05f)
          for (const float way : {1.0f, -1.0f}) {
            const engine::Vec3 aim =
                head - engine::Vec3(0, drop, 0) + Beside(eye, head) * side * way;
            if (auto shot = Blocked(aim, reach + 1, reach + 40)) return shot;
          }
    }
    return std::nullopt;
  }

  /// Aims between two barrels that stand side by side, half way up them, where the shot goes
  /// through the gap and ends behind them.
  std::optional<BlockedShot> FindBarrelGap() {
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    std::vector<engine::Vec3> barrels;
    for (const Exploder* exploder : engine::FindComponents<Exploder>())
      barrels.push_back(exploder->Object().Position());
    for (const engine::Vec3& a : barrels)
      for (const engine::Vec3& b : barrels) {
        if (glm::distance(a, b) < 0.5f || glm::distance(a, b) > 2) continue;
        const engine::Vec3 gap = (a + b) / 2.0f + engine::Vec3(0, 0.55f, 0);
        const float reach = glm::distance(eye, gap);
        if (auto shot = Blocked(gap, reach + 1, 100)) return shot;
      }
    return std::nullopt;
  }

  /// Aims straight ahead at the ground 45 to 80 m off, where the shot ends 40 to 80 m away.
  std::optional<BlockedShot> FindFarGround() {
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    for (float off = 45; off <= 80; off += 5)
      for (const float across : {0.0f, -6.0f, 6.0f})
        if (auto shot = Blocked(engine::Vec3(eye.x + across, 0, eye.z + off), 40, 80)) return shot;
    return std::nullopt;
  }

  /// Aims at the ground three to four and a half metres before the nearest barrel, on the way from
  /// the eye, where a shot that the sight lays just under the barrel ends.
  std::optional<BlockedShot> FindRoadBeforeABarrel() {
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    std::vector<engine::Vec3> barrels;
    for (const Exploder* exploder : engine::FindComponents<Exploder>())
      barrels.push_back(exploder->Object().Position());
    std::ranges::sort(barrels, {}, [&](engine::Vec3 barrel) { return glm::distance(eye, barrel); });
    for (const engine::Vec3& barrel : barrels) {
      engine::Vec3 towardsEye = eye - barrel;
      towardsEye.y = 0;
      for (float before = 3; before <= 4.5f; before += 0.5f) {
        const engine::Vec3 aim = barrel + glm::normalize(towardsEye) * before;
        const float reach = glm::distance(eye, aim);
        if (auto shot = Blocked(aim, reach - 1, reach + 1)) return shot;
      }
    }
    return std::nullopt;
  }

  /// Aims at the rail along the back of the tower's deck, by the side of the boss who stands
  /// before it, where a shot ends on it: the middle of its height, then nearer its top.
  std::optional<BlockedShot> FindTowerRail() {
    const engine::SceneObject* tower = engine::FindObject("Tower");
    if (!tower) return std::nullopt;
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    for (const float up : {3.5f, 3.7f})
      for (const float across : {0.8f, -0.8f, 0.6f, -0.6f}) {
        const engine::Vec3 rail = tower->TransformPoint({across, up, 1.39f});
        const float reach = glm::distance(eye, rail);
        if (auto shot = Blocked(rail, reach - 0.3f, reach + 0.3f)) return shot;
      }
    return std::nullopt;
  }

  /// Raises the scope with a finger on the aim button, holds it until it is up and turns it onto
  /// `point`; the finger stays down. A button out of reach or a scope that does not rise fails the
  /// test.
  void RaiseTheScopeOn(engine::Vec3 point) {
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
    engine::Get<engine::Input>().PressTouch(0, *engine::TouchPointOf(*aim->Button));
    const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
    ASSERT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, 120)) << "the scope is up";
    SteerTheScopeTo([&] { return std::optional(point); });
  }

  /// Draws the screen as it stands, kept as cover_shot-TARGET-WxH-NAME.png when ZAVUDU_SHOTS names
  /// a folder.
  engine::Image Picture(const std::string& name) {
    engine::Image picture = display_.Capture();
    const engine::ScreenSize size = GetParam().size;
    if (const char* folder = std::getenv("ZAVUDU_SHOTS"))
      engine::WriteFileAtomically(
          Format("{0}/cover_shot-{1}-{2}-{3}x{4}-{5}.png", folder, Name(GetParam().target),
                 GetParam().won, size.width, size.height, name),
          picture.ToPng());
    return picture;
  }

  /// Pixels near where `point` is seen that its effects change in the frame as it stands, which
  /// is kept as NAME.
  int MarkPixels(engine::Vec3 point, const std::string& name) {
    const engine::Image with = Picture(name);
    const engine::Image without =
        CaptureWithout(point, [](const engine::SceneObject&) { return true; });
    return Changed(with, without, engine::Camera::Main()->WorldToScreenPoint(point),
                   GetParam().size.height / 20);
  }

  /// The frame as it stands without the particles within 0.3 m of `point` that `chosen` picks: on
  /// a layer that the camera is kept from seeing, which leaves the particles as they are.
  engine::Image CaptureWithout(engine::Vec3 point,
                               const std::function<bool(const engine::SceneObject&)>& chosen) {
    engine::Camera& camera = *engine::Camera::Main();
    constexpr int kHidden = 31;
    const uint32_t seen = camera.CullingMask();
    camera.SetCullingMask(seen & ~(1u << kHidden));
    std::vector<std::pair<engine::SceneObject*, int>> layers;
    for (engine::ParticleSystem* system : engine::FindComponents<engine::ParticleSystem>())
      if (glm::distance(system->Object().Position(), point) < 0.3f && chosen(system->Object())) {
        layers.emplace_back(&system->Object(), system->Object().Layer());
        system->Object().SetLayer(kHidden);
      }
    engine::Image without = display_.Capture();
    for (const auto& [object, layer] : layers) object->SetLayer(layer);
    camera.SetCullingMask(seen);
    return without;
  }

  /// The pixels of a disc 0.018 of the view's height across: no fewer show a far mark and its dust.
  int Pock() const {
    const float across = 0.018f * static_cast<float>(GetParam().size.height);
    return static_cast<int>(0.785f * across * across);
  }

  /// The pixels of the narrowest disc that a mark is drawn as, 0.012 of the view's height across:
  /// no fewer show a mark as far off as the boss's tower in the unscoped view.
  int NarrowestPock() const {
    const float across = 0.012f * static_cast<float>(GetParam().size.height);
    return static_cast<int>(0.785f * across * across);
  }

  /// Whether the unscoped view, from behind the player, sees all of the mark: the walls in front
  /// of the barrels hide it, and a house half hides the far ground where the sight rested.
  bool SeenWhole() const {
    return GetParam().target != Target::BarrelGap && GetParam().target != Target::FarGround;
  }

  engine::OffscreenDisplay display_;
};

// A shot into cover plays the surface's effect where it struck; through the scope and, well after
// the scope has come down, a second and a half after the shot, it is still drawn there, plainly
// enough to be seen in the unscoped view. Far off, past an enemy or into the far ground, the mark
// is drawn no smaller than its narrowest share of the view, through the scope and after it.
TEST_P(CoverShotTest, AShotIntoCoverLeavesAMarkThatOutlastsTheScope) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheTarget());
  const std::optional<BlockedShot> cover = FindTarget();
  ASSERT_TRUE(cover) << "a shot at " << Name(GetParam().target) << " ends on the world";
  ASSERT_NO_FATAL_FAILURE(RaiseTheScopeOn(cover->aim));
  Picture("0-scoped");
  engine::Get<engine::Input>().ReleaseTouch(0);

  ASSERT_TRUE(StepUntil([&] { return !EffectsAt(cover->hit).empty(); }, 30))
      << "the shot played its effects where it struck";
  const double shot = clock_.MonotonicSeconds();
  const auto at = [&](double seconds) {
    StepSeconds(seconds - (clock_.MonotonicSeconds() - shot));
  };
  at(0.1);
  EXPECT_GE(MarkPixels(cover->hit, "1-0.1s"), Pock()) << "pixels of the mark through the scope";
  at(0.5);
  Picture("2-0.5s");
  at(1.0);
  Picture("3-1.0s");
  at(1.5);
  EXPECT_LT(Root().TryFindServiceDebug<PlayerAimingController>()->Progress(), 0.05f)
      << "the scope is down";
  ASSERT_FALSE(EffectsAt(cover->hit).empty()) << "an effect still plays where the shot struck";
  // The weapon's own hit effect is long gone; the surface's mark is a few pixels wide at least in
  // the unscoped view, on the smallest screen.
  const int unscoped = !SeenWhole()                             ? 12
                       : GetParam().target == Target::TowerRail ? NarrowestPock()
                                                                : Pock();
  EXPECT_GE(MarkPixels(cover->hit, "4-1.5s"), unscoped) << "pixels of the mark";
  at(2.0);
  Picture("5-2.0s");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A shot that strikes an enemy who hides in his cover does him no harm, and raises the dust of his
// cover at his head, where the player aimed.
class CoverMissTest : public GameTest {};

TEST_F(CoverMissTest, AShotAtAnEnemyInCoverRaisesDustAtHisHead) {
  StartAndPlay();
  StepSeconds(1);
  const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
  const auto physics = Root().TryFindServiceDebug<PhysicsController>();
  const auto mobs = Root().TryFindServiceDebug<MobsManager>();
  for (const auto& mob : mobs->EnemyMobs()) {
    if (!mob->IsMobLoaded || !mob->Head || !mob->fighter) continue;
    ShotArgs shot{.originalRay = {eye, glm::normalize(mob->Head->Position() - eye)},
                  .sourceMob = Ref<MobController>(mobs->Player())};
    if (!physics->Raycast(shot) || shot.raycastHits.front().collider.Get() == nullptr ||
        shot.raycastHits.front().collider->Object().Tag() != "Mob")
      continue;
    mob->fighter->InCoverGetter = Delegate<bool()>(this, [] { return true; });
    const float health = mob->Health()->Value();
    physics->HandleHeroShot(shot);
    Step();
    EXPECT_EQ(mob->Health()->Value(), health) << "the cover took the shot";
    const engine::SceneObject* head = mob->GetAnchor("headShotAnchor");
    ASSERT_TRUE(head);
    // The shot's own effects sit where it struck his collider; this one is on the anchor itself.
    EXPECT_FALSE(EffectsAt(head->Position(), 0.001f).empty()) << "dust rises at his head";
    for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
    return;
  }
  FAIL() << "no enemy stands in the open";
}

/// How the lasting mark of a shot lies on the screen: its pixels where the thing struck is seen,
/// those where something nearer is seen, and those where what is seen lies well behind the point
/// struck, or nothing is: the air past an edge.
struct MarkLie {
  int on = 0;
  int overNearer = 0;
  int inTheAir = 0;
};

// Through the scope, on the smallest phone, a shot at an enemy who stands behind a crate ends on
// the crate's top, by its edge, as much of a burst at him does. The dark mark and its pale ring are
// plainly seen on what was struck, as the dust rises and once it has gone, and no more of them than
// half a small ring is drawn over something nearer or over the air behind the edge, where a disc as
// wide as a man's head read as a hole in the air.
class WallMarkTest : public CoverShotTest {
 protected:
  /// Where the pixels that the mark where `point` was struck changes fall, in the frame as it
  /// stands, which is kept as NAME.
  MarkLie Lie(engine::Vec3 point, const std::string& name) {
    const engine::Image with = Picture(name);
    const engine::Image without = CaptureWithout(point, [](const engine::SceneObject& object) {
      return object.Name() == "Rim" || object.Name() == "Pock" || object.Name() == "Hole";
    });
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Vec3 eye = camera.Object().Position();
    const float reach = glm::distance(eye, point);
    constexpr float kDepth = 0.3f;
    MarkLie lie;
    for (int y = 0; y < with.height; ++y)
      for (int x = 0; x < with.width; ++x) {
        const auto p = with.At(x, y), q = without.At(x, y);
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) <= 60) continue;
        const engine::Vec2 screen(x + 0.5f, with.height - 0.5f - y);
        const engine::Ray ray = camera.ScreenPointToRay(screen);
        float seenAt = engine::kInfinity;
        for (const engine::RaycastHit& hit : engine::physics::RaycastAll(ray))
          if (!hit.collider->IsTrigger()) {
            seenAt = glm::distance(eye, hit.point);
            break;
          }
        if (seenAt < reach - kDepth)
          ++lie.overNearer;
        else if (seenAt > reach + kDepth)
          ++lie.inTheAir;
        else
          ++lie.on;
      }
    return lie;
  }
};

TEST_P(WallMarkTest, AShotOnTheTopOfCoverMarksTheCoverAndNotTheAirBehind) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheTarget());
  const std::optional<BlockedShot> cover = FindTarget();
  ASSERT_TRUE(cover) << "a shot at " << Name(GetParam().target) << " ends on the world";
  engine::Input& input = engine::Get<engine::Input>();
  // Seen through the scope as the dust rises, and again through the scope once it has gone.
  const auto expectOnTheCover = [&](const std::string& name) {
    const MarkLie lie = Lie(cover->hit, name);
    SCOPED_TRACE(Format("{0}: {1} on, {2} over nearer things, {3} in the air", name, lie.on,
                        lie.overNearer, lie.inTheAir));
    // A dark dot six pixels across on the cover; off it, no more than half of the widest ring
    // that the mark may be drawn as, 0.03 of the view's height across, where it stands up from the
    // top by the edge.
    const float widest = 0.03f * static_cast<float>(GetParam().size.height);
    EXPECT_GE(lie.on, 30) << "the mark is plainly seen";
    EXPECT_LE(lie.overNearer + lie.inTheAir, static_cast<int>(0.785f * widest * widest / 2))
        << "the mark hangs off what it marked";
  };
  ASSERT_NO_FATAL_FAILURE(RaiseTheScopeOn(cover->aim));
  input.ReleaseTouch(0);
  ASSERT_TRUE(StepUntil([&] { return !EffectsAt(cover->hit).empty(); }, 30))
      << "the shot played its effects where it struck";
  StepSeconds(0.1);
  expectOnTheCover("mark-in-the-dust");
  StepSeconds(1.8);
  ASSERT_NO_FATAL_FAILURE(RaiseTheScopeOn(cover->aim));
  expectOnTheCover("mark-once-the-dust-is-gone");
  input.ReleaseTouch(0);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Phone, WallMarkTest,
                         ::testing::Values(CoverShot{{360, 640}, Target::Cover}),
                         [](const auto& info) { return Name(info.param.target); });

/// Each target in the smallest phone's window and a wide one.
std::vector<CoverShot> Cases() {
  std::vector<CoverShot> cases;
  for (const Target target :
       {Target::Cover, Target::Ground, Target::PistolsCover, Target::PastAFarEnemy,
        Target::BarrelGap, Target::FarGround, Target::TowerRail})
    for (const engine::ScreenSize size : {engine::ScreenSize{360, 640}, {1000, 600}})
      cases.push_back({size, target});
  return cases;
}

/// In an upright phone's window, the road before the barrel of the desert's first level, where a
/// shot under the barrel ends, and the ground before an enemy in the desert's first, third and
/// fourth levels and the summit's last.
std::vector<CoverShot> Grounds() {
  constexpr engine::ScreenSize kUpright{540, 960};
  return {{kUpright, Target::RoadBeforeABarrel, 4},
          {kUpright, Target::Ground, 4},
          {kUpright, Target::Ground, 6},
          {kUpright, Target::Ground, 7},
          {kUpright, Target::Ground, 11}};
}

// Named after the level: its chapter, then its place in the chapter, four to a chapter.
INSTANTIATE_TEST_SUITE_P(Levels, CoverShotTest, ::testing::ValuesIn(Grounds()),
                         [](const auto& info) {
                           return Format("{0}_in_{1}_{2}", Name(info.param.target),
                                         info.param.won / 4 + 1, info.param.won % 4 + 1);
                         });

INSTANTIATE_TEST_SUITE_P(Windows, CoverShotTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           return Format("{0}x{1}_{2}", info.param.size.width,
                                         info.param.size.height, Name(info.param.target));
                         });

}  // namespace
}  // namespace zavudu::testing
