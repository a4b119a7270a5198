/*
 * Checks how contracts are drawn for slots from rule tables, and that the same seeds give the same
 * scenes in a new level, after a restart and within one day. The seeds live in the shared model,
 * which outlasts a level, while each level context makes its own provider that derives the
 * contracts from them. The tests therefore dispose of a level, open another and compare the scene
 * ids by slot. The fixture registers the model's types first, then loads the rules, sets the clock
 * and starts the local data, and the restart test repeats the last three in that order.
 */
#include "gameplay/contracts/contract_levels_provider.h"

#include "core/storage/local_data.h"
#include "foundation/time/date_time.h"
#include "gameplay/states/register_states.h"
#include "meta/inventory/register_inventory.h"
#include "model/save/auto_save.h"
#include "model/save/save_system_controller.h"
#include "model/schema/campaign_models.h"
#include "model/schema/contract_models.h"
#include "support/rules/rules_test.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu::testing {
namespace {

// The numbers are just large enough for two open slots: a contract takes three levels, two common
// and one final, so two contracts use up all four common scenes and both final ones. Slot 3 asks
// for level 5 and stays locked.
constexpr const char* kRules = R"(
      "contract_slots": [{"id": 1}, {"id": 2}, {"id": 3, "requirement_level": 5}],
      "contract_types": [{"id": 1, "levels_count": 3, "reward": 1}],
      "money_batch": [{"id": 1}],
      "money_batch_element": [{"id": 1, "money_batch": 1, "money": 2, "amount": 5}],
      "slot_contract_types": [{"id": 1, "slot": 1, "contract_type": 1, "weight": 1},
                              {"id": 2, "slot": 2, "contract_type": 1, "weight": 1},
                              {"id": 3, "slot": 3, "contract_type": 1, "weight": 1}],
      "level_scene": [{"id": 11}, {"id": 12}, {"id": 13}, {"id": 14}, {"id": 15}, {"id": 16}],
      "contract_levels": [{"id": 1, "level_scene": 11, "final_level": 1},
                          {"id": 2, "level_scene": 12, "final_level": 1},
                          {"id": 3, "level_scene": 13, "common_level": 1},
                          {"id": 4, "level_scene": 14, "common_level": 1},
                          {"id": 5, "level_scene": 15, "common_level": 1},
                          {"id": 6, "level_scene": 16, "common_level": 1}])";

class ContractLevelsProviderTest : public RulesTest {
 protected:
  ContractLevelsProviderTest() {
    RegisterStates(Registry());
    RegisterLevelFlow(Registry());
    RegisterInventory(Registry());
    // This is a static switch, so the destructor turns it off again for the tests that follow.
    ContractLevelsProvider::debugUnrestrictedContracts = true;
    LoadRules(kRules);
    SetNow(1700000000);
    StartLocalData();
  }
  ~ContractLevelsProviderTest() override {
    ContractLevelsProvider::debugUnrestrictedContracts = false;
  }

  /// The scene ids of each derived contract, by slot.
  std::map<int32_t, std::vector<int32_t>> Scenes(const ContractLevelsProvider& provider) {
    std::map<int32_t, std::vector<int32_t>> scenes;
    for (const auto& [slot, contract] : *provider.Contracts()) {
      // A contract without scenes adds no entry to the map, which is how a locked slot can be told
      // from an open one.
      for (const auto& scene : contract.scenes) scenes[slot].push_back(scene.Id());
    }
    return scenes;
  }

  Ref<Context> level_;
};

