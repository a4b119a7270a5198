/*
 * Checks when the city tab counts as unlocked, by editing the player's completed levels and A/B
 * test id in the shared model and asking the controller's static check after each edit.
 */
#include "gameplay/states/register_states.h"
#include "meta/city/city_builder_tab_ui_controller.h"
#include "meta/city/register_city.h"
#include "model/schema/campaign_models.h"
#include "model/schema/user_models.h"
#include "support/rules/rules_test.h"

namespace zavudu::testing {
namespace {

// The city opens at 4 campaign levels.
class CityTabTest : public RulesTest {
 protected:
  CityTabTest() {
    RegisterStates(Registry());
    RegisterCity(Registry());
    LoadRules(R"("zavudu_building_settings": [{"id": 1, "unlock_levels_count": 4}])");
    CreateUser();
  }
};

TEST_F(CityTabTest, TheCityOpensAtItsLevelCountAndNeverInAbTestEight) {
  int32_t required = 0;
  Edit([&] { Model().GetNode<ZavuduCampaignSharedModel>()->SetTotalLevelsComplete(3); });
  EXPECT_FALSE(CityBuilderTabUiController::CheckUnlocked(*permanent_, required));
  // The required count is filled in even when the answer is no.
  EXPECT_EQ(required, 4);
  Edit([&] { Model().GetNode<ZavuduCampaignSharedModel>()->SetTotalLevelsComplete(4); });
  EXPECT_TRUE(CityBuilderTabUiController::CheckUnlocked(*permanent_, required));
  // The level count stays at 4, so the test id alone turns the answer back to locked.
  Edit([&] { Model().GetNode<AbTestSharedModel>()->SetAbTestId(8); });
  EXPECT_FALSE(CityBuilderTabUiController::CheckUnlocked(*permanent_, required));
}

}  // namespace
}  // namespace zavudu::testing
