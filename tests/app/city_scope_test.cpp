#include "content/store/content.h"
#include "core/context/context.h"
#include "gameplay/aiming/auto_raycaster.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "meta/city/city_builder_controller.h"
#include "meta/menu/main_ui_model.h"
#include "support/app/game_test.h"
#include "tables/battle/aim_sight_tables.h"
#include "ui/battle/aim/ui_aim_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"

namespace zavudu::testing {
namespace {

/// The sight of the city's scope.
constexpr int32_t kCitySight = 4;

using CityScopeTest = GameTest;

// In the city the scope shows the city's own sight: the overlay hands it on to the crosshair, the
// aim button and the ammo display, and the auto-shooting follows it, not the weapon's.
TEST_F(CityScopeTest, TheCityHandsItsSightOnToTheWholeScope) {
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 3);
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::CityBuilder);
  const auto city = [this] { return Root().TryFindServiceDebug<CityBuilderController>(); };
  ASSERT_TRUE(StepUntil([&] { return city() && !city()->Buildings().empty() && Playing(); }, 1200));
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
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