TEST_F(ContractLevelsProviderTest, TheSameSeedsGiveTheSameContractsAndLockedSlotsWait) {
  level_ = CreateLevelContext("First");
  const auto opened = level_->GetSharedObject<ContractLevelsProvider>();
  const auto first = Scenes(*opened);
  ASSERT_EQ(first.count(1) + first.count(2), 2u);
  ASSERT_EQ(first.at(1).size(), 3u);
  ASSERT_EQ(first.at(2).size(), 3u);
  EXPECT_TRUE(opened->Contracts()->at(3).isLevelRequired) << "locked by campaign progress";
  EXPECT_EQ(first.count(3), 0u);
  // The final level is the last of a contract's scenes, so back() gives it.
  const auto final1 = first.at(1).back(), final2 = first.at(2).back();
  EXPECT_TRUE(final1 == 11 || final1 == 12) << "the final level is drawn from the final scenes";
  EXPECT_NE(final1, final2) << "no scene is used by two contracts while others are left";
  // The first level must go before the second is made; the seeds stay behind in the model.
  level_->Dispose();

  level_ = CreateLevelContext("Second");
  const auto provider = level_->GetSharedObject<ContractLevelsProvider>();
  EXPECT_EQ(Scenes(*provider), first) << "no new day, no new seeds";
  // This is the slot's id, not a position in a list: 2 picks the contract that first.at(2) holds.
  provider->CurrentSlotIndex = 2;
  const LevelArgs level = provider->GetLevelWithOffset(0);
  EXPECT_EQ(level.type, GameStateEnum::Contract);
  EXPECT_EQ(level.sceneEntry.Id(), first.at(2).front());
  // Both parts are two digits and count one up: slot 2 gives 03, and offset 2, the third level,
  // gives 03.
  EXPECT_EQ(provider->GetStatisticsTitle(provider->GetLevelWithOffset(2)), "c03_03");
  // The second card reads as the second contract, though its slot's id + 1 is 3.
  EXPECT_EQ(provider->GetNumberTitle(provider->GetLevelWithOffset(2), "-"), "2-3");
  EXPECT_FALSE(provider->GetRewardForLevel()) << "only the last level pays";
  // With two of three levels complete, the current level is the last one, so the reward appears.
  Edit([&] { Model().GetNode<ContractSlotsSharedModel>(2)->SetLevelsComplete(2); });
  ASSERT_TRUE(provider->GetRewardForLevel());
  // The amount is found through the tables: contract type 1 names money batch 1, whose one element
  // gives 5.
  EXPECT_EQ(provider->GetRewardForLevel()->LastValue.Value, 5);
}

TEST_F(ContractLevelsProviderTest, ContractsAreTheSameAfterARestart) {
  // Used on both sides of the restart: it sets up the save system, starts loading and steps frames
  // until the load is done, so that nothing reads the model before the saved state is in it.
  const auto startSave = [&] {
    SaveSystemModuleController().Execute(*permanent_);
    permanent_->GetSharedObject<SaveSystemController>()->Load();
    ASSERT_TRUE(
        StepUntil([&] { return permanent_->GetSharedObject<SaveSystemController>()->IsLoaded(); }));
  };
  startSave();
  level_ = CreateLevelContext("Before");
  const auto before = Scenes(*level_->GetSharedObject<ContractLevelsProvider>());
  const int32_t generated = Model().GetNode<ZavuduContractsSharedModel>()->GenerationTimestamp();
  level_->Dispose();
  permanent_->GetSharedObject<SaveSystemController>()->Save();
  // Gives the save some frames to be written before the model is thrown away.
  Step(2);

  RestartModel();
  // The restarted model needs its rules again before the save is loaded and contracts are derived
  // from them.
  LoadRules(kRules);
  // An hour later is still the same day in UTC, 23:13 after 22:13, so the passing of time alone
  // gives no cause for new seeds.
  SetNow(1700000000 + 3600);
  StartLocalData();
  startSave();
  // Rules out a match of two zeros, which would pass even if no contracts had ever been generated.
  ASSERT_NE(generated, 0);
  EXPECT_EQ(Model().GetNode<ZavuduContractsSharedModel>()->GenerationTimestamp(), generated)
      << "the seeds come from the save";
  level_ = CreateLevelContext("After");
  EXPECT_EQ(Scenes(*level_->GetSharedObject<ContractLevelsProvider>()), before);
}

