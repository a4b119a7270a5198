/*
 * Steps the city levels provider through a table of five cities and checks which city it reports,
 * how it titles it and whether another follows. The fixture sets the player's city directly in the
 * shared model and records the index of each GoToCityCommand, so a test can tell a plain read from
 * a step that moves the player.
 */
#include "meta/city/city_builder_levels_provider.h"
#include "meta/city/city_builder_model.h"
#include "meta/city/city_commands.h"
#include "model/commands/shared_commands_manager.h"
#include "model/schema/city_models.h"
#include "support/rules/rules_test.h"
#include "tables/levels/city_tables.h"

namespace zavudu::testing {
namespace {

class CityLevelsProviderTest : public RulesTest {
 protected:
  CityLevelsProviderTest() {
    // Ids start at 11 while indices start at 0, so mixing the two up shows: index 3 is id 14.
    LoadRules(R"(
      "city": [{"id": 11, "sort": 1, "title": "Harbour"}, {"id": 12, "sort": 2},
               {"id": 13, "sort": 3}, {"id": 14, "sort": 4}, {"id": 15, "sort": 5,
               "title": "Summit"}])");
    CreateUser();
    provider_ = permanent_->GetSharedObject<CityBuilderLevelsProvider>();
    subscription_ = Commands().AddCommandHandler<GoToCityCommand>(
        this, [this](const GoToCityCommand& command) { moves_.push_back(command.cityIndex); });
  }

  void SetCity(int32_t index) {
    Edit([&] { Model().GetNode<CitySharedModel>()->SetCityIndex(index); });
  }

  Ref<CityBuilderLevelsProvider> provider_;
  Subscription subscription_;
  std::vector<int32_t> moves_;
};

TEST_F(CityLevelsProviderTest, StepsWrapRoundTheCitiesAndMoveThePlayer) {
  SetCity(4);
  const LevelArgs last = provider_->GetActualLevel();
  EXPECT_EQ(last.type, GameStateEnum::CityBuilder);
  EXPECT_EQ(last.levelIndex, 4);
  EXPECT_EQ(provider_->GetTitle(last), "Summit");
  EXPECT_EQ(provider_->GetNumberTitle(last, "-"), "4");
  EXPECT_TRUE(moves_.empty()) << "offset 0 moves nobody";
  // Each step starts from where the last one left the player: 4 + 1 wraps to 0, then 0 - 1 wraps
  // back to 4.
  EXPECT_EQ(provider_->GetLevelWithOffset(1).levelIndex, 0);
  EXPECT_EQ(Model().GetNode<CitySharedModel>()->CityIndex(), 0);
  EXPECT_EQ(provider_->GetLevelWithOffset(-1).levelIndex, 4);
  EXPECT_THAT(moves_, ::testing::ElementsAre(0, 4));
}

TEST_F(CityLevelsProviderTest, CollectDataTellsWhetherAnotherCityFollows) {
  CityBuilderModel model;
  SetCity(3);
  provider_->CollectData(model);
  EXPECT_EQ(model.currentCity->Id, 14);
  EXPECT_TRUE(model.hasNextCity);
  SetCity(4);
  provider_->CollectData(model);
  // Index 4 is the last of five rows. Only stepping wraps, hasNextCity doesn't.
  EXPECT_EQ(model.currentIndex, 4);
  EXPECT_FALSE(model.hasNextCity);
}

}  // namespace
}  // namespace zavudu::testing
