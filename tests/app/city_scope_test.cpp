#include <algorithm>
#include <glm/geometric.hpp>
#include <optional>

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/world_text.h"
#include "engine/ui/ui.h"
#include "gameplay/aiming/auto_raycaster.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/hp_billboard.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/shooting/shooting_events.h"
#include "gameplay/stats/stat_model.h"
#include "meta/city/building_controller.h"
#include "meta/city/city_builder_controller.h"
#include "meta/city/city_builder_ui_aim_controller.h"
#include "meta/city/city_income_view_controller.h"
#include "meta/city/city_target_view_controller.h"
#include "meta/city/target_hierarchy.h"
#include "meta/menu/main_ui_model.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
#include "model/money/money_utils.h"
#include "model/store/shared_model_manager.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/ids/economy_ids.h"
#include "tables/ids/stat_ids.h"
#include "ui/battle/aim/ammo_widgets.h"
#include "ui/battle/aim/interactive_sprite.h"
#include "ui/battle/aim/ui_aim_controller.h"
#include "ui/battle/aim/ui_bullets_controller.h"
#include "ui/battle/hud/ui_active_edges.h"
#include "ui/battle/hud/ui_enemy_compas.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"

namespace zavudu::testing {
namespace {

/// The sight of the city's scope.
constexpr int32_t kCitySight = 4;

class CityScopeTest : public GameTest {
 protected:
  /// The town's controller, once it is up.
  Ref<CityBuilderController> City() { return Root().TryFindServiceDebug<CityBuilderController>(); }

  /// `EnterTheCity`, with `bricks` more to spend on the signs.
  void EnterTheCityWithBricks(int32_t bricks) {
    ASSERT_NO_FATAL_FAILURE(EnterTheTown());
    Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
        AddMoneyCommand{.Id = ZavuduCityBuilderContentMoney::Hummer, .Value = bricks});
    Step(30);
  }

  /// A finger on the aim button, held until the scope is up; false when either never comes.
  bool PressTheAimButton() {
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    if (!StepUntil([&] { return aim && engine::TouchPointOf(*aim->Button); }, 600)) return false;
    engine::Get<engine::Input>().PressTouch(0, *engine::TouchPointOf(*aim->Button));
    const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
    return StepUntil([&] { return aiming->IsAiming(); }, 120);
  }

  /// A finger on the aim button that drags the sight onto `point` until the scope's widget says
  /// `state`, and stays down; false when the tick does not come within 600 frames.
  bool DragTheSightOnto(engine::Vec3 point, CityBuilderUiAimController::WidgetState state) {
    const auto widget = Root().TryFindServiceDebug<CityBuilderUiAimController>();
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    if (!widget || !StepUntil([&] { return aim && engine::TouchPointOf(*aim->Button); }, 600))
      return false;
    engine::Input& input = engine::Get<engine::Input>();
    engine::Vec2 finger = *engine::TouchPointOf(*aim->Button);
    input.PressTouch(0, finger);
    Step(2);
    for (int frame = 0; frame < 600; ++frame) {
      if (widget->State() == state) return true;
      const engine::Vec3 view = engine::Camera::Main()->WorldToViewportPoint(point);
      const engine::ScreenSize screen = engine::Engine::Current().Screen();
      finger += (engine::Vec2(view.x, view.y) - engine::Vec2(0.5f)) *
                engine::Vec2(screen.width, screen.height) * 0.1f;
      input.MoveTouch(0, finger);
      Step();
    }
    return false;
  }

  /// `EnterTheCity`, in a window of `screen`.
  void EnterTheCityAt(engine::ScreenSize screen) {
    ASSERT_NO_FATAL_FAILURE(EnterTheTown());
    engine::Engine::Current().SetScreen(screen);
    Step(30);
  }

  /// The sight dragged onto the safe until its tick shows, the finger still down.
  void AimAtTheSafe() {
    const auto bag = Root().TryFindServiceDebug<CityIncomeViewController>();
    ASSERT_TRUE(bag && bag->Bag() && bag->Bag()->Instance());
    const auto* parts = bag->Bag()->Instance()->GetComponentInChildren<TargetHierarchy>();
    ASSERT_TRUE(parts && parts->target);
    ASSERT_TRUE(DragTheSightOnto(parts->target->Position(),
                                 CityBuilderUiAimController::WidgetState::Collect));
  }

