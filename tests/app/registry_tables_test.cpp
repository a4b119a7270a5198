/*
 * Pins what the registry from MakeGameRegistry holds and in what order, as its consumers meet it.
 * Plain type lists, developer settings, methods and argument providers are read straight from
 * TypeRegistry, while keyed maps go through an assembly scanner built on it. NamesOf gives class
 * names and KeysOf gives scanner keys, and one type can differ between the two. Expectations are
 * literal lists, sorts and counts, so adding, dropping or moving an entry usually means changing
 * them here as well. The version label test also swaps the global Context::root and must clear it
 * before it ends.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "animation/animators/animator_interface.h"
#include "app/cached_assembly_scanner_info_provider.h"
#include "app/game_types.h"
#include "content/settings/settings_entry.h"
#include "content/settings/settings_item.h"
#include "content/store/content_map_fabric.h"
#include "content/store/row_class_names.h"
#include "core/context/context.h"
#include "core/context/context_instance.h"
#include "core/developer/debug_method.h"
#include "core/registry/assembly_scanner.h"
#include "core/registry/assembly_scanner_utils.h"
#include "core/registry/executor_addon.h"
#include "core/registry/plugin_loader.h"
#include "devtools/console/argument_controllers.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/mob_stats_collector.h"
#include "gameplay/rewards/mob_kill_rewards_tracker.h"
#include "gameplay/states/level_context.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/inventory_view_providers.h"
#include "meta/items/item_snapshot_controllers.h"
#include "meta/menu/button_notifications_provider.h"
#include "model/bonuses/bonus_element_controller.h"
#include "model/bonuses/bonus_element_view_controller.h"
#include "model/conditions/shared_conditions_manager.h"
#include "model/levels/level_commands.h"
#include "model/levels/shared_levels_provider.h"
#include "model/startup/migrations.h"
#include "model/store/shared_logic_types_map.h"
#include "model/store/shared_model_manager.h"
#include "model/store/shared_model_map_node.h"
#include "services/review/rate_app.h"
#include "services/settings/game_setting.h"
#include "services/statistics/hub/event_generators.h"
#include "shop/conditions/condition_status.h"
#include "shop/widgets/shop_widget_constructor.h"
#include "tables/levels/contract_tables.h"
#include "ui/battle/failed/ui_level_complete_view.h"
#include "ui/battle/waves/ui_levels_progress.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/system/version_info_providers.h"
#include "ui/framework/tweens/dynamic_tween_alpha_controller.h"

namespace zavudu::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Pair;

// Looks Base up by its type_info and returns the class names in the order TypesOf yields them. Ids
// and namespaces play no part: the setting listed here as LangGameSetting has the key "lang" in
// the scanner's map.
template <class Base>
std::vector<std::string> NamesOf(const TypeRegistry& registry) {
  // A base with nothing registered leaves this empty, if TypesOf yields nothing for it.
  std::vector<std::string> names;
  for (const RegisteredType& type : registry.TypesOf(typeid(Base))) names.push_back(type.Name());
  return names;
}

// ElementsAre matches the whole list position by position, so a missing, extra or moved class
// fails. A newly registered class has to be added at the place where it is registered, not at the
// end.
TEST(RegistryTablesTest, ConsumersSeeTheFixedOrders) {
  const TypeRegistry registry = MakeGameRegistry();

  // The base stands in its own list: ExecutorAddon is registered as a type under itself, between
  // BonusExecutorAddon and MigrationsExecuterAddon.
  EXPECT_THAT(NamesOf<ExecutorAddon>(registry),
              ElementsAre("StartingCharactersModuleController", "PlayerUiStatePermanentModelAddon",
                          "ZavuduSubscriptionsAddon", "ZavuduHapticsExecutorAddon",
                          "LevelModelAddon", "MarloExecutorAddon", "InventoryAliasPlugin",
                          "BonusExecutorAddon", "ExecutorAddon", "MigrationsExecuterAddon",
                          "ShardLogicAddon", "SaveSystemModuleController"));
  EXPECT_THAT(
      NamesOf<SettingsItem>(registry),
      ElementsAre("AnimationSettingsEntry", "ZavuduInventorySettingsEntry",
                  "ZavuduGameMainSettingsEntry", "ZavuduContentSettingsEntry",
                  "SaveSystemSettingsEntry", "NotificationsSettingsEntry", "AudioSettingsEntry"));
  EXPECT_THAT(NamesOf<ISharedLogicCreateUserController>(registry),
              ElementsAre("PlayerEnergyCreateUserController", "TimeMachineActivator",
                          "InitializeInventoryCommandController", "MoneyCreateUserController"));
  EXPECT_THAT(NamesOf<ICurrentVersionInfoProvider>(registry),
              ElementsAre("OfflineModeInfoProvider", "ContentTypeInfoProvider",
                          "CurrentBuildVersionInfoProvider", "DeployVersionInfoProvider",
                          "EditorCurrentVersionInfoProvider", "PlatformCurrentVersionInfoProvider",
                          "CachedAssemblyScannerInfoProvider", "AbTestVersionInfoProvider"));
  // Only the size and the two ends are checked by class name here. The full order of the 24 nodes
  // is checked by key in ModelNodesAndTablesAreKeyedByModule.
  const std::vector<std::string> nodes = NamesOf<ISharedModelNode>(registry);
  // A fatal check, since front() and back() on an empty vector are undefined.
  ASSERT_EQ(nodes.size(), 24u);
  EXPECT_EQ(nodes.front(), "SingleModelNode<PlayerEnergySharedModel>");
  EXPECT_EQ(nodes.back(), "SingleModelNode<UserSharedModel>");
}

// Start-up runs them by ascending sort and, within a sort, in this order.
TEST(RegistryTablesTest, PluginLoadersKeepTheirOrderAndSorts) {
  // The expected pairs stand in table order, not in run order. By ascending sort,
  // Statistics.StatisticsLoader with -1 runs first, then the loaders with 0 from
  // ZavuduStatisticsDetails and ZavuduNotificationsAddon down to IronSourceLoader, and the first
  // entry of the table, with 999, runs last. Moving an entry among others of its own sort
  // therefore changes start-up, while moving it past entries of other sorts does not.
  const TypeRegistry registry = MakeGameRegistry();
  std::vector<std::pair<std::string, int>> loaders;
  // Keys are taken rather than class names because class names repeat: UniversalStatisticsLoader
  // and FacebookLoader each occur in two namespaces, and only the qualified key tells them apart.
  for (const RegisteredType& type : registry.TypesOf(typeid(IPluginLoader))) {
    loaders.emplace_back(type.key, type.sort);
  }
  EXPECT_THAT(
      loaders,
      ElementsAre(Pair("UniversalGameStatistics.UniversalStatisticsLoader", 999),
                  Pair("UniversalGameStatistics.UniversalGameStatisticsLoader", 5),
                  Pair("ZavuduStatistics.ZavuduStatisticsLoader", 6),
                  Pair("ZavuduStatistics.ZavuduStatisticsDetails", 0),
                  Pair("ZavuduGameMain.ZavuduNotificationsAddon", 0),
                  Pair("ZavuduCityBuilder.ZavuduCityBuilderExecutorAddon", 100),
                  Pair("MarloGameLogic.MarloPluginLoader", 0),
                  Pair("UniversalStatistics.UniversalStatisticsLoader", 4),
                  Pair("Statistics.StatisticsLoader", -1), Pair("IDFA.IdfaLoader", 0),
                  Pair("GameSettingsCommon.GameSettingsLoader", 0),
                  Pair("FirebaseAdImpressionConnector.FirebaseAdImpressionLoader", 4),
                  Pair("FirebaseModule.FacebookLoader", 3),
                  Pair("FacebookModule.FacebookLoader", 3), Pair("Clickhouse.ClickhouseLoader", 3),
                  Pair("IronSourceModule.IronSourceLoader", 0),
                  Pair("AppsFlyerPlugin.AppsflyerLoader", 3),
                  Pair("AppsFlyerAdRevenueConnector.AppsflyerAdRevenueLoader", 4)));
  // These are the same seven settings, in the same order, whose keys the next test checks:
  // MusicToggle here is "music_toggle" there, and VibrationSetting, which has no id, is
  // "VibrationModule.VibrationSetting".
  EXPECT_THAT(NamesOf<IGameSetting>(registry),
              ElementsAre("LangGameSetting", "VibrationSetting", "MusicToggle", "MusicVolume",
                          "SoundMusicToggle", "SoundToggle", "SoundVolume"));
}

// A class with an id is answered by it, one with none by its namespace-qualified name, or by its
// bare name outside any namespace.
TEST(RegistryTablesTest, ClassesAreKeyedByIdOrQualifiedName) {
  // The scanner is built over a fresh registry, and its Keys() keep the registry's order, so
  // ElementsAre can check keys and order in one go.
  const CachedAssemblyScanner scanner(MakeGameRegistry());
  // One map mixes both kinds of key: six settings answer to a text id and one to its qualified
  // name.
  EXPECT_THAT(scanner.GetTypesMapByNameSafe<IGameSetting>().Keys(),
              ElementsAre("lang", "VibrationModule.VibrationSetting", "music_toggle",
                          "music_volume", "sound_music", "sound_toggle", "sound_volume"));
  // The same twelve classes as in ConsumersSeeTheFixedOrders, now by key. InventoryAliasPlugin,
  // ExecutorAddon and MigrationsExecuterAddon have no namespace and so look the same in both
  // tests.
  EXPECT_THAT(
      scanner.GetTypesMapByNameSafe<ExecutorAddon>().Keys(),
      ElementsAre("StartingCharacters.StartingCharactersModuleController",
                  "ZavuduUI.PlayerUiStatePermanentModelAddon",
                  "ZavuduOffers.ZavuduSubscriptionsAddon",
                  "ZavuduHaptics.ZavuduHapticsExecutorAddon", "ZavuduGameStates.LevelModelAddon",
                  "MarloGameLogic.MarloExecutorAddon", "InventoryAliasPlugin",
                  "Bonuses.BonusExecutorAddon", "ExecutorAddon", "MigrationsExecuterAddon",
                  "SharedModelBase.ShardLogicAddon", "SaveSystem.SaveSystemModuleController"));
  // Nested namespaces stay in the key in full, joined by dots, as in
  // "BriskoEngine.Utils.CachedAssemblyScannerInfoProvider". Moving a class to another namespace
  // changes its key even when its name stays.
  EXPECT_THAT(
      scanner.GetTypesMapByNameSafe<ICurrentVersionInfoProvider>().Keys(),
      ElementsAre("BriskoEngine.OfflineModeInfoProvider", "SystemUI.ContentTypeInfoProvider",
                  "SystemUI.CurrentBuildVersionInfoProvider", "SystemUI.DeployVersionInfoProvider",
                  "SystemUI.EditorCurrentVersionInfoProvider",
                  "SystemUI.PlatformCurrentVersionInfoProvider",
                  "BriskoEngine.Utils.CachedAssemblyScannerInfoProvider",
                  "AbTestsSharedModule.AbTestVersionInfoProvider"));
  EXPECT_THAT(
      scanner.GetTypesMapByNameSafe<SettingsItem>().Keys(),
      ElementsAre(
          "AnimationsModule.AnimationSettingsEntry", "ZavuduInventory.ZavuduInventorySettingsEntry",
          "ZavuduGameMain.ZavuduGameMainSettingsEntry",
          "ZavuduContentModule.ZavuduContentSettingsEntry", "SaveSystem.SaveSystemSettingsEntry",
          "NotificationsCommon.NotificationsSettingsEntry", "AudioModule.AudioSettingsEntry"));
}

// The content store's messages name a row class as the registry keys its table.
TEST(RegistryTablesTest, RowClassesAreNamedAsTheirTablesAreKeyed) {
  // The registry is built but not kept: RowClassName takes nothing but a type_info, so the names
  // have to be found without a registry being handed over.
  MakeGameRegistry();
  // The name carries the module prefix that the table's key has. SettingsEntry gives
  // "ContentSettingsModule.SettingsEntry", and the fabric of its table is keyed
  // "ContentSettingsModule.SettingsEntryFabric" in ModelNodesAndTablesAreKeyedByModule.
  EXPECT_EQ(RowClassName(typeid(ContractTypesEntry)), "ZavuduContentModule.ContractTypesEntry");
  EXPECT_EQ(RowClassName(typeid(SettingsEntry)), "ContentSettingsModule.SettingsEntry");
}

// Mostly relative order is pinned, with exact places for just the first two holders, so a holder
// can be added further down without touching this test. The exact number of holders is checked in
// TheHoldersOfferAllTheirSwitches.
TEST(RegistryTablesTest, DeveloperSettingsKeepTheirOrderAndSorts) {
  const TypeRegistry registry = MakeGameRegistry();
  std::vector<std::pair<std::string, int>> holders;
  for (const auto& holder : registry.Holders()) holders.emplace_back(holder.key, holder.sort);

  // Nine is a lower bound, not the count. Being fatal, the check also keeps holders[0] and
  // holders[1] below in range.
  ASSERT_GE(holders.size(), 9u);
  EXPECT_THAT(holders[0], Pair("AnimationDeveloperSettings", 1000));
  EXPECT_THAT(holders[1], Pair("UiDeveloperSettings", 1000));
  // Contains checks the key together with its sort but not the place, which the comparisons below
  // deal with.
  EXPECT_THAT(holders, Contains(Pair("LogTargets", 10)));
  EXPECT_THAT(holders, Contains(Pair("SharedLogicDeveloperSettings", 0)));
  // Turns a key into its index in the list. For a key that is not there, find returns end() and
  // the result is holders.size(), which is greater than every real index, so a comparison whose
  // left key is absent fails instead of passing by chance.
  const auto place = [&holders](std::string_view key) {
    // The projection makes find compare only the first half of each pair, so the sort need not be
    // known.
    return std::ranges::find(holders, key, &std::pair<std::string, int>::first) - holders.begin();
  };
  // This and the next two lines form one chain: FxDeveloperSettings, BonusDeveloperSettings,
  // LogTargets, VornhelmUtilsDeveloperSettings. Other holders may stand in between.
  EXPECT_LT(place("FxDeveloperSettings"), place("BonusDeveloperSettings"));
  EXPECT_LT(place("BonusDeveloperSettings"), place("LogTargets"));
  EXPECT_LT(place("LogTargets"), place("VornhelmUtilsDeveloperSettings"));
  EXPECT_LT(place("ErrorReporterDeveloperSettings"), place("DeployLoaderDeveloperSettings"));
  EXPECT_LT(place("FilesDeveloperSettings"), place("SharedLogicDeveloperSettings"));
  EXPECT_LT(place("ShopDeveloperSettings"), place("MarloDeveloperSettings"));
  EXPECT_LT(place("MarloDeveloperSettings"), place("ContentPacksLoaderDeveloperSettings"));
  // The bound is the value that place gives for an absent key, so this checks only that the
  // content map's holder is present, wherever it stands. The cast keeps both sides signed, as the
  // difference of two iterators is.
  EXPECT_LT(place("ContentMapDeveloperSettings"), static_cast<long>(holders.size()));
}

// Each of the 27 holders of the console offers every switch its owner declares, in declared
// order; the content map's holder comes on top of them.
TEST(RegistryTablesTest, TheHoldersOfferAllTheirSwitches) {
  // One pass over the holders gathers two totals and the switch names of two holders. The totals
  // cover the holders whose switches are not spelled out here.
  const TypeRegistry registry = MakeGameRegistry();
  std::size_t holders = 0;
  std::size_t switches = 0;
  std::vector<std::string> battle;
  std::vector<std::string> contentMap;
  for (const auto& holder : registry.Holders()) {
    // This holder is taken out before the totals are raised, so its four switches are in neither
    // number. With it, the registry has 28 holders and 87 switches.
    if (holder.key == "ContentMapDeveloperSettings") {
      for (const DeveloperSwitch& field : holder.switches) contentMap.push_back(field.name);
      continue;
    }
    // Both totals are raised before the next line skips the other holders. Testing the key first
    // would leave a holder count of 1 and a switch count of 10.
    ++holders;
    switches += holder.switches.size();
    if (holder.key != "ZavuduDeveloperSettings") continue;
    for (const DeveloperSwitch& field : holder.switches) battle.push_back(field.name);
  }
  EXPECT_EQ(holders, 27u);
  EXPECT_EQ(switches, 83u);
  // Switches are compared in declared order, so reordering the declarations fails here even though
  // the totals stay the same.
  EXPECT_THAT(battle,
              ElementsAre("loadTemplates", "logRaycast", "hiRezShadows", "skipBioms", "megaDamage",
                          "oneAmmo", "lockAim", "microDamage", "noSafeTime", "fastSpawn"));
  EXPECT_THAT(contentMap, ElementsAre("zeroContentMapInitialCapacity", "debug", "recordContentRead",
                                      "nonLazyBinding"));
}

// The console lists them in this order within a category and sort. The conditions log has no
// "FulfillObject", so its place holds an empty entry, which the console skips.
TEST(RegistryTablesTest, DeveloperMethodsAreListedOnceInTheirOrder) {
  // Flattens the list to "Type.Method" strings, with an empty string for an entry that holds no
  // method.
  const TypeRegistry registry = MakeGameRegistry();
  std::vector<std::string> names;
  // The test for null is needed because the list has a placeholder. Writing it as an empty string
  // instead of skipping it keeps the indexes of all later methods.
  for (const auto& method : registry.Methods())
    names.push_back(method ? method->typeName + "." + method->name : "");
  // The 63 include the placeholder, which leaves 62 real methods. The check is fatal because
  // begin() + 5 below needs at least five entries.
  ASSERT_EQ(names.size(), 63u);
  // Contains alone is met by one or more matches. Times(1) also refuses a method that is listed
  // twice.
  EXPECT_THAT(names, ::testing::Contains("MobDebugLoader.PlayMobClip").Times(1));
  // Exactly one empty entry may exist, so a second method turning null fails here even if the size
  // stays at 63.
  EXPECT_THAT(names, ::testing::Contains("").Times(1));
  // The head of the list shows where the placeholder stands, in fourth place between SetTimeOffset
  // and ApplyPatchString. The rest of the order is pinned only by the last entry.
  EXPECT_THAT(
      std::vector(names.begin(), names.begin() + 5),
      ElementsAre("StartingCharacters.Create", "StartingCharacters.Load",
                  "TimeManagerWithOffset.SetTimeOffset", "", "ScenePatchUtils.ApplyPatchString"));
  EXPECT_EQ(names.back(), "EngineEventController.ToggleIsPlaying");
}

// Returns the scanner's keys for Base in map order. A count of 0 means all of them, and any other
// count keeps at most that many from the front, for bases whose later entries depend on the build.
template <class Base>
std::vector<std::string> KeysOf(const IAssemblyScanner& scanner, std::size_t count = 0) {
  std::vector<std::string> keys = scanner.GetTypesMapByNameSafe<Base>().Keys();
  // Only ever shortens the list. Without the size test, resize would pad a short list with empty
  // strings; as it is, a list that is too short comes back as it stands and the comparison shows
  // what is lacking.
  if (count != 0 && keys.size() > count) keys.resize(count);
  return keys;
}

// Bases read by id or text keep their order, and a class listed by name stays out of lookups by
// id. Where this build finds screens, level objects or shop parts that a scene would hold, they
// come after the fixed ones.
TEST(RegistryTablesTest, LookupTablesKeepTheirOrder) {
  // Each check compares with a plain vector, so order and length both count. The two checks that
  // pass a count, 6 and 8, leave what follows those entries open.
  const CachedAssemblyScanner scanner(MakeGameRegistry());
  using Keys = std::vector<std::string>;
  EXPECT_EQ(
      KeysOf<ILevelContextObject>(scanner, 6),
      (Keys{"EnemyTargetSelectArtificialGeneralIntelligence",
            "SceneInteractionModule.ObjectsReferencesHolder",
            "PlayerEnergyModule.PlayerEnergyController", "MarloGameLogic.MarloLevelBridge",
            "MarloGameLogic.MarloLevelStatisticsSender", "MarloGameLogic.HeroTryController"}));
  // Number ids become keys as decimal text, so they can stand beside a name in one map: three
  // providers go by id here and TestLevelsProvider by name.
  EXPECT_EQ(KeysOf<LevelsProvider>(scanner), (Keys{"1", "2", "TestLevelsProvider", "4"}));
  EXPECT_EQ(KeysOf<UILevelCompleteViewComponent>(scanner),
            (Keys{"ZavuduUI.UILevelCountersController", "ZavuduUI.UILevelFailedBackViewComponent",
                  "ZavuduUI.UILevelFailedContinueViewComponent",
                  "ZavuduUI.UILevelFailedMainViewComponent",
                  "ZavuduUI.UILevelFailedRestartViewComponent"}));
  // Only the first eight initializers are fixed. A new fixed one belongs among them, before those
  // found by the build, and then the count must grow with the list.
  EXPECT_EQ(
      KeysOf<IUIInitializer>(scanner, 8),
      (Keys{"ZavuduOffers.UIZavuduSubscriptionRewardsWindow",
            "MarloZavuduUI.UIChaptersMapController", "MarloZavuduUI.UIWaveCountdownController",
            "MarloZavuduUI.UIChapterStartController", "MarloZavuduUI.UIMarloLevelFailedController",
            "MarloZavuduUI.UIHeroSelectionController", "MarloZavuduUI.UIWaveCompleteController",
            "MarloZavuduUI.UIWaveStartWidgetController"}));
  EXPECT_EQ(KeysOf<DynamicTweenAlphaController>(scanner),
            (Keys{"DynamicTweenAnimations.UiDynamicTweenAlphaController"}));
  // Zero and negative numbers are valid ids, and the keys follow the registry, not their numeric
  // order: "-1" stands between "2" and "1".
  EXPECT_EQ(KeysOf<MainMenuButtonNotificationsProvider>(scanner), (Keys{"3", "2", "-1", "1", "0"}));
  // The base class is registered under itself here and has no id, so it is keyed by its qualified
  // name next to the tracker with id 3.
  EXPECT_EQ(KeysOf<MobKillRewardsTracker>(scanner),
            (Keys{"3", "ZavuduRewards.MobKillRewardsTracker"}));
  EXPECT_EQ(KeysOf<IItemUnlockProgress>(scanner),
            (Keys{"ZavuduInventory.CampaignItemsUnlockingManager"}));
  EXPECT_EQ(KeysOf<InventoryItemSnapshotController>(scanner), (Keys{"4", "5", "1", "6", "2", "3"}));
  // Two of the seven providers are keyed by name. The check by id further down expects the other
  // five in the same relative order: 4, 5, 2, 1, 3.
  EXPECT_EQ(KeysOf<IInventoryItemViewProvider>(scanner),
            (Keys{"ZavuduInventory.UICosmeticItemViewProvider", "4", "5",
                  "ZavuduInventory.UIWeaponItemViewProvider", "2", "1", "3"}));
  EXPECT_EQ(KeysOf<IShopConstructorComponent>(scanner),
            (Keys{"Shop.ShopConstructorBonusesComponent", "Shop.ShopConstructorDiscountComponent",
                  "Shop.ShopConstructorFlyingIconsComponent", "Shop.ShopConstructorLabelsComponent",
                  "Shop.ShopConstructorPurchaseComponent", "Shop.ShopConstructorTimersComponent",
                  "ShopConstructorInappsComponent"}));
  // Text ids are matched exactly as spelled, and the expected strings have to follow any change of
  // an id.
  EXPECT_EQ(KeysOf<IConditionStatusTracker>(scanner),
            (Keys{"offrbght", "subscactv", "lvlscmpltd", "hvmnabs", "ab", "dslftfrmoffractvcn",
                  "hvdscntstts"}));
  EXPECT_EQ(KeysOf<BonusElementViewController>(scanner), (Keys{"item", "no_ads", "money"}));

  // Lookups by id pass the classes listed by name over.
  EXPECT_THAT(AssemblyScannerUtils::GetTypesMap<IInventoryItemViewProvider>(scanner).Keys(),
              ElementsAre(4, 5, 2, 1, 3));
  // Of the two keys seen above, "3" and the qualified name of the base, only the first remains,
  // now as a number.
  EXPECT_THAT(AssemblyScannerUtils::GetTypesMap<MobKillRewardsTracker>(scanner).Keys(),
              ElementsAre(3));
  // The only class under this base is listed by name, so the lookup by id gives an empty map and
  // not an error.
  EXPECT_TRUE(AssemblyScannerUtils::GetTypesMap<IItemUnlockProgress>(scanner).empty());
}

// The services and tasks told their context, by id or "Namespace.Class", in the registry's order:
// the ids 1, 2 and 4 are the progress views' and the city's, not the level providers'.
const std::vector<std::string> kContextInstances = {
    "AnimationsModule.AnimationsCacheHolder",
    "AnimationsModule.PlayAnimationTask",
    "RunToPointController",
    "AlternateHandsController",
    "AutoAiming",
    "AutoRaycaster",
    "BowShootingController",
    "1",
    "CanvasHolder",
    "ChaptersScaleHolder",
    "EnemyPvPFighter",
    "EnemyShootingController",
    "EnemyTargetSelectArtificialGeneralIntelligence",
    "Fighter",
    "FightersTeam",
    "PlayerFighter",
    "2",
    "DynamicShootingController",
    "FXSceneManager",
    "GameStateManager",
    "HandleNewSceneTask",
    "DamageLabelPoolHolder",
    "LevelRewardScalerController",
    "LevelSceneController",
    "LevelScenesManager",
    "LoadMobsTask",
    "MachineGunDrumController",
    "MobCoversManager",
    "MobsDamageManager",
    "MobsManager",
    "MobStatsCollector",
    "MobStatsScalerController",
    "PhysicsController",
    "PlayerAimingController",
    "ReleaseInputObserver",
    "RifleShootingController",
    "ScenesManager",
    "ShootingCameraController",
    "ShootingControllersAgregator",
    "ZavuduSoundBridge",
    "TestLevelsProvider",
    "WinLoseStatusTracker",
    "UILevelCompleteView",
    "UniversalGameStatistics.AdsStatisticsSender",
    "UniversalGameStatistics.FpsStatisticsController",
    "UniversalGameStatistics.MoneyChangeSender",
    "UniversalGameStatistics.MoneyChangeStatisticsSenderBase",
    "UniversalGameStatistics.UniversalGameStatistics",
    "AudioModule.UISoundsBridge",
    "UIModule.GDPRController",
    "UIModule.PopupManager",
    "Uimodule.UIManager",
    "Uimodule.WindowsManager",
    "StartingCharacters.CreateStartingCharacterTask",
    "StartingCharacters.LoadStartingCharactersListTask",
    "StartingCharacters.LoadStartingCharacterTask",
    "StartingCharacters.StartingCharactersController",
    "StartingCharacters.WebRequestTask",
    "ZavuduUI.GameStatesUiBridge",
    "ZavuduUI.MainUiModel",
    "ZavuduUI.MainMenuNotificationsProvider",
    "ZavuduUI.PlayerUiStatePermanentModel",
    "ZavuduStatistics.CurrentScreenData",
    "ZavuduStatistics.ProgressData",
    "ZavuduStatistics.SessionController",
    "ZavuduStatistics.ZavuduGameStatistics",
    "ZavuduStatistics.ZavuduStatistics",
    "ZavuduRewards.LevelRewardsManager",
    "ZavuduOffers.ZavuduOffersManager",
    "ZavuduOffers.ZavuduOffersWindowBridge",
    "ZavuduOffers.ZavuduSubscriptionController",
    "ZavuduNotifications.ZavuduNotificationsPermissionRequester",
    "NotificationsCommon.InitNotificationsTask",
    "ZavuduInventory.CampaignItemsUnlockingManager",
    "ZavuduInventory.InventoryManager",
    "ZavuduInventory.InventoryItemsGraphicsController",
    "ZavuduInventory.InventorySnapshotManager",
    "ZavuduInventory.SelectedInventoryItemHolder",
    "ZavuduHaptics.HapticsObserver",
    "ZavuduGameStates.CameraInputMovementComponent",
    "ZavuduGameStates.DebugLevelUiController",
    "ZavuduGameStates.LevelModel",
    "LookAtCamera.CameraFlightTask",
    "ZavuduGameMain.FXLoadTask",
    "ZavuduGameMain.PlayerMobHolder",
    "ZavuduGameMain.TryWeaponModel",
    "ZavuduGameMain.ZavuduGameMainStatistics",
    "ZavuduCityBuilder.CityBuilderController",
    "4",
    "ZavuduCityBuilder.CityBuilderModel",
    "ZavuduCityBuilder.CityBuilderStatistics",
    "ZavuduCityBuilder.CityBuilderTabUiController",
    "ZavuduCityBuilder.CityBuilderUiAimController",
    "ZavuduCityBuilder.CityBuilderUiController",
    "ZavuduCityBuilder.CityCameraController",
    "ZavuduCityBuilder.CityIncomeController",
    "ZavuduCityBuilder.CityIncomeViewController",
    "ZavuduCityBuilder.CityTrainViewController",
    "Shop.ShopModel",
    "Shop.UIShopBridge",
    "SceneInteractionModule.ObjectsReferencesHolder",
    "PlayerEnergyModule.PlayerEnergyController",
    "MoneyModule.MoneyToolTipProvider",
    "LiveAvatarsModule.LiveAvatarsManager",
    "MarloGameLogic.MarloDataProvider",
    "MarloGameLogic.MarloLevelBridge",
    "MarloGameLogic.MarloLevelStatisticsSender",
    "MarloGameLogic.HeroesDataProvider",
    "MarloGameLogic.HeroTryController",
    "MarloGameLogic.MarloAdsController",
    "MarloGameLogic.MarloGameLogicStatistics",
    "Conditions.ConditionsSharedModelHandler",
    "Conditions.ConditionsTrackersController",
    "ConditionsModule.ConditionsDebugLog",
    "AdsGameLogic.AdsGameController",
    "AdsGameLogic.EditorAdsStub",
    "MoneySharedLogic.MoneyManager",
    "BriskoEngine.Utils.GetPermissionAndroidTask",
    "CacheScanner",
    "ContentLoaderObserver",
    "ContentModel",
    "ContentPacksLoader",
    "ContentPacksManager",
    "FXManager",
    "CollisionFxController",
    "ZavuduCityBuilderContent.ZavuduCityBuilderContentStatistics",
    "ScaleTablesModule.ScaleTablesLoadTask",
    "ScaleTablesModule.ScaleTablesManager",
    "ContentPacksModule.ContentPacksStatistics",
    "BriskoEngine.BindSettingsAndContentTask",
    "BriskoEngine.CheckMaintenanceTask",
    "BriskoEngine.CheckVersionController",
    "BriskoEngine.ClearDeployTask",
    "BriskoEngine.ContentLoaderModel",
    "BriskoEngine.DeserializeStreamDeployTask",
    "BriskoEngine.LoadDeployTask",
    "BriskoEngine.LoadVersionTask",
    "BriskoEngine.LocalDeployUtils",
    "BriskoEngine.OnlineChecker",
    "BriskoEngine.LoadLocalPatchTask",
    "BriskoEngine.LoadPatchTask",
    "BriskoEngine.LoadLocaleDeployTask",
    "Bonuses.BonusRoll",
    "Bonuses.BonusPlayerModelUtils",
    "Bonuses.BonusElementsUtils",
    "CameraController",
    "RoutineRunner",
    "ContextInstance",
    "SharedObject",
    "SharedObjectWithDisposeFlagCheck",
    "LogReportSendTask",
    "UniversalStatistics.ErrorStatisticsSender",
    "UniversalStatistics.SessionTimeStatisticsSender",
    "UniversalStatistics.SessionTimeTracker",
    "UniversalStatistics.UniversalStatistics",
    "UIActionsBusModule.ActionsBusController",
    "SystemUI.UIClientVersion",
    "SystemUI.ExceptionDialogController",
    "SystemUI.GameLoadObserver",
    "SystemUI.UILoadingScreen",
    "SystemUI.BroadcastMessagePresenter",
    "SystemUI.MessageBroadcaster",
    "SystemUI.UISystemCanvas",
    "Statistics.GeoController",
    "Statistics.StatisticsController",
    "Statistics.StatisticsData",
    "Statistics.StatisticsInitializer",
    "SpriteAtlasModule.DiscreteIconsController",
    "SpriteAtlasModule.IconsManager",
    "SpriteAtlasModule.IconsSpriteManager",
    "SpriteAtlasModule.SpriteAtlasLoadTask",
    "SpriteAtlasModule.SpriteAtlasPrimeController",
    "SaveSystem.AutoSaveSystemEventsHandler",
    "SaveSystem.AutoSaveSystemTimer",
    "SaveSystem.SaveSystemController",
    "TemplatesManagement.TemplatesManager",
    "NotificationsCommon.NotificationsScheduler",
    "Vibrations.HapticController",
    "GameSettingsCommon.GameSettingsManager",
    "MyPlayerInput.MouseCursorManager",
    "StatisticsModule.StatisticsSender",
    "RateApp.RateAppManager",
    "FirebaseAdImpressionConnector.FirebaseAdImpressionController",
    "FirebaseModule.FirebaseCoreManager",
    "FirebaseModule.FirebaseCrashlyticsController",
    "FirebaseModule.FirebaseStatistics",
    "FacebookModule.FacebookController",
    "FacebookModule.FBStatistics",
    "HttpNetwork.ReporterBase",
    "HttpNetwork.HttpCommandTask",
    "HttpNetwork.HttpWWWFormTask",
    "ExceptionsModule.BasicExceptionsHandler",
    "ExceptionsModule.ExceptionsManager",
    "ExceptionsModule.ErrorSender",
    "ExceptionsModule.ExceptionsReporter",
    "ExceptionsModule.FrameworkExceptionReporter",
    "ExceptionsModule.UnhandledErrorReporter",
    "CorvaneCommon.EventsGeneratorSharedObject",
    "Clickhouse.ClickhouseManager",
    "Clickhouse.ClickhouseStatisticsSender",
    "BriskoEngine.VersionModel",
    "BriskoEngine.OnlineModel",
    "BriskoEngine.Utils.EngineTimerManager",
    "BriskoEngine.Infrastructure.EngineEventController",
    "BriskoEngine.Infrastructure.EngineScreenSizeTracker",
    "BriskoEngine.Infrastructure.EngineUpdateEventController",
    "BriskoEngine.Infrastructure.InputClickUtility",
    "BriskoEngine.Infrastructure.InputEventBroadcaster",
    "BriskoEngine.Infrastructure.InputManager",
    "BriskoEngine.Infrastructure.InputModel",
    "BriskoEngine.Infrastructure.KeyboardInputManager",
    "BriskoEngine.Infrastructure.ActionTask",
    "BriskoEngine.Infrastructure.LoadSceneTask",
    "BriskoEngine.Infrastructure.LoadSceneWithoutActivationTask",
    "BriskoEngine.Infrastructure.SceneModel",
    "BriskoEngine.Infrastructure.UnloadSceneTask",
    "BriskoEngine.Infrastructure.WaitLoadFramesTask",
    "BriskoEngine.Infrastructure.WaitFramesTask",
    "BriskoEngine.Infrastructure.WaitTask",
    "BriskoEngine.Infrastructure.TimeManagerWithOffset",
    "BriskoEngine.Infrastructure.FileSystem.AssetsModel",
    "BriskoEngine.Infrastructure.FileSystem.AssetsModelStartTask",
    "BriskoEngine.Infrastructure.FileSystem.CacheManager",
    "BriskoEngine.Infrastructure.FileSystem.EditorLoadFileTask",
    "BriskoEngine.Infrastructure.FileSystem.FilesManager",
    "BriskoEngine.Infrastructure.FileSystem.FilesManagerModel",
    "BriskoEngine.Infrastructure.FileSystem.FilesManagerObserverTask",
    "BriskoEngine.Infrastructure.FileSystem.LoadBundleAsyncTask",
    "BriskoEngine.Infrastructure.FileSystem.LoadBundleSyncTask",
    "BriskoEngine.Infrastructure.FileSystem.LoadFileLocalTask",
    "BriskoEngine.Infrastructure.FileSystem.LoadFileRemoteTask",
    "BriskoEngine.Infrastructure.FileSystem.WaitLoadFileTask",
    "AudioModule.AudioManager",
    "AudioModule.MusicController",
    "AudioModule.SoundsLoadTask",
    "IronSourceModule.IronSourcePluginController",
    "AppsFlyerPlugin.AppsFlyerManager",
    "AppsFlyerPlugin.AppsFlyerStatistics",
    "SharedModel.SharedCommandsManager",
    "SharedModel.SharedModelMessagePoolHolder",
    "SharedModel.SharedLogicCommandsQueue",
    "SharedModel.SharedModelManager",
    "AppsFlyerAdRevenueConnector.AppsflyerAdRevenueController",
};

// Listed only: their owners make them with constructor arguments.
const std::vector<std::string> kOnlyListed = {
    "AlternateHandsController",
    "EnemyPvPFighter",
    "Fighter",
    "PlayerFighter",
    "MachineGunDrumController",
    "UILevelCompleteView",
    "BriskoEngine.Utils.GetPermissionAndroidTask",
    "StartingCharacters.CreateStartingCharacterTask",
    "StartingCharacters.WebRequestTask",
    "BriskoEngine.LoadVersionTask",
    "BriskoEngine.LocalDeployUtils",
    "SharedObject",
    "HttpNetwork.HttpWWWFormTask",
    "BriskoEngine.Infrastructure.WaitTask",
    "BriskoEngine.Infrastructure.FileSystem.EditorLoadFileTask",
    "BriskoEngine.Infrastructure.FileSystem.LoadFileRemoteTask"};

// Checks three things for each context class: its key and place, whether a class that is only
// listed refuses to be made, and whether its id, if it has one, is told apart from a key that is
// merely its name.
TEST(RegistryTablesTest, ContextInstancesKeepTheirKeysAndOrder) {
  const CachedAssemblyScanner scanner(MakeGameRegistry());
  // Guards the expected table itself. Adjacent string literals are joined by the compiler, so one
  // lost comma would silently merge two keys and shorten the list to 242. The number has to change
  // whenever an entry is added or removed.
  ASSERT_EQ(kContextInstances.size(), 243u);
  // No count is passed, so all the keys are compared and nothing may follow the last one.
  EXPECT_EQ(KeysOf<IContextInstance>(scanner), kContextInstances);
  // Only types whose key is in kOnlyListed are asked to make an object, and each must throw
  // std::logic_error. The others are passed over without calling Make, so this loop creates no
  // game objects.
  for (const RegisteredType& type : scanner.TypesFor(typeid(IContextInstance))) {
    // The match is on the key, so an entry of kOnlyListed must be spelled as in kContextInstances,
    // namespace included. An entry that matches no key would simply never be tried.
    if (std::ranges::find(kOnlyListed, type.key) != kOnlyListed.end()) {
      EXPECT_THROW(type.Make(), std::logic_error) << type.key;
    }
  }
  // Only the three carry ids; the others are keyed by name, not by a given key.
  std::vector<std::pair<int32_t, std::string>> ids;
  // The type's key cannot serve to tell the two kinds apart, since a class without an id has a key
  // too, made from its name. TryGetId and type.id are asked instead.
  for (const RegisteredType& type : scanner.TypesFor(typeid(IContextInstance))) {
    // Both output variables are declared inside the loop, so a value read from one type cannot be
    // carried over to the next.
    int32_t id = 0;
    std::string given;
    // The class name is stored because the key of such a type is just its number: the entry "4" in
    // the list is CityBuilderLevelsProvider.
    if (DynamicAssemblyScanner::TryGetId(type, id)) ids.emplace_back(id, type.Name());
    // Holds for all the types, in both directions: a type with an id must report a given name, and
    // one without must not pass off its class name as given.
    EXPECT_EQ(DynamicAssemblyScanner::TryGetNameFromAttribute(type, given), type.id.has_value());
  }
  // The pairs come in registry order, which here is also ascending by id. An id counts only within
  // its base, since LevelsProvider has keys "1", "2" and "4" as well.
  EXPECT_THAT(ids, ElementsAre(Pair(1, "UICampaignLevelsProgressView"),
                               Pair(2, "UIContractsLevelsProgressView"),
                               Pair(4, "CityBuilderLevelsProvider")));
}

// Model nodes and content tables are created all; their keys name the model or the module, and a
// model node keeps its model's type id.
TEST(RegistryTablesTest, ModelNodesAndTablesAreKeyedByModule) {
  // One scanner serves the three bases below: model nodes, types maps and content map fabrics.
  const CachedAssemblyScanner scanner(MakeGameRegistry());
  // The map is kept, not just its keys, because a node is looked up in it by key further down.
  const auto nodes = scanner.GetTypesMapByNameSafe<ISharedModelNode>();
  // The key names the model and not the wrapper around it: the node whose class name is
  // "SingleModelNode<PlayerEnergySharedModel>" is keyed "SharedModel.PlayerEnergySharedModel".
  EXPECT_THAT(
      nodes.Keys(),
      ElementsAre(
          "SharedModel.PlayerEnergySharedModel", "SharedModel.AdsSharedModel",
          "SharedModel.ConditionalObjectSharedMapNode", "SharedModel.ConditionCounterSharedMapNode",
          "SharedModel.ConditionSharedMapNode", "SharedModel.ZavuduMobSharedMapNode",
          "SharedModel.MoneySharedMapNode", "SharedModel.OfferSharedMapNode",
          "SharedModel.ShopItemSharedMapNode", "SharedModel.SubscriptionRewardSharedMapNode",
          "SharedModel.SubscriptionSharedMapNode", "SharedModel.ChestWithTimerSharedModel",
          "SharedModel.ContractSlotsSharedMapNode", "SharedModel.ZavuduCampaignSharedModel",
          "SharedModel.ZavuduContractsSharedModel", "SharedModel.ZavuduEquipmentSharedMapNode",
          "SharedModel.ZavuduInventoryItemSharedMapNode", "SharedModel.TimeSharedModel",
          "SharedModel.BagSharedMapNode", "SharedModel.CityProgressSharedMapNode",
          "SharedModel.CitySharedModel", "SharedModel.AbTestSharedModel",
          "SharedModel.SharedUserModelSharedModel", "SharedModel.UserSharedModel"));
  // Starts at 0, so a failed read shows up as 0 against 28 and not as an undefined value.
  int32_t id = 0;
  EXPECT_TRUE(
      DynamicAssemblyScanner::TryGetId(nodes.At("SharedModel.PlayerEnergySharedModel"), id));
  // Having an id does not make it the key here. The node answers to its model's name in the map
  // and still gives 28 when asked for its id, unlike a LevelsProvider, whose id is its key.
  EXPECT_EQ(id, 28);

  const std::vector<std::string> typesMaps = KeysOf<ISharedLogicTypesMap>(scanner);
  // There are as many types maps as model nodes. The three spot checks agree with the nodes above
  // at the same places: index 0 is PlayerEnergy, index 2 is ConditionalObject and the last is
  // User.
  ASSERT_EQ(typesMaps.size(), 24u);
  EXPECT_EQ(typesMaps.front(), "SharedModel.PlayerEnergySharedLogicTypesMap");
  EXPECT_EQ(typesMaps[2], "SharedModel.ConditionalObjectSharedLogicTypesMap");
  EXPECT_EQ(typesMaps.back(), "SharedModel.UserSharedLogicTypesMap");

  // A fabric's key is the qualified name of its row class with "Fabric" added. Without a namespace
  // the prefix is absent, as in the last entry.
  const std::vector<std::string> fabrics = KeysOf<IContentMapFabric>(scanner);
  // The fatal size check makes the fixed indexes below valid, from 0 to 124. The numbers move
  // together: a table added ahead of index 115 makes the size 126 and shifts the two inner checks
  // to 116 and 124.
  ASSERT_EQ(fabrics.size(), 125u);
  EXPECT_EQ(fabrics.front(), "MobGraphics.AnchorModeEntryFabric");
  EXPECT_EQ(fabrics[115], "ContentSettingsModule.SettingsEntryFabric");
  EXPECT_EQ(fabrics[123], "AbTestsContentModule.AbTestEntryFabric");
  EXPECT_EQ(fabrics.back(), "SandboxProductsEntryFabric");
}

// Compares the complete list, since there are only six providers. Each is written as the owner's
// type name and the provider's own name, joined by a dot.
TEST(RegistryTablesTest, TheArgumentProvidersAreAllThereInTheirOrder) {
  const TypeRegistry registry = MakeGameRegistry();
  std::vector<std::string> names;
  // Unlike the list of methods, this one is expected to have no empty places, so the entries are
  // used without a null test.
  for (const auto& provider : registry.Providers())
    names.push_back(provider->typeName + "." + provider->name);
  EXPECT_THAT(names,
              ::testing::ElementsAre(
                  "StartingCharacters.LoadArgs", "DebugLevelUiController.GoToLevelArguments",
                  "FilesManager.LoadFileDebugArgs", "MoneyDebug.AddMoneyArgs",
                  "UIManager.UpdateHudDebugArguments", "ContentSettingsItemDebug.ChangeArgs"));
}

// Sets a context with each kind of scanner as the root in turn. A cached scanner gives no text, so
// the label stays silent, and a dynamic one gives "DynamicAssembly".
TEST(RegistryTablesTest, TheVersionLabelTellsOnlyOfAnUnexpectedRegistry) {
  // The same provider object is used throughout, so the two different answers show that it looks
  // at the root on each call and does not keep its first answer. Color and Sort are asked before
  // this test sets a root.
  const CachedAssemblyScannerInfoProvider provider;
  EXPECT_EQ(provider.Color(), "FFEB04FF");
  EXPECT_EQ(provider.Sort(), 0);

  Context cached("Eternal", nullptr, std::make_shared<CachedAssemblyScanner>(MakeGameRegistry()));
  Context::root = cached;
  // These checks are EXPECT and not ASSERT, so a failure still runs on to the line that clears the
  // root.
  EXPECT_EQ(provider.GetInfo(), std::nullopt);

  Context dynamic("Eternal", nullptr, std::make_shared<DynamicAssemblyScanner>(MakeGameRegistry()));
  Context::root = dynamic;
  EXPECT_EQ(provider.GetInfo(), "DynamicAssembly");
  // The root is global and outlives the test, while both contexts are locals. Clearing it keeps
  // later tests from seeing either of them.
  Context::root = nullptr;
}

// Has no members and carries only a list of types. Passing an object of it lets the function
// template below deduce the whole pack, so the bases are written once, in TabledBases.
template <class... Bases>
struct BaseList {};

using TabledBases =
    BaseList<IAnimatorFactory, ILevelContextObject, LevelsProvider, IMobStatsConfigurer,
             UILevelCompleteViewComponent, IUIInitializer, MainMenuButtonNotificationsProvider,
             UILevelsProgressView, MobKillRewardsTracker, IItemUnlockProgress,
             InventoryItemSnapshotController, IInventoryItemViewProvider, IShopConstructorComponent,
             IConditionalObjectProvider, IConditionStatusTracker, ICompleteLevelCommandExtension,
             SharedLevelsProvider, ISharedConditionTracker, DebugArgumentControllerBase,
             IBonusElementComponentAssigner, BonusElementController, BonusElementViewController,
             ExecutorAddon, IPluginLoader, IMigrationLogic, IContextInstance,
             ICurrentVersionInfoProvider, IGameSetting, IRateAppPlatform, SettingsItem,
             StatisticsEventGenerator, IContentMapFabric, ISharedModelNode,
             ISharedLogicCreateUserController, ISharedLogicTypesMap, ILevelWiring>;

// Each base answers the fallback as it answers the shipped registry, an empty base included.
template <class... Bases>
void ExpectTheFallbackAgrees(BaseList<Bases...>) {
  // Each scanner gets a registry from its own call, so the comparison also relies on
  // MakeGameRegistry giving the same tables both times. Both are built once and reused for all the
  // bases.
  const DynamicAssemblyScanner dynamic(MakeGameRegistry());
  const CachedAssemblyScanner cached(MakeGameRegistry());
  // Base is not the type of any argument and cannot be deduced, so the fold below names it through
  // operator(). The word template is needed there because the lambda's type depends on the pack,
  // and without it the "<" would be read as less-than. The comma fold runs the bases one after
  // another in list order.
  auto expect = [&]<class Base>() {
    // The trace adds the base to any failure message, as the same lines run for all of them. The
    // text of name() depends on the compiler and is not compared with anything.
    SCOPED_TRACE(typeid(Base).name());
    // Declared outside the macro, so that the keys assigned inside it can still be compared
    // afterwards.
    std::vector<std::string> keys;
    // Needed beside the comparison: after a throw the keys stay empty, and for a base with no
    // classes they would then equal the cached answer and hide the failure.
    EXPECT_NO_THROW(keys = dynamic.GetTypesMapByNameSafe<Base>().Keys());
    // EXPECT lets the remaining bases run after a mismatch, so one run shows all the bases that
    // differ.
    EXPECT_EQ(keys, cached.GetTypesMapByNameSafe<Base>().Keys());
  };
  (expect.template operator()<Bases>(), ...);
}

// Were the shipped registry ever off, the fallback would still answer every base of the tables
// that this build has, those without a class of their own included.
TEST(RegistryTablesTest, TheFallbackAnswersEveryTabledBase) {
  // The argument holds no data and only its type matters. A new base with a table is covered only
  // once it is added to TabledBases.
  ExpectTheFallbackAgrees(TabledBases{});
}

}  // namespace
}  // namespace zavudu::testing
