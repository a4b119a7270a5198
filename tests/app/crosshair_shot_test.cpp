#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/subscription.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "foundation/text/format.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/interactive_object.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/shooting/shooting_events.h"
#include "support/app/game_test.h"
#include "ui/battle/aim/ui_crosshair_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"

// The real game, in the first chapter's levels with barrels and bandits behind walls: through the
// raised scope, in upright and wide windows, at quick and slow frames, the shot of a lift goes
// through the middle of the crosshair as the last picture drew it, and with that middle a few
// pixels up the strip of a barrel or of a bandit's head that shows over a wall, it strikes the
// barrel or the head, not the wall. With ZAVUDU_SHOTS naming a folder, the pictures are kept there.

namespace zavudu::testing {
namespace {

struct CrosshairCase {
  engine::ScreenSize size;
  /// Campaign levels won before the one played.
  int32_t won;
  double frameSeconds;
};

/// Pixels up the strip, from its lower edge, where the crosshair's middle is laid: the strip's
/// lower pixels, which show the barrel's side where its box reaches a little over its drawn rim.
constexpr float kUp = 3;
/// Pixels under a target's strip within which a wall shows.
constexpr float kWallUnder = 60;

/// A pixel of a barrel's red side.
bool BarrelRed(engine::Color32 pixel) { return pixel.r > 150 && pixel.g < 120 && pixel.b < 110; }

/// A pixel of the crosshair's middle, its white dot.
bool Dot(engine::Color32 pixel) { return std::min({pixel.r, pixel.g, pixel.b}) > 224; }

/// What the sight is laid on: whether a collider is part of it, a point of it to turn to, whether
/// a pixel may show it, and the barrel or the bandit it is.
struct Target {
  std::function<bool(const engine::Collider&)> is;
  std::function<engine::Vec3()> point;
  std::function<bool(engine::Color32)> shows;
  const engine::SceneObject* barrel = nullptr;
  const MobController* bandit = nullptr;
};

/// The picture that the player last saw before the lift, and where the lift's shot went on it.
struct Aimed {
  /// The middle of the drawn crosshair, in pixels from the bottom left.
  engine::Vec2 drawn;
  engine::Vec2 shot;
};

class CrosshairShotTest : public GameTest, public ::testing::WithParamInterface<CrosshairCase> {
 protected:
  CrosshairShotTest() {
    options_.screen = GetParam().size;
    engine_->SetScreen(GetParam().size);
  }

  void PlayTheLevel() {
    ASSERT_NO_FATAL_FAILURE(PlayTheLevelAfter(GetParam().won));
    StepSeconds(1);
    world_ = engine::FindObject("World");
    physics_ = Root().TryFindServiceDebug<PhysicsController>();
    mobs_ = Root().TryFindServiceDebug<MobsManager>();
    ASSERT_TRUE(world_ && physics_ && mobs_);
  }

  /// The first collider that a shot along `ray` strikes.
  const engine::Collider* Struck(const engine::Ray& ray) const {
    ShotArgs shot{.originalRay = ray, .sourceMob = Ref<MobController>(mobs_->Player())};
    if (!physics_->Raycast(shot)) return nullptr;
    return shot.raycastHits.front().collider.Get();
  }

  /// The thing under "World" that holds `collider`, or null.
  engine::SceneObject* ThingOf(const engine::Collider* collider) const {
    const engine::SceneObject* at = collider ? &collider->Object() : nullptr;
    while (at && at->Parent() && at->Parent() != world_) at = at->Parent();
    return at && at->Parent() == world_ ? const_cast<engine::SceneObject*>(at) : nullptr;
  }

  bool IsWall(const engine::Collider* collider) const {
    const engine::SceneObject* thing = ThingOf(collider);
    return thing && thing->Name() == "Wall";
  }

