/*
 * Fixes, as literal lists of keys, the order in which the registry presents the implementations of
 * each base to its consumers. `OrderGameRegistry` is the way in: it first runs `OrderLookups`,
 * then orders the loaders, version label parts, game settings, add-ons, settings blocks and
 * new-player controllers, and ends with the developer holders, methods and argument providers.
 * Nothing is registered here, so registration has to come first. The keys are plain strings that
 * the compiler cannot check: when a class or id is renamed where it is registered, its entry here
 * must change with it.
 */
#include "app/registry_order.h"

#include <initializer_list>
#include <string_view>

#include "content/settings/settings_item.h"
#include "core/registry/executor_addon.h"
#include "core/registry/plugin_loader.h"
#include "core/registry/type_registry.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/states/level_context.h"
#include "meta/inventory/inventory_view_providers.h"
#include "meta/items/item_snapshot_controllers.h"
#include "meta/menu/button_notifications_provider.h"
#include "model/bonuses/bonus_element_view_controller.h"
#include "model/store/shared_model_manager.h"
#include "services/settings/game_setting.h"
#include "shop/conditions/condition_status.h"
#include "shop/widgets/shop_widget_constructor.h"
#include "ui/battle/failed/ui_level_complete_view.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/system/version_info_providers.h"

namespace zavudu {
namespace {

/// The developer console lists the holders in this order. The registry answers them by these
/// names; their switch files are named for the class alone.
const std::initializer_list<std::string_view> kDeveloperSettings = {
    "AnimationsModule.AnimationDeveloperSettings",
    "Uimodule.UiDeveloperSettings",
    "ZavuduInventory.InventoryDeveloperSettings",
    "ZavuduGameStates.ZavuduDeveloperSettings",
    "ZavuduCityBuilder.CityBuilderDeveloperSettings",
    "Shop.ShopDeveloperSettings",
    "MarloGameLogic.MarloDeveloperSettings",
    "ConditionsModule.ConditionsDeveloperSettings",
    "ContentPacksLoaderDeveloperSettings",
    "FxDeveloperSettings",
    "Bonuses.BonusDeveloperSettings",
    "LogTargets",
    "VornhelmUtilsDeveloperSettings",
    "SystemUI.UISystemDeveloperSettings",
    "Statistics.StatisticsDeveloperSettings",
    "SaveSystem.SaveSystemDeveloperSettings",
    "NotificationsCommon.NotificationsDeveloperSettings",
    "Haptics.HapticsDeveloperSettings",
    "ExceptionsModule.ErrorReporterDeveloperSettings",
    "DynamicTweenAnimations.DynamicTweenConstructorDeveloperSettings",
    "Clickhouse.ClickhouseDeveloperSettings",
    "BriskoEngine.DeployLoaderDeveloperSettings",
    "BriskoEngine.Infrastructure.FileSystem.FilesDeveloperSettings",
    "BriskoBundles.BundlesDeveloperSettings",
    "Ads.DeveloperSettings",
    "SharedModel.SharedLogicDeveloperSettings",
    "AbTestsSharedModule.AbTestsDeveloperSettings"};

/// The developer methods in the registry's order. The console lists them by sort key, type and
/// name; a method that this build lacks is passed over.
const std::initializer_list<std::string_view> kDeveloperMethods = {
    "StartingCharacters.Create",
    "StartingCharacters.Load",
    "TimeManagerWithOffset.SetTimeOffset",
    "ConditionsDebugLog.FulfillObject",
    "ScenePatchUtils.ApplyPatchString",
    "LocalData.ClearLocalDataDebug",
    "FilesManager.ExistLocally",
    "FilesManager.ReportMemoryUsage",
    "LogReporterController.Report",
    "TimeMachineDebug.Go",
    "SetDidController.UpdateDid",
    "RuntimeHierarchyController.Toggle",
    "DebugMethodCallerRuntimeWindow.KillDebugPanel",
    "ReliableFloat.TestParse",
    "FXManager.PlayDebug",
    "CampaignLevelsProvider.SetLevelsComplete",
    "RunToPointController.AddDebugPoint",
    "RunToPointController.RunToDebugPoint",
    "RunToPointController.GoToNextPoint",
    "RunToPointController.GoToPreviousPoint",
    "RunToPointController.GoToPoint",
    "SaveSystemController.ResetDebug",
    "PlayerFighter.ShootPlayer",
    "ContractLevelsProvider.DebugGenerationContracts",
    "ContractLevelsProvider.DebugUnrestrictedContracts",
    "TemplatesManager.UnloadUnusedAssets",
    "LevelSceneController.ToggleParticles",
    "LevelSceneController.ToggleColliders",
    "LevelSceneController.ToggleFog",
    "LevelsProvider.OnAdminUpdateDebugRandom",
    "PhysicsController.WaveKill",
    "PhysicsController.MonsterKill",
    "LocalDeployUtils.SetLocalDeployVersion",
    "MobDebugLoader.PlayMobClip",
    "MobsManager.ReportMobStats",
    "MobsManager.AddDamageToAll",
    "BonusPlayerModelUtils.AddBonus",
    "LoadLocalPatchTask.LoadLocalPatch",
    "WinLoseStatusTracker.Continue",
    "NotificationsScheduler.ScheduleNotification",
    "NotificationsScheduler.SwitchLogNotifications",
    "HapticController.PlayTestVibration",
    "DebugLevelUiController.OnAdminReloadScene",
    "DebugLevelUiController.OnAdminLevelNext",
    "DebugLevelUiController.OnAdminLevelPrevious",
    "DebugLevelUiController.OnAdminPlayCampaign",
    "DebugLevelUiController.GoToLevel",
    "VersionUtil.StringToBundleCode",
    "VersionUtil.PickNewTest",
    "PlayerMobHolder.EquipOnMobDebug",
    "PlayerMobHolder.UpdateHero",
    "UIManager.UpdateHudDebug",
    "FirebaseStatistics.SendEventDebug",
    "ContentSettingsItemDebug.Change",
    "CityBuilderController.GotoCity",
    "CityBuilderController.CityReinvest",
    "ClickhouseManager.SwitchClickhouseLogs",
    "CityBuilderUiAimController.SelectBuildMoneyWidget",
    "CityBuilderUiController.PlayIncomeHintDebug",
    "CityIncomeController.CollectIncome",
    "MoneyDebug.AddMoney",
    "ObjectsReferencesHolder.ResetObjectReferences",
    "EngineEventController.ToggleIsPlaying"};

/// The bases that consumers read by id or text, or create in order. Where this build finds screens
/// and level objects through the registry that an authored scene would hold, they follow.
void OrderLookups(TypeRegistry& registry) {
  // Entries are matched as text, so the long first name must stay exactly as its class is
  // registered. These six keys are class names; some of the lists below use ids instead, or a
  // mixture.
  registry.SetOrder<ILevelContextObject>({"EnemyTargetSelectArtificialGeneralIntelligence",
                                          "ObjectsReferencesHolder", "PlayerEnergyController",
                                          "MarloLevelBridge", "MarloLevelStatisticsSender",
                                          "HeroTryController"});
  // Ids and a class name share one list. The keys are strings, so "4" is an id and not a position,
  // and it stands after "TestLevelsProvider" although the other two ids come before it.
  registry.SetOrder<LevelsProvider>({"1", "2", "TestLevelsProvider", "4"});
  // These keys happen to run alphabetically, but it is the position in the list that counts. A
  // component added here goes where consumers should meet it, not where its name would sort.
  registry.SetOrder<UILevelCompleteViewComponent>(
      {"UILevelCountersController", "UILevelFailedBackViewComponent",
       "UILevelFailedContinueViewComponent", "UILevelFailedMainViewComponent",
       "UILevelFailedRestartViewComponent"});
  // This list is not alphabetical: "UIZavuduSubscriptionRewardsWindow" leads, though by name it
  // would be last. Sorting it would change the order in which the initializers are met.
  registry.SetOrder<IUIInitializer>({"UIZavuduSubscriptionRewardsWindow", "UIChaptersMapController",
                                     "UIWaveCountdownController", "UIChapterStartController",
                                     "UIMarloLevelFailedController", "UIHeroSelectionController",
                                     "UIWaveCompleteController", "UIWaveStartWidgetController"});
  // The ids follow neither ascending nor descending order: "3" is first, and "-1" stands between
  // "2" and "1". The minus sign is part of the key's text.
  registry.SetOrder<MainMenuButtonNotificationsProvider>({"3", "2", "-1", "1", "0"});
  // The ids "1" to "6" occur once each, with "4" and "5" ahead of "1". An id names a controller
  // and says nothing about its place.
  registry.SetOrder<InventoryItemSnapshotController>({"4", "5", "1", "6", "2", "3"});
  // Two class names stand among five ids, in first and fourth place. Position again differs from
  // id: "1" is the sixth entry and "3" the seventh, so a new provider needs a chosen place as well
  // as a key.
  registry.SetOrder<IInventoryItemViewProvider>(
      {"UICosmeticItemViewProvider", "4", "5", "UIWeaponItemViewProvider", "2", "1", "3"});
  // The shop's constructor parts are keyed by class name. Bonuses come first and timers last; a
  // part that depends on what another has put in place belongs after it.
  registry.SetOrder<IShopConstructorComponent>(
      {"ShopConstructorBonusesComponent", "ShopConstructorDiscountComponent",
       "ShopConstructorFlyingIconsComponent", "ShopConstructorLabelsComponent",
       "ShopConstructorPurchaseComponent", "ShopConstructorTimersComponent"});
  // These keys are short ids and not class names. They have to be copied letter for letter, since
  // a near match is a different key.
  registry.SetOrder<IConditionStatusTracker>({"offrbght", "subscactv", "lvlscmpltd", "hvmnabs",
                                              "ab", "dslftfrmoffractvcn", "hvdscntstts"});
  // Three lower-case ids, with "no_ads" between "item" and "money".
  registry.SetOrder<BonusElementViewController>({"item", "no_ads", "money"});
}

}  // namespace

// Each base receives its whole order in a single call, so a new implementation of a base ordered
// here belongs inside that base's list and not in a second call. Run this after the folders have
// registered their classes and before a consumer walks a list, because a walk made earlier would
// not see these orders.
void OrderGameRegistry(TypeRegistry& registry) {
  // The same registry is passed on, so the orders set there and those set below end up in one
  // place.
  OrderLookups(registry);
  // Loaders of one sort run in this order: the hub's before the common events, whose session
  // sender takes the country lookup without creating it.
  registry.SetOrder<IPluginLoader>(
      {"UniversalGameStatistics.UniversalStatisticsLoader", "UniversalGameStatisticsLoader",
       "ZavuduStatisticsLoader", "ZavuduStatisticsDetails", "ZavuduNotificationsAddon",
       "ZavuduCityBuilderExecutorAddon", "MarloPluginLoader",
       "UniversalStatistics.UniversalStatisticsLoader", "StatisticsLoader", "IdfaLoader",
       "GameSettingsLoader", "FirebaseAdImpressionLoader", "FirebaseModule.FacebookLoader",
       "FacebookModule.FacebookLoader", "ClickhouseLoader", "IronSourceLoader", "AppsflyerLoader",
       "AppsflyerAdRevenueLoader"});
  // Parts of the version label with equal sorts show in this order.
  registry.SetOrder<ICurrentVersionInfoProvider>(
      {"OfflineModeInfoProvider", "ContentTypeInfoProvider", "CurrentBuildVersionInfoProvider",
       "DeployVersionInfoProvider", "EditorCurrentVersionInfoProvider",
       "PlatformCurrentVersionInfoProvider", "CachedAssemblyScannerInfoProvider",
       "AbTestVersionInfoProvider"});
  // Language and vibration lead. Each volume directly follows its own toggle, "MusicToggle" with
  // "MusicVolume" and "SoundToggle" with "SoundVolume", and "SoundMusicToggle" stands between the
  // two pairs.
  registry.SetOrder<IGameSetting>({"LangGameSetting", "VibrationSetting", "MusicToggle",
                                   "MusicVolume", "SoundMusicToggle", "SoundToggle",
                                   "SoundVolume"});
  // The model manager's interface must exist before the save migrations look it up.
  registry.SetOrder<ExecutorAddon>(
      {"StartingCharactersModuleController", "PlayerUiStatePermanentModelAddon",
       "ZavuduSubscriptionsAddon", "ZavuduHapticsExecutorAddon", "LevelModelAddon",
       "MarloExecutorAddon", "InventoryAliasPlugin", "BonusExecutorAddon", "ExecutorAddon",
       "MigrationsExecuterAddon", "ShardLogicAddon", "SaveSystemModuleController"});
  // Seven settings blocks, from "AnimationSettingsEntry" to "AudioSettingsEntry". The keys are
  // bare class names without a namespace, unlike most of the developer settings above.
  registry.SetOrder<SettingsItem>({"AnimationSettingsEntry", "ZavuduInventorySettingsEntry",
                                   "ZavuduGameMainSettingsEntry", "ZavuduContentSettingsEntry",
                                   "SaveSystemSettingsEntry", "NotificationsSettingsEntry",
                                   "AudioSettingsEntry"});
  // The energy controller is first and the money controller last. A controller that relies on
  // something another one has set up for the new player must be listed after it.
  registry.SetOrder<ISharedLogicCreateUserController>(
      {"PlayerEnergyCreateUserController", "TimeMachineActivator",
       "InitializeInventoryCommandController", "MoneyCreateUserController"});
  // This call names no base type, because the holders are found by name alone. An entry may lack a
  // registered holder, so the full list can stay as it is in a build without one of the modules.
  registry.SetHolderOrder(kDeveloperSettings);
  // Each key joins a class and a method, so a class with several methods needs an entry for each:
  // `RunToPointController` has five.
  registry.SetMethodOrder(kDeveloperMethods);
  // The keys join a class with its argument type, and most sit beside a method listed above:
  // "MoneyDebug.AddMoneyArgs" goes with "MoneyDebug.AddMoney". The ending is sometimes "Args" and
  // sometimes "Arguments", so a key cannot be derived from the method's name.
  registry.SetProviderOrder(
      {"StartingCharacters.LoadArgs", "DebugLevelUiController.GoToLevelArguments",
       "FilesManager.LoadFileDebugArgs", "MoneyDebug.AddMoneyArgs",
       "UIManager.UpdateHudDebugArguments", "ContentSettingsItemDebug.ChangeArgs"});
}

}  // namespace zavudu
