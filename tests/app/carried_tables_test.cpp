/*
 * Starts the game afresh for each test and reads table rows through the content held by the
 * permanent context. One test compares the item and effect ids of four mobs with expected lists;
 * the other follows the links of two settings rows.
 */
#include <vector>

#include "assets/tables/audio_tables.h"
#include "assets/tables/graphics_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "support/app/game_test.h"
#include "tables/battle/base_mob_tables.h"
#include "tables/battle/effect_tables.h"
#include "tables/economy/item_tables.h"

// The shipped tables that the game binds with its content and plays nothing from: the plain forms
// of the mobs, the graphics settings and the sounds of the money-and-buildings line. On the running
// game their links reach the rows they name.

namespace zavudu::testing {
namespace {

class CarriedTablesTest : public GameTest {
 protected:
  void SetUp() override {
    StartGame();
    // A fatal failure here keeps the test body from running.
    ASSERT_TRUE(GiveConsent());
  }

  // Dereferences the result unchecked, so call it only once SetUp has started the game.
  const Content& Store() { return *Permanent()->FindContent(); }
};

TEST_F(CarriedTablesTest, ThePlainMobsCarryTheirItemsAndEffects) {
  struct Case {
    int32_t mob;
    std::vector<int32_t> items;
    std::vector<int32_t> effects;
  };
  // Order and length count, as whole vectors are compared; an empty list expects a mob with no
  // links.
  const Case cases[] = {{1, {1001, 1301, 2001}, {}},
                        {2, {1001, 1104, 2101}, {1, 5, 8, 9}},
                        {3, {1001, 1108, 2103}, {3, 5, 8, 9}},
                        {4, {1002}, {}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.mob);
    const auto mob = Store().Get<MobsEntry>(each.mob);
    ASSERT_TRUE(mob);
    std::vector<int32_t> items;
    // An unresolved link becomes 0, so mob 1 would show {1001, 0, 2001} in the failure instead of
    // crashing the test.
    for (const auto& item : mob->Items) items.push_back(item ? item->Id : 0);
    EXPECT_EQ(items, each.items);
    std::vector<int32_t> effects;
    for (const auto& link : mob->Effects) {
      EXPECT_TRUE(link->Moment.Entry());
      effects.push_back(link->Effect.Entry() ? link->Effect.Entry()->Id : 0);
    }
    EXPECT_EQ(effects, each.effects);
  }
}

TEST_F(CarriedTablesTest, TheSettingsRowsAreRowOneAndNameRowsThatExist) {
  const auto graphics = Store().GetSettings<GraphicsSettingsEntry>();
  ASSERT_TRUE(graphics);
  EXPECT_GT(graphics->ShadowDistance, 0);
  const auto tycoon = Store().GetSettings<TycoonAudioSettingsEntry>();
  ASSERT_TRUE(tycoon);
  EXPECT_TRUE(tycoon->Ambient.Entry());
  // The braced list deduces a single pointer type, so a link added here must have the same type as
  // the rest.
  for (const auto* group :
       {&tycoon->BuildingHiring, &tycoon->CleaningFinished, &tycoon->EmployeeSpawn,
        &tycoon->LevelUp, &tycoon->MoneyBuildSpend, &tycoon->MoneyCollision, &tycoon->MoneyRelease,
        &tycoon->ObjectsInteraction, &tycoon->PlayerStartCleaning, &tycoon->PopupOpen,
        &tycoon->ReceptionProgressBar, &tycoon->StarGet, &tycoon->VipFirstSpawn,
        &tycoon->VipSoonLeaving})
    EXPECT_TRUE(group->Entry());
}

}  // namespace
}  // namespace zavudu::testing