  /// Whether, from the eye, `point` is on the target and the point `under` metres under it is on
  /// a wall.
  bool OverAWall(const Target& target, engine::Vec3 point, float under) const {
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    const engine::Collider* on = Struck({eye, glm::normalize(point - eye)});
    const engine::Vec3 below = point - engine::Vec3(0, under, 0);
    return on && target.is(*on) && IsWall(Struck({eye, glm::normalize(below - eye)}));
  }

  /// The barrel whose top shows over a wall, as one of the level's targets.
  std::optional<Target> BarrelOverAWall() const {
    for (const Exploder* exploder : engine::FindComponents<Exploder>()) {
      const engine::Collider* box = exploder->Object().GetComponent<engine::Collider>();
      if (!box) continue;
      const engine::Bounds bounds = box->WorldBounds();
      const engine::Vec3 top(bounds.Center().x, bounds.max.y - 0.03f, bounds.Center().z);
      Target barrel{[box](const engine::Collider& c) { return &c == box; }, [top] { return top; },
                    BarrelRed, &exploder->Object()};
      if (OverAWall(barrel, top, 0.3f)) return barrel;
    }
    return std::nullopt;
  }

  /// A bandit whose head shows over a wall, the wall's top at most half a metre under his chin, as
  /// one of the level's targets: his head or his hat.
  std::optional<Target> HeadOverAWall() const {
    for (const auto& mob : mobs_->EnemyMobs()) {
      if (!mob || mob->IsDead() || !mob->Head) continue;
      const auto* zone = mob->Head->GetComponent<engine::Collider>();
      if (!zone) continue;
      const MobController* bandit = mob.get();
      Target head{[bandit](const engine::Collider& c) {
                    return &c.Object() == bandit->Head.Get() || &c.Object() == bandit->Hat.Get();
                  },
                  [bandit] { return bandit->Head->Position(); },
                  [](engine::Color32) { return true; }, nullptr, bandit};
      const engine::Bounds box = zone->WorldBounds();
      const engine::Vec3 chin(box.Center().x, box.min.y + 0.03f, box.Center().z);
      if (OverAWall(head, chin, 0.5f)) return head;
    }
    return std::nullopt;
  }

  /// From the screen's middle up its column: the point of the target `kUp` pixels up from its
  /// lower edge, where it shows over a wall, or over the bandit's own shoulders above one.
  std::optional<engine::Vec3> UpTheStrip(const Target& target) const {
    const engine::Camera& camera = *engine::Camera::Main();
    const auto at = [&](float up) {
      ShotArgs shot{.originalRay = camera.ScreenPointToRay(Middle() + engine::Vec2(0, up)),
                    .sourceMob = Ref<MobController>(mobs_->Player())};
      return physics_->Raycast(shot) ? std::optional(shot.raycastHits.front()) : std::nullopt;
    };
    const auto on = [&](float up) {
      const auto hit = at(up);
      return hit && hit->collider && target.is(*hit->collider);
    };
    const auto wallAt = [&](float up) {
      const auto hit = at(up);
      return hit && IsWall(hit->collider.Get());
    };
    const auto wallUnder = [&](float edge) {
      for (float down = 1; down <= kWallUnder; ++down)
        if (wallAt(edge - down)) return true;
      return false;
    };
    for (float edge = -80; edge < 80; ++edge) {
      if (on(edge - 1) || !on(edge) || !wallUnder(edge)) continue;
      float strip = 1;
      while (strip <= kUp + 1 && on(edge + strip)) ++strip;
      if (strip <= kUp + 1) continue;
      return at(edge + kUp)->point;
    }
    return std::nullopt;
  }

