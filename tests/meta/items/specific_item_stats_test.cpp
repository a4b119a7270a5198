#include "content/store/content.h"
#include "gameplay/stats/stats_holder.h"
#include "meta/items/specific_item_stats_helper.h"
#include "support/rules/rules_test.h"
#include "tables/economy/item_tables.h"

// The stats that an item adds for the weapon type in the mob's hands.

namespace zavudu::testing {
namespace {

constexpr int32_t kDamage = 19;
constexpr int32_t kReload = 20;
constexpr int32_t kAiming = 21;

// Item 101 has 2 of stat 30 and 5 of stat 31. Stat 30 counts as damage for weapons of type 1;
// stat 31 counted as reload speed for type 2, but a later row makes it aiming speed for type 1.
class SpecificItemStatsTest : public RulesTest {
 protected:
  SpecificItemStatsTest() {
    LoadRules(R"(
      "item_types": [{"id": 1}, {"id": 2}],
      "item": [{"id": 101}],
      "item_stats": [{"id": 1, "item": 101, "stat": 30, "value": 2},
                     {"id": 2, "item": 101, "stat": 31, "value": 5}],
      "specific_weapon_stats": [{"id": 1, "item_type": 1, "main_stat": 19, "specific_stat": 30},
                                {"id": 2, "item_type": 2, "main_stat": 20, "specific_stat": 31},
                                {"id": 3, "item_type": 1, "main_stat": 21, "specific_stat": 31}])");
  }

  StatsHolder Apply(int32_t weaponItemType) {
    StatsHolder stats;
    SpecificItemStatsHelper::TryApplyStat(*permanent_, *permanent_->content->Get<ItemEntry>(101),
                                          stats, weaponItemType);
    return stats;
  }
  static float Initial(const StatsHolder& stats, int32_t stat) {
    const StatModel* model = stats.TryGetStat(stat);
    return model ? model->InitialValue() : 0;
  }
};

TEST_F(SpecificItemStatsTest, OnlyTheRowsOfTheWeaponsTypeAddTheirMainStat) {
  struct Case {
    int32_t weaponType;
    float damage;
    float reload;
    float aiming;
  };
  for (const Case& each : {Case{1, 2, 0, 5}, Case{2, 0, 0, 0}, Case{3, 0, 0, 0}}) {
    SCOPED_TRACE(each.weaponType);
    const StatsHolder stats = Apply(each.weaponType);
    EXPECT_EQ(Initial(stats, kDamage), each.damage);
    EXPECT_EQ(Initial(stats, kReload), each.reload);
    EXPECT_EQ(Initial(stats, kAiming), each.aiming);
  }
}

TEST_F(SpecificItemStatsTest, ContentLoadedAnewIsReadAnew) {
  EXPECT_EQ(Initial(Apply(1), kDamage), 2);
  LoadRules(R"(
      "item": [{"id": 101}],
      "item_stats": [{"id": 1, "item": 101, "stat": 30, "value": 2}],
      "specific_weapon_stats": [{"id": 1, "item_type": 1, "main_stat": 21, "specific_stat": 30}])");
  const StatsHolder stats = Apply(1);
  EXPECT_EQ(Initial(stats, kDamage), 0);
  EXPECT_EQ(Initial(stats, kAiming), 2);
}

}  // namespace
}  // namespace zavudu::testing
