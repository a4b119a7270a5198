/*
 * Loads a small set of tables in which a mob has effects of its own and an item that brings more,
 * then records the effects handed to the callback for one moment. The expected list checks both
 * the filter and the order.
 */
#include "gameplay/mobs/mob_fx_utils.h"

#include "gameplay/mobs/mob_fixture.h"
#include "tables/battle/effect_tables.h"

namespace zavudu::testing {
namespace {

class MobFxUtilsTest : public MobTest {
 protected:
  MobFxUtilsTest() {
    LoadContent(R"({
      "moments": [{"id": 1, "tech_title": "death"}, {"id": 2, "tech_title": "spawn"}],
      "effects": [{"id": 1, "moment": 1, "scale": 1}, {"id": 2, "moment": 2, "scale": 1},
                  {"id": 3, "moment": 1, "scale": 1}, {"id": 4, "moment": 1, "scale": 1}],
      "zavudu_mobs": [{"id": 1, "mob_type": 2}],
      "zavudu_mob_effects": [{"id": 1, "mob": 1, "effect": 3}, {"id": 2, "mob": 1, "effect": 2}],
      "slots": [{"id": 2, "tech_title": "weapon"}],
      "item": [{"id": 1, "slot": 2}],
      "zavudu_mob_items": [{"id": 1, "mob": 1, "item": 1}],
      "item_fx": [{"id": 1, "item": 1, "fx": 1}, {"id": 2, "item": 1, "fx": 4}]
    })");
  }
};

TEST_F(MobFxUtilsTest, TheMobsOwnEffectsComeBeforeItsItemsAndSkippedOnesAreLeftOut) {
  auto mob = MakeEnemy(1);
  Store().Get<EffectsEntry>(4)->debugSkip = true;
  std::vector<int32_t> played;
  // Of the mob's own effects 3 and 2 only 3 belongs to "death"; its item adds 1 and 4, and 4 is
  // skipped by the flag.
  MobFxUtils::HandleEffects("death", mob->Entry, mob->Items,
                            [&](const EffectsEntry& effect) { played.push_back(effect.Id); });
  EXPECT_EQ(played, (std::vector<int32_t>{3, 1}));
  // The flag sits on the stored table row, not on a copy, so it is put back.
  Store().Get<EffectsEntry>(4)->debugSkip = false;
  mob->Dispose();
}

}  // namespace
}  // namespace zavudu::testing