  /// With the scope up and the finger on the aim button, lays the crosshair's middle up the
  /// target's strip over the wall, draws a picture at the case's frame time, and lets go: where
  /// the picture drew the crosshair and where the lift's shot went on it. Tries again a few times
  /// while the target is hidden or moves off between the aim and the picture.
  std::optional<Aimed> AimAndLetGo(const Target& target, const std::string& picture) {
    const auto shooting = Root().TryFindServiceDebug<ShootingController>();
    const engine::Camera& camera = *engine::Camera::Main();
    for (int attempt = 0; attempt < 8; ++attempt, StepSeconds(0.5)) {
      clock_.SetFrameSeconds(1.0 / 60);
      SteerTheScopeTo(target.point);
      const auto strip = UpTheStrip(target);
      if (!strip) continue;
      SteerTheScopeTo([&] { return strip; });
      clock_.SetFrameSeconds(GetParam().frameSeconds);
      Step(2);
      if (!target.shows(BehindTheCrosshair(picture + "-behind"))) continue;
      const engine::Image drawnPicture = DrawShot(picture);
      const std::optional<engine::Vec2> drawn = DrawnCentre(drawnPicture);
      if (!drawn) continue;
      const engine::Collider* under = Struck(camera.ScreenPointToRay(*drawn));
      const engine::Collider* edge =
          Struck(camera.ScreenPointToRay(*drawn - engine::Vec2(0, kUp + 1)));
      if (!under || !target.is(*under) || (edge && target.is(*edge))) continue;
      const engine::Quat seen = camera.Object().Rotation();
      std::optional<engine::Vec3> shot;
      Subscription heard = Root().events.Subscribe<PlayerShotEvent>(
          this, [&] { shot = shooting->GetRay()->originalRay.direction; });
      engine::Get<engine::Input>().ReleaseTouch(0);
      Step();
      if (!shot) return std::nullopt;
      return Aimed{*drawn, OnThePicture(seen, *shot)};
    }
    return std::nullopt;
  }

  /// The pixel at the screen's middle in a picture drawn without the crosshair.
  engine::Color32 BehindTheCrosshair(const std::string& file) {
    const auto manager = Root().TryFindServiceDebug<UIManager>();
    const auto cross = manager->TryGetElement<UICrosshairController>(ZavuduUiUiElement::AimCross);
    engine::SceneObject& image = cross->CrossHair()->Object();
    image.SetActive(false);
    const engine::Image picture = DrawShot(file);
    image.SetActive(true);
    return picture.At(picture.width / 2, picture.height / 2);
  }

  engine::Vec2 Middle() const {
    return {GetParam().size.width / 2.0f, GetParam().size.height / 2.0f};
  }

  /// Where `direction` shows, in pixels from the bottom left, on a picture drawn with the camera
  /// turned to `seen`.
  engine::Vec2 OnThePicture(engine::Quat seen, engine::Vec3 direction) const {
    const float tanHalf = std::tan(glm::radians(engine::Camera::Main()->FieldOfView()) / 2);
    const float aspect = static_cast<float>(GetParam().size.width) / GetParam().size.height;
    const engine::Vec3 local = glm::inverse(seen) * direction;
    return Middle() +
           engine::Vec2(local.x / local.z / (tanHalf * aspect), local.y / local.z / tanHalf) *
               Middle();
  }

  /// The middle, in pixels from the bottom left, of the drawn crosshair's white dot: its pixels
  /// within 20 pixels of the screen's middle.
  static std::optional<engine::Vec2> DrawnCentre(const engine::Image& picture) {
    engine::Vec2 sum(0);
    int count = 0;
    for (int y = picture.height / 2 - 20; y < picture.height / 2 + 20; ++y)
      for (int x = picture.width / 2 - 20; x < picture.width / 2 + 20; ++x)
        if (Dot(picture.At(x, y))) {
          sum += engine::Vec2(x + 0.5f, static_cast<float>(picture.height) - y - 0.5f);
          ++count;
        }
    if (count == 0) return std::nullopt;
    return sum / static_cast<float>(count);
  }

  std::string PictureName(const char* target) const {
    return Format("crosshair-{0}-{1}x{2}-after-{3}-{4}fps", target, GetParam().size.width,
                  GetParam().size.height, GetParam().won, std::lround(1 / GetParam().frameSeconds));
  }

