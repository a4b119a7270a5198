#include <algorithm>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "engine/backend/offscreen_display.h"
#include "engine/effects/particle_system.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "gameplay/ai/fighter.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/stats/stat_model.h"
#include "support/app/game_test.h"
#include "ui/framework/screen_views.h"

// The first level of the real game: a shot that a crate or the ground stops in front of an enemy
// leaves a mark where it struck, seen through the scope and still after the scope has
// come down. With ZAVUDU_SHOTS naming a folder, the pictures are kept there.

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

/// A window, and whether the shot strikes the ground short of the enemy's feet or whatever stands
/// in front of his body.
struct CoverShot {
  engine::ScreenSize size;
  bool ground;
};

class CoverShotTest : public GameTest, public ::testing::WithParamInterface<CoverShot> {
 protected:
  CoverShotTest() : display_(GetParam().size) { display_.SetDrawing(false); }

  /// Aims from the eye at the first enemy's body, from the neck down, or at the ground a few
  /// metres before him, where something that is no mob stops the shot short of him.
  std::optional<BlockedShot> FindCover() {
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    const auto physics = Root().TryFindServiceDebug<PhysicsController>();
    const auto mobs = Root().TryFindServiceDebug<MobsManager>();
    for (const auto& mob : mobs->EnemyMobs()) {
      if (!mob->IsMobLoaded || !mob->Head) continue;
      const engine::Vec3 head = mob->Head->Position();
      engine::Vec3 towardsEye = eye - head;
      towardsEye.y = 0;
      for (float drop = 0.2f; drop < 2.0f; drop += 0.1f) {
        // Low before him: the shot ends on the ground a few metres short of his feet.
        const engine::Vec3 aim = GetParam().ground ? head + glm::normalize(towardsEye) * 3.0f -
                                                         engine::Vec3(0, 1 + drop, 0)
                                                   : head - engine::Vec3(0, drop, 0);
        ShotArgs shot{.originalRay = {eye, glm::normalize(aim - eye)},
                      .sourceMob = Ref<MobController>(mobs->Player())};
        if (!physics->Raycast(shot)) continue;
        const engine::RaycastHit& first = shot.raycastHits.front();
        const engine::Collider* collider = first.collider.Get();
        const float short_ = glm::distance(eye, head) - first.distance;
        if (!collider || collider->Object().Tag() == "Mob" ||
            collider->Object().Tag() == "Player" || collider->Object().Name() == "hat" ||
            short_ < 0.2f || short_ > 6 || (GetParam().ground && first.normal.y < 0.7f))
          continue;
        return BlockedShot{aim, first.point};
      }
    }
    return std::nullopt;
  }

  /// Turns the raised scope, as a drag would, until its middle rests on `point`.
  void SteerTo(engine::Vec3 point) {
    const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
    const engine::ScreenSize size = GetParam().size;
    const engine::Vec2 middle(size.width / 2.0f, size.height / 2.0f);
    for (int frame = 0; frame < 240; ++frame) {
      const engine::Vec3 place = engine::Camera::Main()->WorldToScreenPoint(point);
      const engine::Vec2 off = engine::Vec2(place) - middle;
      if (glm::length(off) < 0.5f && frame > 30) return;
      camera->Rotate(off.x * 0.3f, off.y * 0.3f);
      Step();
    }
  }

  /// Draws the screen as it stands, kept as cover_shot-TARGET-WxH-NAME.png when ZAVUDU_SHOTS names
  /// a folder.
  engine::Image Picture(const std::string& name) {
    engine::Image picture = display_.Capture();
    const engine::ScreenSize size = GetParam().size;
    if (const char* folder = std::getenv("ZAVUDU_SHOTS"))
      engine::WriteFileAtomically(
          Format("{0}/cover_shot-{1}-{2}x{3}-{4}.png", folder,
                 GetParam().ground ? "ground" : "cover", size.width, size.height, name),
          picture.ToPng());
    return picture;
  }

  engine::OffscreenDisplay display_;
};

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

// A shot into cover plays the surface's effect where it struck; through the scope and, well after
// the scope has come down for the bolt, a second and a half after the shot, it is still drawn
// there, plainly enough to be seen in the unscoped view.
TEST_P(CoverShotTest, AShotIntoCoverLeavesAMarkThatOutlastsTheScope) {
  StartAndPlay();
  StepSeconds(1);
  const std::optional<BlockedShot> cover = FindCover();
  ASSERT_TRUE(cover) << "something stands in front of an enemy";
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
  engine::Input& input = engine::Get<engine::Input>();
  input.PressTouch(0, *engine::TouchPointOf(*aim->Button));
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  ASSERT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, 120)) << "the scope is up";
  SteerTo(cover->aim);
  Picture("0-scoped");
  input.ReleaseTouch(0);

  ASSERT_TRUE(StepUntil([&] { return !EffectsAt(cover->hit).empty(); }, 30))
      << "the shot played its effects where it struck";
  const double shot = clock_.MonotonicSeconds();
  const auto at = [&](double seconds) {
    StepSeconds(seconds - (clock_.MonotonicSeconds() - shot));
  };
  at(0.1);
  Picture("1-0.1s");
  at(0.5);
  Picture("2-0.5s");
  at(1.0);
  Picture("3-1.0s");
  at(1.5);
  EXPECT_LT(aiming->Progress(), 0.05f) << "the scope is down";
  const std::vector<engine::SceneObject*> effects = EffectsAt(cover->hit);
  ASSERT_FALSE(effects.empty()) << "an effect still plays where the shot struck";
  const engine::Image with = Picture("4-1.5s");
  // The same frame without them: shrunk to nothing, which leaves their particles as they are.
  for (engine::SceneObject* effect : effects) effect->SetLocalScale(effect->LocalScale() * 1e-4f);
  const engine::Image without = display_.Capture();
  for (engine::SceneObject* effect : effects) effect->SetLocalScale(effect->LocalScale() * 1e4f);
  const engine::Vec3 place = engine::Camera::Main()->WorldToScreenPoint(cover->hit);
  // The weapon's own hit effect is long gone; the surface's mark is a few pixels wide at least in
  // the unscoped view, on the smallest screen.
  EXPECT_GE(Changed(with, without, place, GetParam().size.height / 20), 12)
      << "pixels of the mark around " << place.x << ", " << place.y;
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

INSTANTIATE_TEST_SUITE_P(
    Windows, CoverShotTest,
    ::testing::Values(CoverShot{{360, 640}, false}, CoverShot{{1000, 600}, false},
                      CoverShot{{360, 640}, true}, CoverShot{{1000, 600}, true}),
    [](const auto& info) {
      return Format("{0}x{1}_{2}", info.param.size.width, info.param.size.height,
                    info.param.ground ? "ground" : "cover");
    });

}  // namespace
}  // namespace zavudu::testing