  /// The player's shot on `building`'s sign, then the finger let go.
  void HitTheSignAndLetGo(BuildingController& building) {
    PlayerMobController* player = Root().TryFindServiceDebug<MobsManager>()->Player();
    RequestMobDamageEvent::args = {.targetMob = building.activator->Mob(),
                                   .sourceMob = player,
                                   .sourceStats = player->StatsHolder};
    Root().InvokeEvent<RequestMobDamageEvent>(false, true);
    engine::Get<engine::Input>().ReleaseTouch(0);
  }
};

// In the city the scope shows the city's own sight: the overlay hands it on to the crosshair, the
// aim button and the ammo display, and the auto-shooting follows it, not the weapon's.
TEST_F(CityScopeTest, TheCityHandsItsSightOnToTheWholeScope) {
  ASSERT_NO_FATAL_FAILURE(EnterTheTown());
  Step(30);

  const auto ui = Root().TryFindServiceDebug<UIManager>();
  for (const char* id : {ZavuduUiUiElement::AimView, ZavuduUiUiElement::AimCross,
                         ZavuduUiUiElement::AimButton, ZavuduUiUiElement::Bullets}) {
    const auto element = ui->TryGetElement<UIAimBaseController>(id);
    ASSERT_TRUE(element) << id;
    ASSERT_TRUE(element->Sight()) << id;
    EXPECT_EQ(element->Sight()->Id, kCitySight) << id;
  }
  const RowRef<AimSightEntry> sight = Root().FindContent()->Get<AimSightEntry>(kCitySight);
  const auto raycaster = Root().TryFindServiceDebug<AutoRaycaster>();
  EXPECT_EQ(raycaster->autoShoot, static_cast<bool>(sight->AutoShoot));
  EXPECT_EQ(raycaster->autoShootDelay, sight->AutoShootDelay);
  const auto aim = ui->TryGetElement<UIAimController>(ZavuduUiUiElement::AimView);
  EXPECT_EQ(static_cast<bool>(aim->AutoAimingService()),
            UIAimController::GetAutoAimSpeed(*sight) > 0);

  // The ammo display counts the stat that the player's shots spend.
  const auto bullets = ui->TryGetElement<UIBulletsController>(ZavuduUiUiElement::Bullets);
  ASSERT_TRUE(bullets && bullets->Widget());
  const auto* counter = bullets->Widget()->Container().GetComponentInChildren<engine::Text>();
  ASSERT_TRUE(counter);
  const auto ammo =
      Root().TryFindServiceDebug<ShootingController>()->PlayerMob()->GetStat(GameStats::Ammo);
  ASSERT_TRUE(ammo);
  ammo->SetValue(ammo->Value() + 2);
  bullets->Widget()->Update();
  EXPECT_EQ(counter->GetText(), std::to_string(ammo->ValueInt()));

  // The player's weapon set again, as an equip does: the scope is not built anew, not even once.
  ASSERT_FALSE(aim->Sprites().empty());
  const Ref<engine::SceneObject> mark = aim->Sprites().front()->image().Object();
  Root().TryFindServiceDebug<ShootingController>()->SetEntry(
      Root().FindContent()->Get<AimSightEntry>(1));
  Step();
  EXPECT_EQ(aim->Sight()->Id, kCitySight);
  EXPECT_TRUE(mark) << "the scope's marks are those it had";
  // The held sight is handed on again: the ammo display counts the weapon the player now holds.
  ASSERT_TRUE(bullets->Widget());
  bullets->Widget()->Update();
  const auto* counted = bullets->Widget()->Container().GetComponentInChildren<engine::Text>();
  ASSERT_TRUE(counted);
  EXPECT_NE(counted->GetText(), "0");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A shot at a sign goes through the scope, the reload and, when the building rises, the flight to
// it; none of them brings up the battle's level panels, whose titles have no meaning in a city, nor
// the health bar and portrait, as nothing in a city shoots back.
TEST_F(CityScopeTest, ShootingTheSignsShowsNoBattlePanelNorHitNumbers) {
  ASSERT_NO_FATAL_FAILURE(EnterTheCityWithBricks(50));

  const auto ui = Root().TryFindServiceDebug<UIManager>();
  const auto panelShown = [&] {
    for (const char* id : {ZavuduUiUiElement::LevelObjective, ZavuduUiUiElement::ContractObjective,
                           ZavuduUiUiElement::LevelsProgress, ZavuduUiUiElement::Health}) {
      const auto panel = ui->TryGetElement<UIElementController>(id);
      if (panel && panel->IsActive()) return true;
    }
    for (const engine::Text* text : engine::FindComponents<engine::Text>())
      if (text->GetText().find("Test Stage") != std::string::npos) return true;
    return false;
  };
  // A hit number would count the sign's endless health, over its own count of bricks.
  const auto numberShown = [] {
    for (const engine::WorldText* text : engine::FindComponents<engine::WorldText>())
      if (text->Object().Parent() && text->Object().Parent()->Name() == "DamageLabelContainer" &&
          text->Object().ActiveInHierarchy())
        return true;
    return false;
  };
  BuildingController& building = *City()->Buildings().begin()->second;
  ASSERT_TRUE(building.activator && building.activator->Mob());
  const int32_t level = building.model.GetLevel();
  for (int shot = 0; shot < 8; ++shot) {
    ASSERT_TRUE(PressTheAimButton());
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      ASSERT_FALSE(panelShown()) << "shot " << shot << ", aiming";
    }
    HitTheSignAndLetGo(building);
    for (int frame = 0; frame < 400; ++frame) {
      Step();
      ASSERT_FALSE(panelShown()) << "shot " << shot << ", frame " << frame;
      ASSERT_FALSE(numberShown()) << "shot " << shot << ", frame " << frame;
      if (shot == 0 && frame == 20) SaveShot("city-sign-hit");
    }
  }
  EXPECT_GT(building.model.GetLevel(), level) << "a building rose, with its flight";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// In the city too a finger that rests on the screen's edge through the scope turns the view on,
// once it has rested there a moment, and the edge glows over the scope while it does.
TEST_F(CityScopeTest, TheEdgeGlowsWhileAFingerRestingOnItTurnsTheScope) {
  ASSERT_NO_FATAL_FAILURE(EnterTheTown());
  Step(30);

  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(StepUntil([&] { return aim && engine::TouchPointOf(*aim->Button); }, 600));
  engine::Input& input = engine::Get<engine::Input>();
  engine::Vec2 finger = *engine::TouchPointOf(*aim->Button);
  input.PressTouch(0, finger);
  ASSERT_TRUE(StepUntil([&] { return aiming->IsAiming(); }, 120));
  Step(30);
  const float edge = static_cast<float>(engine::Engine::Current().Screen().width) - 1;
  while (finger.x < edge) {
    finger.x = std::min(edge, finger.x + 6);
    input.MoveTouch(0, finger);
    Step();
  }
  // The turn waits for the moment a finger takes to let go at the edge, then shows.
  StepSeconds(1.1);
  const auto edges = engine::FindComponent<UIActiveEdgesHierarchy>();
  const auto scope = engine::FindComponent<UIAimHierarchy>();
  ASSERT_TRUE(edges && edges->rightEdge && scope);
  EXPECT_TRUE(edges->rightEdge->ActiveInHierarchy() && edges->rightEdge->LocalScale().x > 0.5f)
      << "the right edge glows";
  EXPECT_EQ(edges->Object().Parent(), scope->Object().Parent());
  EXPECT_GT(edges->Object().SiblingIndex(), scope->Object().SiblingIndex()) << "over the scope";
  input.ReleaseTouch(0);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// In the town too, a finger that slides from the aim button to the scope's red X and lifts there
// lowers the scope with the view where it rested before the slide, at a phone's pace and at a few
// frames a second, where the slide takes seconds.
class CityScopeSlideTest : public CityScopeTest, public ::testing::WithParamInterface<double> {};

TEST_P(CityScopeSlideTest, ASlideToTheRedXLeavesTheViewWhereItRested) {
  ASSERT_NO_FATAL_FAILURE(EnterTheTown());
  clock_.SetFrameSeconds(GetParam());
  ASSERT_TRUE(PressTheAimButton());
  StepSeconds(0.5);
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const engine::Vec2 rested = camera->TargetEuler();
  const auto scope = engine::FindComponent<UIAimHierarchy>();
  ASSERT_TRUE(scope && scope->aimCancelButton && engine::TouchPointOf(*scope->aimCancelButton));
  engine::Input& input = engine::Get<engine::Input>();
  const engine::Vec2 from =
      *engine::TouchPointOf(*engine::FindComponent<UIAimButtonHierarchy>()->Button);
  const engine::Vec2 to = *engine::TouchPointOf(*scope->aimCancelButton);
  for (int step = 1; step <= 20; ++step) {
    input.MoveTouch(0, from + (to - from) * (static_cast<float>(step) / 20));
    Step();
  }
  ASSERT_GT(glm::distance(camera->TargetEuler(), rested), 1.0f) << "degrees: the slide turned it";
  input.ReleaseTouch(0);
  StepSeconds(1);
  EXPECT_FALSE(Root().TryFindServiceDebug<PlayerAimingController>()->IsAiming());
  EXPECT_LT(glm::distance(camera->TargetEuler(), rested), 0.01f) << "degrees from the rest";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(FrameSeconds, CityScopeSlideTest, ::testing::Values(1.0 / 60, 1.0 / 3),
                         [](const auto& info) { return info.index == 0 ? "Smooth" : "Slow"; });

// In a 1000 x 600 window the town's scope, turned left by a finger resting in the left edge strip,
// turns back right with a drag of 96 pixels in eight steps from its first step, by each step's own
// pixels, as it is aimed and as it is seen, at a phone's pace and at four frames a second: the
// edge's turn ends with the finger leaving the strip and leaves nothing for the drag to undo.
class CityScopeEdgeBackTest : public CityScopeTest, public ::testing::WithParamInterface<double> {
 protected:
  /// The scope up in the town in a 1000 x 600 window, with frames of `seconds`, and the finger
  /// that holds it rested in the left edge strip until the view turns; the finger.
  std::optional<engine::Vec2> RestAtTheLeftEdge(double seconds) {
    EnterTheCityAt({1000, 600});
    if (HasFatalFailure()) return std::nullopt;
    const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
    if (!PressTheAimButton() || !StepUntil([&] { return aiming->Progress() >= 1; }, 120))
      return std::nullopt;
    FaceTheViewsBound(1);
    clock_.SetFrameSeconds(seconds);
    engine::Input& input = engine::Get<engine::Input>();
    const engine::Vec2 from = input.FindTouch(0)->position;
    engine::Vec2 finger = from;
    for (int step = 1; step <= 8; ++step) {
      finger.x = from.x + (2 - from.x) * static_cast<float>(step) / 8;
      input.MoveTouch(0, finger);
      Step();
    }
    return finger;
  }

  /// How far right of the middle of the view a point that the view's middle looked at lies now,
  /// in pixels: the player's pictures show the turn so.
  static float PixelsRightOf(engine::Vec3 looked) {
    return (engine::Camera::Main()->WorldToViewportPoint(looked).x - 0.5f) * 1000;
  }

  /// A point far along the middle of the view, as the player sees it now.
  static engine::Vec3 Looked() {
    const engine::SceneObject& eye = engine::Camera::Main()->Object();
    return eye.Position() + eye.Forward() * 100.0f;
  }
};

TEST_P(CityScopeEdgeBackTest, ADragBackFromTheLeftEdgeTurnsTheViewBackAtOnce) {
  std::optional<engine::Vec2> rested = RestAtTheLeftEdge(GetParam());
  ASSERT_TRUE(rested) << "the scope is up";
  engine::Vec2 finger = *rested;
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  ASSERT_EQ(camera->EdgeAt(finger.x), -1) << "the finger rests in the left edge strip";
  const float arrived = camera->TargetEuler().y;
  StepSeconds(3);
  ASSERT_LT(camera->TargetEuler().y, arrived - 0.2f) << "degrees: the edge turned the view left";
  const float perPixel = 98.0f / ShootingCameraController::DragWidth() * 1.15f *
                         (engine::Camera::Main()->FieldOfView() / camera->FOVBase());
  for (int step = 1; step <= 8; ++step) {
    const float yaw = camera->TargetEuler().y;
    const engine::Vec3 looked = Looked();
    finger.x += 12;
    engine::Get<engine::Input>().MoveTouch(0, finger);
    Step();
    EXPECT_NEAR(camera->TargetEuler().y - yaw, 12 * perPixel, 0.001f) << "step " << step;
    // The view eases after its aim in quick frames, and was still a little behind the edge's turn.
    EXPECT_LT(PixelsRightOf(looked), -1) << "seen turned right, step " << step;
  }
  const float back = camera->TargetEuler().y;
  StepSeconds(2);
  EXPECT_EQ(camera->TargetEuler().y, back) << "and then the view rests";
  clock_.SetFrameSeconds(1.0 / 60);
  engine::Get<engine::Input>().ReleaseTouch(0);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The player's own pictures, eight seconds apart at two to five frames a second: a look with the
// finger resting at the left edge, 6.5 s more of that rest, a drag of 96 pixels right in steps of
// 12 every 0.15 s, which the long frames see one, two or three at a time, and the next look. Every
// frame of the drag turned the view right, by the whole drag in all; seen from the first look the
// view is further right: each long frame of the rest after that look turned it on by a short
// frame's share only, less than the drag undid.
TEST_F(CityScopeEdgeBackTest, ThePicturesBeforeAndAfterTheDragBackCountTheRestBetweenThem) {
  std::optional<engine::Vec2> rested = RestAtTheLeftEdge(0.3);
  ASSERT_TRUE(rested) << "the scope is up";
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  double now = 0;
  int frames = 0;
  const auto frame = [&] {
    const double seconds = frames++ % 2 ? 0.2 : 0.5;
    clock_.SetFrameSeconds(seconds);
    Step();
    now += seconds;
  };
  while (now < 3) frame();
  const engine::Vec3 looked = Looked();
  const float seen = camera->TargetEuler().y;
  while (now < 9.5) frame();
  const float dragged = camera->TargetEuler().y;
  ASSERT_LT(dragged, seen - 0.2f) << "degrees: the rest after the look turned the view on left";
  const float perPixel = 98.0f / ShootingCameraController::DragWidth() * 1.15f *
                         (engine::Camera::Main()->FieldOfView() / camera->FOVBase());
  const double start = now;
  for (int steps = 0; steps < 8;) {
    steps = std::min(8, static_cast<int>((now - start) / 0.15) + 1);
    engine::Get<engine::Input>().MoveTouch(0, *rested + engine::Vec2(12.0f * steps, 0));
    const float yaw = camera->TargetEuler().y;
    frame();
    EXPECT_GT(camera->TargetEuler().y, yaw) << "the drag turned right with " << steps << " steps";
  }
  EXPECT_NEAR(camera->TargetEuler().y - dragged, 96 * perPixel, 0.001f) << "by the whole drag";
  frame();
  EXPECT_LT(PixelsRightOf(looked), -10) << "pixels: seen from the first look, further right";
  clock_.SetFrameSeconds(1.0 / 60);
  engine::Get<engine::Input>().ReleaseTouch(0);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(FrameSeconds, CityScopeEdgeBackTest, ::testing::Values(1.0 / 60, 0.25),
                         [](const auto& info) { return info.index == 0 ? "Smooth" : "Slow"; });

// The widget by the crosshair and the shot read the same thing under it: wherever the scope says
// that a shot collects the town's income, a shot from there meets the income bag first.
TEST_F(CityScopeTest, WhereTheScopeSaysAShotCollectsTheShotMeetsTheBag) {
  ASSERT_NO_FATAL_FAILURE(EnterTheTown());
  Step(30);
  const auto bag = Root().TryFindServiceDebug<CityIncomeViewController>();
  ASSERT_TRUE(bag && bag->Bag() && bag->Bag()->Instance());
  const auto* parts = bag->Bag()->Instance()->GetComponentInChildren<TargetHierarchy>();
  ASSERT_TRUE(parts && parts->target);
  const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
  const engine::Vec3 centre = parts->target->Position();
  const engine::Vec3 ahead = glm::normalize(centre - eye);
  const engine::Vec3 side = glm::normalize(glm::cross(ahead, engine::Vec3(0, 1, 0)));
  const engine::Vec3 up = glm::cross(side, ahead);
  const auto mobs = Root().TryFindServiceDebug<MobsManager>();
  int collecting = 0;
  for (int row = -20; row <= 20; ++row) {
    for (int column = -20; column <= 20; ++column) {
      const engine::Vec3 aim = centre + side * (column * 0.05f) + up * (row * 0.05f);
      const engine::Ray ray{eye, glm::normalize(aim - eye)};
      const std::vector<engine::RaycastHit> hits = engine::physics::RaycastAll(ray, 100);
      // The widget: the first hit that belongs to a mob.
      const MobController* seen = nullptr;
      for (const engine::RaycastHit& hit : hits) {
        const auto* link =
            hit.collider ? hit.collider->Object().GetComponentInParent<MobHierarchy>() : nullptr;
        if ((seen = link ? mobs->TryGetMobByInstance(&link->Object()) : nullptr)) break;
      }
      if (seen != bag->Bag()) continue;
      ++collecting;
      const engine::Collider* first = hits.front().collider.Get();
      const auto* link = first ? first->Object().GetComponentInParent<MobHierarchy>() : nullptr;
      EXPECT_TRUE(link && mobs->TryGetMobByInstance(&link->Object()) == bag->Bag() &&
                  first->Object().Tag() == "Mob")
          << "aimed " << column * 5 << " cm across and " << row * 5 << " cm up, the shot meets "
          << (first ? first->Object().Path() : std::string("nothing"));
    }
  }
  EXPECT_GT(collecting, 100) << "the bag shows from the player's spot";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A finger that rests with the tick over the safe and lets go, in frames of a third of a second,
// fires through the crosshair of the last frame drawn, and the view's middle stays there while the
// shot lowers the scope: what moves after the shot is the safe, which jolts as it pays out.
TEST_F(CityScopeTest, AShotAtTheSafeGoesThroughTheDrawnCrosshairAndTheViewStaysThere) {
  ASSERT_NO_FATAL_FAILURE(EnterTheCityAt({360, 640}));
  ASSERT_NO_FATAL_FAILURE(AimAtTheSafe());
  clock_.SetFrameSeconds(0.3);
  StepSeconds(1);
  DrawShot("city-release-before");
  const engine::Vec3 drawn = engine::Camera::Main()->Object().Forward();
  const auto shooting = Root().TryFindServiceDebug<ShootingController>();
  std::optional<engine::Vec3> shot;
  Subscription heard = Root().events.Subscribe<PlayerShotEvent>(
      this, [&] { shot = shooting->GetRay()->originalRay.direction; });
  engine::Get<engine::Input>().ReleaseTouch(0);
  Step();
  ASSERT_TRUE(shot) << "the release fired";
  EXPECT_LT(glm::distance(*shot, drawn), 1e-5f) << "the shot's way from the crosshair's";
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  SaveShot("city-release-after");
  for (int frame = 0; frame < 6; ++frame, Step())
    EXPECT_LT(glm::distance(engine::Camera::Main()->Object().Forward(), drawn), 1e-5f)
        << "frame " << frame << " after the shot";
  EXPECT_FALSE(aiming->IsAiming()) << "the shot lowered the scope";
  clock_.SetFrameSeconds(1.0 / 60);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A player who sees the scope's tick over the income bag and lets go collects the income, wherever
// on the bag the sight rests (metres across and up from the bag's middle) and however soon after
// the tick he lets go: here he drags onto the bag as soon as he presses the aim button, before the
// scope is up, and the tick waits until a release would shoot.
class ScopeTickOnTheBag : public CityScopeTest,
                          public ::testing::WithParamInterface<engine::Vec2> {};

TEST_P(ScopeTickOnTheBag, LettingGoCollectsTheIncome) {
  const engine::Vec2 across = GetParam();
  ASSERT_NO_FATAL_FAILURE(EnterTheTown());
  Step(30);
  const auto bag = Root().TryFindServiceDebug<CityIncomeViewController>();
  const auto widget = Root().TryFindServiceDebug<CityBuilderUiAimController>();
  ASSERT_TRUE(bag && bag->Bag() && widget);
  const auto* parts = bag->Bag()->Instance()->GetComponentInChildren<TargetHierarchy>();
  const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
  const engine::Vec3 ahead = glm::normalize(parts->target->Position() - eye);
  const engine::Vec3 side = glm::normalize(glm::cross(ahead, engine::Vec3(0, 1, 0)));
  const engine::Vec3 point =
      parts->target->Position() + side * across.x + glm::cross(side, ahead) * across.y;
  const auto models = Permanent()->GetSharedObject<ISharedModelManager>();
  const int32_t coins = MoneyUtils::GetValue(*models, 2);
  ASSERT_TRUE(DragTheSightOnto(point, CityBuilderUiAimController::WidgetState::Collect))
      << "the tick shows";
  EXPECT_TRUE(Root().TryFindServiceDebug<ShootingController>()->IsReadyToShoot())
      << "the tick waits for the scope";
  engine::Get<engine::Input>().ReleaseTouch(0);
  Step(90);
  EXPECT_GT(MoneyUtils::GetValue(*models, 2), coins);
  TakeReports();
}

INSTANTIATE_TEST_SUITE_P(AcrossTheBag, ScopeTickOnTheBag,
                         ::testing::Values(engine::Vec2(0, 0), engine::Vec2(-0.45f, 0),
                                           engine::Vec2(0.45f, 0), engine::Vec2(0, 0.45f),
                                           engine::Vec2(0, -0.45f), engine::Vec2(-0.3f, 0.3f)));

/// The tallest that a world canvas is drawn on the screen now, in pixels; 0 while the screens hide
/// the world's canvases or none is before the main camera.
float TallestWorldPanel() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || !engine::Get<engine::Ui>().WorldCanvasesShown()) return 0;
  float tallest = 0;
  for (const engine::Canvas* canvas : engine::FindComponents<engine::Canvas>()) {
    if (canvas->Space() != engine::CanvasSpace::World || !canvas->IsRoot()) continue;
    const engine::Mat4 drawn = canvas->DrawnMatrix();
    const engine::Rect rect = canvas->Rectangle().LocalRect();
    const engine::Vec3 low = camera->WorldToScreenPoint(drawn * engine::Vec4(rect.Min(), 0, 1));
    const engine::Vec3 high = camera->WorldToScreenPoint(drawn * engine::Vec4(rect.Max(), 0, 1));
    if (low.z > 0 && high.z > 0) tallest = std::max(tallest, std::abs(high.y - low.y));
  }
  return tallest;
}

// A shot at the full safe lowers the scope at once; the bars over the town's targets, which wait
// while the scope is up, come back only once the view has zoomed back out, at the size they had
// before the shot. On the frame that lowered the scope the view still had the scope's zoom, and
// the bar and its "The safe is full" filled the screen.
class ThePanelsAfterTheScope : public CityScopeTest,
                               public ::testing::WithParamInterface<engine::ScreenSize> {};

TEST_P(ThePanelsAfterTheScope, ComeBackAtTheirSizeOnceTheViewIsOut) {
  ASSERT_NO_FATAL_FAILURE(EnterTheCityAt(GetParam()));
  const float before = TallestWorldPanel();
  ASSERT_GT(before, 0) << "the safe's bar shows";
  ASSERT_NO_FATAL_FAILURE(AimAtTheSafe());
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  engine::Get<engine::Input>().ReleaseTouch(0);
  int lowered = -1, shown = -1;
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    const float tallest = TallestWorldPanel();
    if (aiming->IsAiming()) {
      ASSERT_EQ(tallest, 0) << "frame " << frame << ": the panels wait while the scope is up";
      continue;
    }
    if (lowered < 0) lowered = frame;
    if (tallest > 0 && shown < 0) shown = frame;
    ASSERT_LT(tallest, before * 1.5f)
        << tallest << " pixels on frame " << frame << ", the scope lowered on " << lowered
        << ", with " << before << " before the shot";
  }
  EXPECT_GE(lowered, 0) << "the scope lowered";
  EXPECT_GE(shown, 0) << "the panels came back";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ThePanelsAfterTheScope,
                         ::testing::Values(engine::ScreenSize{360, 640},
                                           engine::ScreenSize{1000, 600}));

// The safe's bar says that it is full only while it is: once a shot has emptied it, its pay-out
// counts down to nothing under no word of being full, on every frame from the shot on.
TEST_F(CityScopeTest, TheSafeSaysItIsFullOnlyUntilItIsEmptied) {
  ASSERT_NO_FATAL_FAILURE(EnterTheTown());
  const auto bag = Root().TryFindServiceDebug<CityIncomeViewController>();
  ASSERT_TRUE(bag && bag->Activator());
  const std::string full = bag->Activator()->Message();
  EXPECT_EQ(full, "The safe is full") << "a new player's safe is full";
  SaveShot("city-safe-full");
  ASSERT_NO_FATAL_FAILURE(AimAtTheSafe());
  const auto models = Permanent()->GetSharedObject<ISharedModelManager>();
  const int32_t coins = MoneyUtils::GetValue(*models, 2);
  engine::Get<engine::Input>().ReleaseTouch(0);
  int paying = 0, stale = -1;
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    if (MoneyUtils::GetValue(*models, 2) == coins) {
      ASSERT_EQ(bag->Activator()->Message(), full) << "frame " << frame << ", before the pay";
      continue;
    }
    if (stale < 0 && !bag->Activator()->Message().empty()) stale = frame;
    if (!bag->activatorInteractive && ++paying == 40) SaveShot("city-safe-paying");
  }
  EXPECT_GT(paying, 0) << "the pay-out counted down";
  EXPECT_LT(stale, 0) << "still full on frame " << stale << ", after the pay";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A shot at the safe shows no health bar over it, nor over any target of the town: their health
// has no end, and a bar drew it as a red line from the safe's panel out past the screen's edge.
class TheSafeEmptied : public CityScopeTest,
                       public ::testing::WithParamInterface<engine::ScreenSize> {};

TEST_P(TheSafeEmptied, ShowsNoHealthBar) {
  ASSERT_NO_FATAL_FAILURE(EnterTheCityAt(GetParam()));
  ASSERT_NO_FATAL_FAILURE(AimAtTheSafe());
  const auto models = Permanent()->GetSharedObject<ISharedModelManager>();
  const int32_t coins = MoneyUtils::GetValue(*models, 2);
  engine::Get<engine::Input>().ReleaseTouch(0);
  const auto barShown = [] {
    for (const HPBillboardHierarchy* bar : engine::FindComponents<HPBillboardHierarchy>())
      if (bar->foreground && bar->foreground->GetColor().a > 0) return true;
    return false;
  };
  int shown = -1;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    if (shown < 0 && barShown()) shown = frame;
    if (frame == 4)
      SaveShot("city-safe-emptied-" + std::to_string(GetParam().width) + "x" +
               std::to_string(GetParam().height));
  }
  EXPECT_LT(shown, 0) << "a health bar on frame " << shown << " after the shot";
  EXPECT_GT(MoneyUtils::GetValue(*models, 2), coins) << "the shot emptied the safe";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, TheSafeEmptied,
                         ::testing::Values(engine::ScreenSize{360, 640},
                                           engine::ScreenSize{1000, 600}));

// After the first shot at the safe the town opens a sign to build, which may stand outside the
// view; as in a battle, an arrow about the screen's centre points the way to it until it is near
// the middle of the view.
class TheSignToBuild : public CityScopeTest,
                       public ::testing::WithParamInterface<engine::ScreenSize> {};

TEST_P(TheSignToBuild, HasAnArrowThatPointsTheWayToIt) {
  ASSERT_NO_FATAL_FAILURE(EnterTheCityAt(GetParam()));
  ASSERT_NO_FATAL_FAILURE(AimAtTheSafe());
  engine::Get<engine::Input>().ReleaseTouch(0);
  StepSeconds(3);
  const auto ui = Root().TryFindServiceDebug<UIManager>();
  const auto compass = ui->TryGetElement<UIEnemyCompasController>(ZavuduUiUiElement::EnemyCompas);
  ASSERT_TRUE(compass && compass->IsActive()) << "the compass shows while looking round";
  const engine::Camera& camera = *engine::Camera::Main();
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  const engine::Vec2 centre(screen.width / 2, screen.height / 2);
  std::vector<Ref<UIEnemyCompasArrowHierarchy>> arrows;
  for (const auto& [spawn, building] : City()->Buildings()) {
    MobController* mob = building->activator ? building->activator->Mob() : nullptr;
    if (!mob || !mob->Interactable || !mob->Instance()) continue;
    const Ref<UIEnemyCompasArrowHierarchy> arrow = compass->ArrowOf(*mob);
    arrows.push_back(arrow);
    ASSERT_TRUE(arrow && arrow->group) << "sign " << building->key;
    const engine::Vec3 seen = camera.WorldToScreenPoint(mob->Instance()->Position());
    const engine::Vec2 way = engine::Vec2(seen) - centre;
    const float aroundUp = arrow->Object().Euler().z;
    const engine::Vec2 pointed(-std::sin(glm::radians(aroundUp)), std::cos(glm::radians(aroundUp)));
    EXPECT_GT(glm::dot(pointed, glm::normalize(way)), 0.99f) << "sign " << building->key;
    const bool aside =
        glm::length(way) > 340 * std::min(screen.width / 1080.0f, screen.height / 1920.0f);
    EXPECT_EQ(arrow->group->Alpha() > 0, aside)
        << "sign " << building->key << " at " << seen.x << ", " << seen.y;
  }
  EXPECT_FALSE(arrows.empty()) << "a sign opened with the first collect";
  SaveShot("city-compass-" + std::to_string(screen.width) + "x" + std::to_string(screen.height));

  // Without bricks the signs turn grey and take no build: their arrows fade.
  const auto models = Permanent()->GetSharedObject<ISharedModelManager>();
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(AddMoneyCommand{
      .Id = ZavuduCityBuilderContentMoney::Hummer,
      .Value = -MoneyUtils::GetValue(*models, ZavuduCityBuilderContentMoney::Hummer)});
  StepSeconds(1);
  for (const Ref<UIEnemyCompasArrowHierarchy>& arrow : arrows)
    EXPECT_EQ(arrow->group->Alpha(), 0) << "with no bricks to build";

  // A compass shown while the signs are closed points at them once they open.
  compass->SetActive(false);
  Step();
  compass->SetActive(true);
  Step();
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = ZavuduCityBuilderContentMoney::Hummer, .Value = 10});
  StepSeconds(1);
  int shown = 0;
  for (const auto& [spawn, building] : City()->Buildings()) {
    MobController* mob = building->activator ? building->activator->Mob() : nullptr;
    if (!mob || !mob->Interactable) continue;
    const Ref<UIEnemyCompasArrowHierarchy> arrow = compass->ArrowOf(*mob);
    ASSERT_TRUE(arrow && arrow->group) << "sign " << building->key << " opened again";
    if (arrow->group->Alpha() > 0) ++shown;
  }
  EXPECT_GT(shown, 0) << "an arrow to a sign out of the middle";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, TheSignToBuild,
                         ::testing::Values(engine::ScreenSize{360, 640},
                                           engine::ScreenSize{1000, 600}));

// The flight to a rising building never takes the camera back behind the hero's eye, where his own
// head and shoulders, seen from behind, would fill the foot of the view.
TEST_F(CityScopeTest, TheFlightToARisingBuildingStaysBeforeTheHerosEye) {
  ASSERT_NO_FATAL_FAILURE(EnterTheCityWithBricks(50));
  BuildingController& building = *City()->Buildings().begin()->second;
  ASSERT_TRUE(building.activator && building.activator->Mob());
  const int32_t level = building.model.GetLevel();
  const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
  engine::Vec3 ahead = building.activator->Mob()->Instance()->Position() - eye;
  ahead.y = 0;
  ahead = glm::normalize(ahead);
  float farthestBack = 0;
  for (int shot = 0; shot < 8 && building.model.GetLevel() == level; ++shot) {
    ASSERT_TRUE(PressTheAimButton());
    Step(30);
    HitTheSignAndLetGo(building);
    for (int frame = 0; frame < 400; ++frame) {
      Step();
      const float back = -glm::dot(engine::Camera::Main()->Object().Position() - eye, ahead);
      if (back > farthestBack && back > 0.05f) SaveShot("city-flight-behind-the-eye");
      farthestBack = std::max(farthestBack, back);
      if (frame == 30) SaveShot("city-flight-" + std::to_string(shot));
    }
  }
  ASSERT_GT(building.model.GetLevel(), level) << "the building rose, with its flight";
  EXPECT_LT(farthestBack, 0.05f) << "the camera stood that far behind the hero's eye";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