  /// The lift's shot went through the drawn crosshair's middle.
  void ExpectTheShotThroughTheDrawnMiddle(const Aimed& aimed) {
    const engine::Vec2 off = aimed.shot - aimed.drawn;
    SCOPED_TRACE(
        Format("crosshair drawn at ({0:F2}, {1:F2}), {2} px up the strip; shot at "
               "({3:F2}, {4:F2})",
               aimed.drawn.x, aimed.drawn.y, kUp, aimed.shot.x, aimed.shot.y));
    EXPECT_LT(glm::length(off), 0.5f) << "pixels from the drawn crosshair's middle to the shot";
    EXPECT_LT(glm::length(aimed.drawn - Middle()), 0.5f)
        << "pixels from the screen's middle to the drawn crosshair's";
  }

  engine::SceneObject* world_ = nullptr;
  Ref<PhysicsController> physics_;
  Ref<MobsManager> mobs_;
};

TEST_P(CrosshairShotTest, AShotAFewPixelsUpABarrelOverAWallSetsItOff) {
  ASSERT_NO_FATAL_FAILURE(PlayTheLevel());
  const std::optional<Target> barrel = BarrelOverAWall();
  ASSERT_TRUE(barrel) << "a barrel shows over a wall";
  ASSERT_NO_FATAL_FAILURE(RaiseTheScope());
  const std::optional<Aimed> aimed = AimAndLetGo(*barrel, PictureName("barrel"));
  ASSERT_TRUE(aimed) << "the crosshair laid up the barrel's strip, and the lift fired";
  ExpectTheShotThroughTheDrawnMiddle(*aimed);
  // A barrel struck goes off at once; a shot that the wall stops leaves it standing.
  EXPECT_FALSE(barrel->barrel->ActiveInHierarchy()) << "the barrel goes off";
  StepSeconds(1);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

TEST_P(CrosshairShotTest, AShotAFewPixelsUpAHeadOverAWallStrikesIt) {
  ASSERT_NO_FATAL_FAILURE(PlayTheLevel());
  // Seen, the bandits go into their cover and look out over it.
  mobs_->DetectPlayer();
  std::optional<Target> head;
  ASSERT_TRUE(StepUntil([&] { return (head = HeadOverAWall()).has_value(); }, 1200))
      << "a bandit's head shows over a wall";
  ASSERT_NO_FATAL_FAILURE(RaiseTheScope());
  const MobController* bandit = head->bandit;
  const bool hatted = static_cast<bool>(bandit->Hat);
  const std::optional<Aimed> aimed = AimAndLetGo(*head, PictureName("head"));
  ASSERT_TRUE(aimed) << "the crosshair laid up the head's strip, and the lift fired";
  ExpectTheShotThroughTheDrawnMiddle(*aimed);
  // A head shot kills, or knocks the hat off.
  EXPECT_TRUE(bandit->IsDead() || (hatted && !bandit->Hat)) << "the head takes the shot";
  StepSeconds(1);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

std::vector<CrosshairCase> Cases() {
  std::vector<CrosshairCase> cases;
  for (const engine::ScreenSize size :
       {engine::ScreenSize{360, 640}, engine::ScreenSize{540, 960}, engine::ScreenSize{1000, 600}})
    for (const int32_t won : {2, 3})
      for (const double frame : {1.0 / 60, 0.25}) cases.push_back({size, won, frame});
  return cases;
}

// The first chapter's third level and its boss's level.
INSTANTIATE_TEST_SUITE_P(Windows, CrosshairShotTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           return Format("{0}x{1}_after_{2}_won_{3}fps", info.param.size.width,
                                         info.param.size.height, info.param.won,
                                         std::lround(1 / info.param.frameSeconds));
                         });

}  // namespace
}  // namespace zavudu::testing
