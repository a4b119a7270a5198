#include <gmock/gmock.h>

#include "app/game_types.h"
#include "content/settings/settings_item.h"
#include "core/registry/executor_addon.h"
#include "model/store/shared_model_manager.h"
#include "model/store/shared_model_map_node.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

template <class Base>
std::vector<std::string> NamesOf(const TypeRegistry& registry) {
  std::vector<std::string> names;
  for (const RegisteredType& type : registry.TypesOf(typeid(Base))) names.push_back(type.Name());
  return names;
}

TEST(RegistryTablesTest, ConsumersSeeTheFixedOrders) {
  const TypeRegistry registry = MakeGameRegistry();

  EXPECT_THAT(NamesOf<ExecutorAddon>(registry),
              ElementsAre("BonusExecutorAddon", "ExecutorAddon", "MigrationsExecuterAddon",
                          "ShardLogicAddon", "SaveSystemModuleController"));
  EXPECT_THAT(NamesOf<SettingsItem>(registry),
              ElementsAre("ZavuduContentSettingsEntry", "SaveSystemSettingsEntry",
                          "NotificationsSettingsEntry", "AudioSettingsEntry"));
  EXPECT_THAT(NamesOf<ISharedLogicCreateUserController>(registry),
              ElementsAre("TimeMachineActivator", "InitializeInventoryCommandController",
                          "MoneyCreateUserController"));
  const std::vector<std::string> nodes = NamesOf<ISharedModelNode>(registry);
  ASSERT_EQ(nodes.size(), 24u);
  EXPECT_EQ(nodes.front(), "SingleModelNode<PlayerEnergySharedModel>");
  EXPECT_EQ(nodes.back(), "SingleModelNode<UserSharedModel>");
}

TEST(RegistryTablesTest, DeveloperSettingsKeepTheirOrderAndSorts) {
  const TypeRegistry registry = MakeGameRegistry();
  std::vector<std::pair<std::string, int>> holders;
  for (const auto& holder : registry.Holders()) holders.emplace_back(holder.key, holder.sort);

  EXPECT_THAT(
      holders,
      ElementsAre(Pair("UiDeveloperSettings", 1000), Pair("BonusDeveloperSettings", 1000),
                  Pair("LogTargets", 10), Pair("VornhelmUtilsDeveloperSettings", 1000),
                  Pair("UISystemDeveloperSettings", 1000),
                  Pair("SaveSystemDeveloperSettings", 1000),
                  Pair("ErrorReporterDeveloperSettings", 1000),
                  Pair("DynamicTweenConstructorDeveloperSettings", 1000),
                  Pair("DeployLoaderDeveloperSettings", 1000), Pair("FilesDeveloperSettings", 1000),
                  Pair("SharedLogicDeveloperSettings", 0)));
}

}  // namespace
}  // namespace zavudu::testing
