#include <algorithm>

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/aiming/auto_raycaster.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/stats/stat_model.h"
#include "meta/city/building_controller.h"
#include "meta/city/city_builder_controller.h"
#include "meta/menu/main_ui_model.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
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
  /// Started with the town open, and its buildings up and playing.
  void EnterTheCity() {
    StartAndPlay();
    CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 3);
    RelaunchGame();
    ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
    Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::CityBuilder);
    ASSERT_TRUE(StepUntil(
        [this] {
          const auto city = Root().TryFindServiceDebug<CityBuilderController>();
          return city && !city->Buildings().empty() && Playing();
        },
        1200));
  }
};

// In the city the scope shows the city's own sight: the overlay hands it on to the crosshair, the
// aim button and the ammo display, and the auto-shooting follows it, not the weapon's.
TEST_F(CityScopeTest, TheCityHandsItsSightOnToTheWholeScope) {
  ASSERT_NO_FATAL_FAILURE(EnterTheCity());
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
TEST_F(CityScopeTest, ShootingTheSignsShowsNoBattlePanel) {
  ASSERT_NO_FATAL_FAILURE(EnterTheCity());
  const auto city = [this] { return Root().TryFindServiceDebug<CityBuilderController>(); };
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = ZavuduCityBuilderContentMoney::Hummer, .Value = 50});
  Step(30);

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
  BuildingController& building = *city()->Buildings().begin()->second;
  ASSERT_TRUE(building.activator && building.activator->Mob());
  const int32_t level = building.model.GetLevel();
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  engine::Input& input = engine::Get<engine::Input>();
  for (int shot = 0; shot < 8; ++shot) {
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    ASSERT_TRUE(StepUntil([&] { return aim && engine::TouchPointOf(*aim->Button); }, 600));
    input.PressTouch(0, *engine::TouchPointOf(*aim->Button));
    ASSERT_TRUE(StepUntil([&] { return aiming->IsAiming(); }, 120));
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      ASSERT_FALSE(panelShown()) << "shot " << shot << ", aiming";
    }
    PlayerMobController* player = Root().TryFindServiceDebug<MobsManager>()->Player();
    RequestMobDamageEvent::args = {.targetMob = building.activator->Mob(),
                                   .sourceMob = player,
                                   .sourceStats = player->StatsHolder};
    Root().InvokeEvent<RequestMobDamageEvent>(false, true);
    input.ReleaseTouch(0);
    for (int frame = 0; frame < 400; ++frame) {
      Step();
      ASSERT_FALSE(panelShown()) << "shot " << shot << ", frame " << frame;
    }
  }
  EXPECT_GT(building.model.GetLevel(), level) << "a building rose, with its flight";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// In the city too a finger that rests on the screen's edge through the scope turns the view on, and
// the edge glows over the scope while it does.
TEST_F(CityScopeTest, TheEdgeGlowsWhileAFingerRestingOnItTurnsTheScope) {
  ASSERT_NO_FATAL_FAILURE(EnterTheCity());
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
  Step(30);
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

}  // namespace
}  // namespace zavudu::testing