TEST_F(ContractLevelsProviderTest, WithoutACurrentContractALevelIsReportedAndEmpty) {
  level_ = CreateLevelContext();
  const auto provider = level_->GetSharedObject<ContractLevelsProvider>();
  // No slot has the id 9, so the provider must hand back a level without a scene and report it
  // rather than fail.
  provider->CurrentSlotIndex = 9;
  EXPECT_FALSE(provider->GetActualLevel().sceneEntry);
  EXPECT_THAT(TakeReportKeys(), ::testing::Contains("CONTRACTS"));
}

TEST_F(ContractLevelsProviderTest, ScenesWhoseBiomeBundleIsOnTheDeviceAreDrawnFirst) {
  // These rules replace the fixture's before a provider exists. Biome 1 has one final scene, 11,
  // and two common ones, 13 and 14: exactly the three that the contract needs.
  LoadRules(R"(
    "contract_slots": [{"id": 1}],
    "contract_types": [{"id": 1, "levels_count": 3}],
    "slot_contract_types": [{"id": 1, "slot": 1, "contract_type": 1, "weight": 1}],
    "bioms": [{"id": 1, "bundle": "here.zbundle"}, {"id": 2, "bundle": "away.zbundle"}],
    "level_scene": [{"id": 11, "biom": 1}, {"id": 12, "biom": 2}, {"id": 13, "biom": 1},
                    {"id": 14, "biom": 1}, {"id": 15, "biom": 2}, {"id": 16, "biom": 2}],
    "contract_levels": [{"id": 1, "level_scene": 11, "final_level": 1},
                        {"id": 2, "level_scene": 12, "final_level": 1},
                        {"id": 3, "level_scene": 13, "common_level": 1},
                        {"id": 4, "level_scene": 14, "common_level": 1},
                        {"id": 5, "level_scene": 15, "common_level": 1},
                        {"id": 6, "level_scene": 16, "common_level": 1}])");
  // The content is no real archive; that the file is there under the bundle's name is enough to
  // count as on the device.
  dataFolder_.Write("cache/content/bioms/bundle/here.zbundle", "zip");
  level_ = CreateLevelContext();
  std::vector<int32_t> scenes = Scenes(*level_->GetSharedObject<ContractLevelsProvider>()).at(1);
  // The seeds decide the order of the common levels, so the test compares which scenes were drawn
  // and not their order.
  std::sort(scenes.begin(), scenes.end());
  EXPECT_EQ(scenes, (std::vector<int32_t>{11, 13, 14}));
}

TEST_F(ContractLevelsProviderTest, TheDaysFirstStartIsKeptUntilANewDay) {
  constexpr char kKey[] = "SCHEDULED_NOTIFICATION_TIME";
  const DateTime earlier = DateTime::Now() - TimeSpanFromSeconds(60);
  LocalData::SetValue(kKey, earlier);
  level_ = CreateLevelContext("First");
  level_->GetSharedObject<ContractLevelsProvider>();
  level_->Dispose();
  // A minute ago may lie before midnight, so the test works out which outcome to expect instead of
  // assuming the same day.
  const bool sameDay = earlier.Date() == DateTime::Today();
  EXPECT_EQ(LocalData::GetValueSafe<DateTime>(kKey) == earlier, sameDay);

  // An hour before today's midnight is 23:00 yesterday, whatever the time of the run.
  LocalData::SetValue(kKey, DateTime::Today() - TimeSpanFromSeconds(3600));
  level_ = CreateLevelContext("Second");
  // Making the provider is what updates the stored time, so its result is not used.
  level_->GetSharedObject<ContractLevelsProvider>();
  EXPECT_EQ(LocalData::GetValueSafe<DateTime>(kKey).Date(), DateTime::Today()) << "yesterday's";
}

}  // namespace
}  // namespace zavudu::testing
