/*
 * Checks how stats are created, added up and reported, against two table rows: one positive with a
 * default of 100, one plain. Values are read through GetStat, which creates what is missing, so
 * even a read can change the holder.
 */
#include "gameplay/stats/stats_holder.h"

#include "foundation/text/tabbed_string_builder.h"
#include "support/rules/tables_test.h"

namespace zavudu::testing {
namespace {

class StatsHolderTest : public TablesTest {
 protected:
  StatsHolderTest() {
    LoadContent(
        R"({"game_stats": [{"id": 8, "tech_title": "hp", "positive": 1, "default_value": 100},
                                   {"id": 9, "tech_title": "damage"}]})");
  }
  StatsHolder holder_{permanent_->content};
};

TEST_F(StatsHolderTest, PositiveRowsNeverGoBelowZero) {
  holder_.AddInitialValue(8, 3);
  holder_.AddInitialValue(8, -5);
  // Adding starts from zero, not from the row's default of 100: 3 - 5 gives -2, held at 0.
  EXPECT_EQ(holder_.GetStat(8).Value(), 0);
  EXPECT_EQ(holder_.GetStat(8).InitialValue(), 0);
  holder_.AddInitialValue(9, -5);
  EXPECT_EQ(holder_.GetStat(9).Value(), -5);
}

TEST_F(StatsHolderTest, AddingMakesTheSumTheNewInitialValue) {
  holder_.AddInitialValue(9, 10);
  holder_.GetStat(9).SetValue(4);
  // Adds to the current 4, not to the initial 10, and the 6 becomes both values.
  holder_.AddInitialValue(9, 2);
  EXPECT_EQ(holder_.GetStat(9).Value(), 6);
  EXPECT_EQ(holder_.GetStat(9).InitialValue(), 6);
  StatsHolder other{permanent_->content};
  other.AddStats(holder_);
  other.AddStats(holder_);
  EXPECT_EQ(other.GetStat(9).InitialValue(), 12);
}

TEST_F(StatsHolderTest, MissingStatsTakeTheRowDefaultOrZero) {
  EXPECT_EQ(holder_.GetStat(8).Value(), 100);
  EXPECT_EQ(holder_.GetStat(30).Value(), 0);
  EXPECT_EQ(holder_.GetStat(30).FromInitialProgress(), 0);
  // The reads above stored both: stat 8, and stat 30, which has no row.
  EXPECT_EQ(holder_.Stats.size(), 2u);
}

TEST_F(StatsHolderTest, OnlyARealChangeNotifies) {
  StatModel& hp = holder_.GetStat(8);
  int changes = 0;
  auto subscription = hp.OnValueChanged.Subscribe(this, [&] { ++changes; });
  hp.SetValue(100);
  // The flag makes the change silent: 100 to 40 is a real change, yet it is not counted.
  hp.SetValue(40, true);
  hp.SetInitialValue(50);
  EXPECT_EQ(changes, 0);
  hp.SetValue(25);
  EXPECT_EQ(changes, 1);
  EXPECT_FLOAT_EQ(hp.FromInitialProgress(), 0.5f);
  EXPECT_EQ(hp.ToString(), "Stat 8 value: 25");
  TabbedStringBuilder report;
  holder_.Report(report);
  EXPECT_NE(report.ToString().find("hp: 25"), std::string::npos);
}

}  // namespace
}  // namespace zavudu::testing
