/*
 * Hands a type registry the fixed table of names, written as "Namespace.Class", for classes that
 * have neither a key nor an id. The table is private to this source file, so other code reaches it
 * only through the one function at the end, which passes it to the registry and then lets
 * QualifyFabrics work on that same registry. Nothing is computed or checked on the way: the
 * strings arrive exactly as spelled in the table, in table order.
 */
#include <initializer_list>
#include <string_view>

#include "app/registry_order.h"
#include "core/registry/type_registry.h"

namespace zavudu {
namespace {

/// The classes without a key or id that the registry answers by "Namespace.Class". A class outside
/// any namespace, or one of this build's own screens and level objects, keeps its bare name.
const std::initializer_list<std::string_view> kQualifiedNames = {
    "AnimationsModule.SkeletalAnimatorFactory",
    "AnimationsModule.EngineAnimatorFactory",
    "SceneInteractionModule.ObjectsReferencesHolder",
    "PlayerEnergyModule.PlayerEnergyController",
    "MarloGameLogic.MarloLevelBridge",
    "MarloGameLogic.MarloLevelStatisticsSender",
    "MarloGameLogic.HeroTryController",
    "ZavuduUI.UILevelCountersController",
    "ZavuduUI.UILevelFailedBackViewComponent",
    "ZavuduUI.UILevelFailedContinueViewComponent",
    "ZavuduUI.UILevelFailedMainViewComponent",
    "ZavuduUI.UILevelFailedRestartViewComponent",
    "ZavuduOffers.UIZavuduSubscriptionRewardsWindow",
    "MarloZavuduUI.UIChaptersMapController",
    "MarloZavuduUI.UIWaveCountdownController",
    "MarloZavuduUI.UIChapterStartController",
    "MarloZavuduUI.UIMarloLevelFailedController",
    "MarloZavuduUI.UIHeroSelectionController",
    "MarloZavuduUI.UIWaveCompleteController",
    "MarloZavuduUI.UIWaveStartWidgetController",
    "Shop.ShopConstructorBonusesComponent",
    "Shop.ShopConstructorDiscountComponent",
    "Shop.ShopConstructorFlyingIconsComponent",
    "Shop.ShopConstructorLabelsComponent",
    "Shop.ShopConstructorPurchaseComponent",
    "Shop.ShopConstructorTimersComponent",
    "ZavuduOffers.OffersConditionsObjectProvider",
    "ShopConstructor.ShopItemsConditionalObjectProvider",
    "MarloSharedLogic.MarloCompleteLevelCommandExtension",
    "StartingCharacters.StartingCharactersModuleController",
    "ZavuduUI.PlayerUiStatePermanentModelAddon",
    "ZavuduOffers.ZavuduSubscriptionsAddon",
    "ZavuduHaptics.ZavuduHapticsExecutorAddon",
    "ZavuduGameStates.LevelModelAddon",
    "MarloGameLogic.MarloExecutorAddon",
    "Bonuses.BonusExecutorAddon",
    "SharedModelBase.ShardLogicAddon",
    "SaveSystem.SaveSystemModuleController",
    "UniversalGameStatistics.UniversalGameStatisticsLoader",
    "ZavuduStatistics.ZavuduStatisticsLoader",
    "ZavuduStatistics.ZavuduStatisticsDetails",
    "ZavuduGameMain.ZavuduNotificationsAddon",
    "ZavuduCityBuilder.ZavuduCityBuilderExecutorAddon",
    "MarloGameLogic.MarloPluginLoader",
    "Statistics.StatisticsLoader",
    "IDFA.IdfaLoader",
    "GameSettingsCommon.GameSettingsLoader",
    "FirebaseAdImpressionConnector.FirebaseAdImpressionLoader",
    "Clickhouse.ClickhouseLoader",
    "IronSourceModule.IronSourceLoader",
    "AppsFlyerPlugin.AppsflyerLoader",
    "AppsFlyerAdRevenueConnector.AppsflyerAdRevenueLoader",
    "ZavuduOffers.ZavuduOffersMigrationLogic",
    "BriskoEngine.OfflineModeInfoProvider",
    "SystemUI.ContentTypeInfoProvider",
    "SystemUI.CurrentBuildVersionInfoProvider",
    "SystemUI.DeployVersionInfoProvider",
    "SystemUI.EditorCurrentVersionInfoProvider",
    "SystemUI.PlatformCurrentVersionInfoProvider",
    "BriskoEngine.Utils.CachedAssemblyScannerInfoProvider",
    "AbTestsSharedModule.AbTestVersionInfoProvider",
    "VibrationModule.VibrationSetting",
    "RateApp.AndroidRateAppPlatform",
    "AnimationsModule.AnimationSettingsEntry",
    "ZavuduGameMain.ZavuduGameMainSettingsEntry",
    "ZavuduContentModule.ZavuduContentSettingsEntry",
    "SaveSystem.SaveSystemSettingsEntry",
    "NotificationsCommon.NotificationsSettingsEntry",
    "AudioModule.AudioSettingsEntry",
    "PlayerEnergyModule.PlayerEnergyCreateUserController",
    "BriskoEngine.Infrastructure.TimeMachineActivator",
    "ZavuduSharedLogic.InitializeInventoryCommandController",
    "ZavuduSharedLogic.MoneyCreateUserController",
    "ZavuduRewards.MobKillRewardsTracker",
    "ZavuduInventory.CampaignItemsUnlockingManager",
    "ZavuduInventory.UICosmeticItemViewProvider",
    "ZavuduInventory.UIWeaponItemViewProvider",
    "DynamicTweenAnimations.UiDynamicTweenAlphaController"};

}  // namespace

// Takes the registry by reference and changes it in place, so the caller keeps ownership and gets
// no result back. Duplicates and misspellings in the table are not looked for here.
void QualifyGameRegistry(TypeRegistry& registry) {
  // The table and the string literals behind its views have static storage, so the views stay
  // valid after this call returns; a name built at run time would not give that guarantee. Keep
  // the comma after each entry, because adjacent literals are joined: without the one after
  // "IDFA.IdfaLoader", the table would still compile but hold the single name
  // "IDFA.IdfaLoaderGameSettingsCommon.GameSettingsLoader" in place of two. A namespace may itself
  // contain dots, as in "BriskoEngine.Utils.CachedAssemblyScannerInfoProvider", where the class is
  // the part after the last dot.
  registry.SetQualifiedNames(kQualifiedNames);
  // Runs second, so it receives a registry that has already been given the table above; swapping
  // the two calls would change the state it starts from.
  QualifyFabrics(registry);
}

}  // namespace zavudu
