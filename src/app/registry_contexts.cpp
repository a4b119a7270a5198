/*
 * Fills the type registry with the classes that go by the interface IContextInstance and gives
 * most of them a dotted name. RegisterContextInstances passes one registry through three helpers,
 * for the game's own types, the shared services and the engine layer, and then hands over the
 * table of dotted names. A type goes in through Add, or through List when the registry should know
 * it but leave making it to its owner. Three entries also carry a numeric id taken from a game
 * state. The constant table is the only data kept here; the registry belongs to the caller.
 */
#include <initializer_list>
#include <string_view>

#include "animation/effects/collision_fx_controller.h"
#include "animation/effects/fx_load_task.h"
#include "animation/effects/fx_manager.h"
#include "animation/effects/fx_scene_manager.h"
#include "animation/requests/animations_cache_holder.h"
#include "animation/requests/play_animation_task.h"
#include "app/registry_order.h"
#include "assets/audio/audio_manager.h"
#include "assets/audio/music_controller.h"
#include "assets/audio/sounds_load_task.h"
#include "assets/files/file_tasks.h"
#include "assets/files/files_manager.h"
#include "assets/files/files_manager_model.h"
#include "assets/files/http/http_command_task.h"
#include "assets/files/http/reporter_base.h"
#include "assets/files/local/assets_model.h"
#include "assets/files/local/cache_manager.h"
#include "assets/files/local/editor_load_file_task.h"
#include "assets/files/local/load_bundle_tasks.h"
#include "assets/files/local/load_file_local_task.h"
#include "assets/files/remote/load_file_remote_task.h"
#include "assets/scale_tables/scale_tables_load_task.h"
#include "assets/scale_tables/scale_tables_manager.h"
#include "assets/sprites/discrete_icons_controller.h"
#include "assets/sprites/icons_manager.h"
#include "assets/sprites/icons_sprite_manager.h"
#include "assets/sprites/sprite_atlas_load_task.h"
#include "assets/sprites/sprite_atlas_prime_controller.h"
#include "assets/templates/templates_manager.h"
#include "content/deploy/content_loader_model.h"
#include "content/deploy/load_content_task.h"
#include "content/deploy/load_version_task.h"
#include "content/deploy/local_deploy_utils.h"
#include "content/deploy/online_checker.h"
#include "content/deploy/parse_content_task.h"
#include "content/localisation/load_locale_deploy_task.h"
#include "content/packs/cache_scanner.h"
#include "content/packs/content_loader_observer.h"
#include "content/packs/content_model.h"
#include "content/packs/content_packs_loader.h"
#include "content/packs/content_packs_manager.h"
#include "content/patches/load_patch_tasks.h"
#include "core/context/context_instance.h"
#include "core/input/input_click_utility.h"
#include "core/input/input_event_broadcaster.h"
#include "core/input/input_manager.h"
#include "core/input/input_model.h"
#include "core/input/keyboard_input_manager.h"
#include "core/input/mouse_cursor_manager.h"
#include "core/registry/type_registry.h"
#include "core/scene/camera_controller.h"
#include "core/scenes/scene_tasks.h"
#include "core/tasks/task.h"
#include "core/tasks/wait_tasks.h"
#include "core/time/engine_event_controller.h"
#include "core/time/engine_screen_size_tracker.h"
#include "core/time/engine_timer_manager.h"
#include "core/time/engine_update_event_controller.h"
#include "core/time/routine_runner.h"
#include "core/time/time_manager.h"
#include "core/versions/online_model.h"
#include "core/versions/version_model.h"
#include "devtools/console/get_permission_android_task.h"
#include "devtools/levels/debug_level_ui_controller.h"
#include "devtools/starting/starting_characters_controller.h"
#include "devtools/starting/starting_characters_tasks.h"
#include "devtools/starting/web_request_task.h"
#include "gameplay/ai/enemy_pvp_fighter.h"
#include "gameplay/ai/enemy_shooting_controller.h"
#include "gameplay/ai/enemy_target_select.h"
#include "gameplay/ai/fighter.h"
#include "gameplay/ai/fighters_team.h"
#include "gameplay/ai/player_fighter.h"
#include "gameplay/aiming/auto_aiming.h"
#include "gameplay/aiming/auto_raycaster.h"
#include "gameplay/aiming/camera_input_movement.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/release_input_observer.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/damage/mob_covers_manager.h"
#include "gameplay/damage/mobs_damage_manager.h"
#include "gameplay/heroes/heroes_data_provider.h"
#include "gameplay/heroes/marlo_ads_controller.h"
#include "gameplay/heroes/marlo_level_services.h"
#include "gameplay/heroes/marlo_statistics.h"
#include "gameplay/levels/chapters_scale_holder.h"
#include "gameplay/levels/level_model.h"
#include "gameplay/levels/level_reward_scaler_controller.h"
#include "gameplay/levels/test_levels_provider.h"
#include "gameplay/mobs/damage_label.h"
#include "gameplay/mobs/load_mobs_task.h"
#include "gameplay/mobs/mob_stats_collector.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/mobs/try_weapon_model.h"
#include "gameplay/outcome/win_lose_status_tracker.h"
#include "gameplay/rewards/level_rewards_manager.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/scene/object_references.h"
#include "gameplay/scene/scenes_manager.h"
#include "gameplay/shooting/alternate_hands_controller.h"
#include "gameplay/shooting/dynamic_shooting_controller.h"
#include "gameplay/shooting/haptics_observer.h"
#include "gameplay/shooting/machine_gun_drum_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/shooting/rifle_shooting_controller.h"
#include "gameplay/shooting/run_to_point_controller.h"
#include "gameplay/shooting/shooting_controllers_agregator.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/sound_states.h"
#include "gameplay/stats/mob_stats_scaler_controller.h"
#include "meta/city/city_builder_controller.h"
#include "meta/city/city_builder_levels_provider.h"
#include "meta/city/city_builder_model.h"
#include "meta/city/city_builder_tab_ui_controller.h"
#include "meta/city/city_builder_ui_aim_controller.h"
#include "meta/city/city_builder_ui_controller.h"
#include "meta/city/city_camera_controller.h"
#include "meta/city/city_income_controller.h"
#include "meta/city/city_income_view_controller.h"
#include "meta/city/city_statistics.h"
#include "meta/city/city_train_view_controller.h"
#include "meta/energy/player_energy_controller.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/items/inventory_snapshot_manager.h"
#include "meta/items/item_snapshot_controllers.h"
#include "meta/menu/game_states_ui_bridge.h"
#include "meta/menu/main_menu_notifications_provider.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/player_ui_state.h"
#include "meta/money/money_tooltip_provider.h"
#include "model/bonuses/bonus_commands.h"
#include "model/bonuses/bonus_elements_utils.h"
#include "model/bonuses/bonus_roll.h"
#include "model/commands/shared_commands_manager.h"
#include "model/commands/shared_logic_commands_queue.h"
#include "model/commands/shared_model_message_pool.h"
#include "model/money/money_manager.h"
#include "model/save/auto_save.h"
#include "model/save/save_system_controller.h"
#include "model/store/shared_model_manager.h"
#include "services/ads/ad_revenue_controllers.h"
#include "services/ads/ads_game_controller.h"
#include "services/ads/editor_ads_stub.h"
#include "services/ads/iron_source_plugin_controller.h"
#include "services/errors/basic_exceptions_handler.h"
#include "services/errors/error_sender.h"
#include "services/errors/exceptions_manager.h"
#include "services/errors/exceptions_reporter.h"
#include "services/errors/framework_exception_reporter.h"
#include "services/errors/log_report_send_task.h"
#include "services/errors/unhandled_error_reporter.h"
#include "services/haptics/haptic_controller.h"
#include "services/notifications/init_notifications_task.h"
#include "services/notifications/notifications_scheduler.h"
#include "services/notifications/zavudu_notifications_addon.h"
#include "services/review/rate_app.h"
#include "services/settings/game_setting.h"
#include "services/statistics/clickhouse/clickhouse_manager.h"
#include "services/statistics/clickhouse/clickhouse_statistics_sender.h"
#include "services/statistics/hub/event_generators.h"
#include "services/statistics/hub/statistics_controller.h"
#include "services/statistics/hub/statistics_data.h"
#include "services/statistics/hub/statistics_sender.h"
#include "services/statistics/senders/ads_statistics_sender.h"
#include "services/statistics/senders/content_packs_statistics.h"
#include "services/statistics/senders/error_statistics_sender.h"
#include "services/statistics/senders/fps_statistics_controller.h"
#include "services/statistics/senders/money_change_sender.h"
#include "services/statistics/senders/money_change_statistics_sender_base.h"
#include "services/statistics/senders/universal_game_statistics.h"
#include "services/statistics/senders/universal_statistics.h"
#include "services/statistics/senders/zavudu_statistics.h"
#include "services/statistics/sessions/geo_controller.h"
#include "services/statistics/sessions/session_time.h"
#include "services/statistics/sessions/statistics_details.h"
#include "services/statistics/sinks/apps_flyer.h"
#include "services/statistics/sinks/facebook.h"
#include "services/statistics/sinks/firebase.h"
#include "services/statistics/sinks/firebase_crashlytics_controller.h"
#include "services/statistics/statistics_loaders.h"
#include "shop/conditions/conditions_debug_log.h"
#include "shop/conditions/conditions_shared_model_handler.h"
#include "shop/conditions/conditions_trackers_controller.h"
#include "shop/model/shop_model.h"
#include "shop/offer_window/zavudu_offers_window_bridge.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "shop/subscriptions/zavudu_subscription_controller.h"
#include "shop/window/ui_shop_bridge.h"
#include "tables/ids/level_ids.h"
#include "ui/battle/failed/ui_level_complete_view.h"
#include "ui/battle/hud/live_avatars_manager.h"
#include "ui/battle/waves/ui_levels_progress_views.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/actions/ui_sounds_bridge.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/elements/ui_main_hierarchy.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/system/broadcast_message_presenter.h"
#include "ui/framework/system/exception_dialog_controller.h"
#include "ui/framework/system/game_load_observer.h"
#include "ui/framework/system/message_broadcaster.h"
#include "ui/framework/system/ui_client_version.h"
#include "ui/framework/system/ui_loading_screen.h"
#include "ui/framework/system/ui_system_canvas.h"
#include "ui/framework/windows/popup_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {
namespace {

/// The context instances keyed by name that the registry answers by "Namespace.Class".
const std::initializer_list<std::string_view> kQualifiedContextInstances = {
    "AnimationsModule.AnimationsCacheHolder",
    "AnimationsModule.PlayAnimationTask",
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

/// The game's own: levels, fighting, screens, the meta game, content and shop.
void AddGameInstances(TypeRegistry& registry) {
  // The entries follow the order of the dotted-name table, with types that have no dotted name set
  // in between. This one opens the table as AnimationsModule.AnimationsCacheHolder. A new type
  // that must be found by a dotted name needs a line in both places, and a renamed class needs its
  // string changed by hand, since the compiler does not compare the text with the type.
  registry.Add<IContextInstance, AnimationsCacheHolder>();
  registry.Add<IContextInstance, PlayAnimationTask>();
  // From here to UILevelCompleteView no type has a line in the dotted-name table, which picks up
  // again at AdsStatisticsSender. LevelWiring::RegisterSceneServices also adds this controller to
  // a level, after the two camera services.
  registry.Add<IContextInstance, RunToPointController>();
  // List takes the same template arguments as Add, so the two are easily confused. Before turning
  // a listed type into an added one, make sure that it can be made without the arguments its owner
  // passes.
  registry.List<IContextInstance, AlternateHandsController>();
  registry.Add<IContextInstance, AutoAiming>();
  registry.Add<IContextInstance, AutoRaycaster>();
  registry.Add<IContextInstance, BowShootingController>();
  // The id is the number of the Campaign state, cast because the field takes a number and the
  // state is an enum. It ties this view to the campaign just as Contract ties
  // UIContractsLevelsProgressView to the contracts. Being taken from the enum and not written out,
  // the ids follow along if the states are renumbered.
  registry.Add<IContextInstance, UICampaignLevelsProgressView>(
      {.id = static_cast<int>(GameStateEnum::Campaign)});
  // The level screens look this holder up to hide a message window left from before the level.
  // They treat a missing holder, or one without a mainHierarchy, as nothing to hide.
  registry.Add<IContextInstance, CanvasHolder>();
  registry.Add<IContextInstance, ChaptersScaleHolder>();
  // EnemyPvPFighter, Fighter and PlayerFighter are listed, while FightersTeam and the two enemy
  // types standing among them are added. The registry thus knows the kinds of fighter, but making
  // one stays with the code that has its arguments.
  registry.List<IContextInstance, EnemyPvPFighter>();
  registry.Add<IContextInstance, EnemyShootingController>();
  registry.Add<IContextInstance, EnemyTargetSelectArtificialGeneralIntelligence>();
  registry.List<IContextInstance, Fighter>();
  registry.Add<IContextInstance, FightersTeam>();
  registry.List<IContextInstance, PlayerFighter>();
  registry.Add<IContextInstance, UIContractsLevelsProgressView>(
      {.id = static_cast<int>(GameStateEnum::Contract)});
  registry.Add<IContextInstance, DynamicShootingController>();
  // The order of lines here is not the order in which services enter a level.
  // LevelWiring::RegisterServices sets that with its own calls, which for example add
  // LevelScenesManager, then FXSceneManager and later LevelSceneController. Moving a line here
  // leaves those calls as they are.
  registry.Add<IContextInstance, FXSceneManager>();
  registry.Add<IContextInstance, GameStateManager>();
  registry.Add<IContextInstance, HandleNewSceneTask>();
  registry.Add<IContextInstance, DamageLabelPoolHolder>();
  registry.Add<IContextInstance, LevelRewardScalerController>();
  // LevelWiring::LoadScene fetches this controller without a test for its absence and moves the
  // completion callback into it. It therefore has to be among the level's services before a scene
  // is asked for, which RegisterServices sees to.
  registry.Add<IContextInstance, LevelSceneController>();
  registry.Add<IContextInstance, LevelScenesManager>();
  registry.Add<IContextInstance, LoadMobsTask>();
  registry.List<IContextInstance, MachineGunDrumController>();
  registry.Add<IContextInstance, MobCoversManager>();
  registry.Add<IContextInstance, MobsDamageManager>();
  // LevelWiring writes this manager's maxEnemyPerScene from the level's arguments, and later calls
  // StartMobs on it. The cap has to be written first if it is to hold from the first mob.
  registry.Add<IContextInstance, MobsManager>();
  registry.Add<IContextInstance, MobStatsCollector>();
  registry.Add<IContextInstance, MobStatsScalerController>();
  registry.Add<IContextInstance, PhysicsController>();
  // The entry names IContextInstance alone. That a level also knows this controller as
  // IAimingState comes from the AddAlias call in LevelWiring::RegisterServices, so dropping the
  // alias there would not be made good by this line.
  registry.Add<IContextInstance, PlayerAimingController>();
  registry.Add<IContextInstance, ReleaseInputObserver>();
  registry.Add<IContextInstance, RifleShootingController>();
  registry.Add<IContextInstance, ScenesManager>();
  registry.Add<IContextInstance, ShootingCameraController>();
  registry.Add<IContextInstance, ShootingControllersAgregator>();
  registry.Add<IContextInstance, ZavuduSoundBridge>();
  registry.Add<IContextInstance, TestLevelsProvider>();
  registry.Add<IContextInstance, WinLoseStatusTracker>();
  // The last type of the run without dotted names. It is listed, unlike the campaign and contract
  // progress views above, which are added and told apart by their ids.
  registry.List<IContextInstance, UILevelCompleteView>();
  // The dotted names resume here. The five types down to UniversalGameStatistics share one
  // namespace, and the last of them bears the namespace's own name: in
  // UniversalGameStatistics.UniversalGameStatistics the text after the final dot is the class.
  registry.Add<IContextInstance, AdsStatisticsSender>();
  registry.Add<IContextInstance, FpsStatisticsController>();
  registry.Add<IContextInstance, MoneyChangeSender>();
  registry.Add<IContextInstance, MoneyChangeStatisticsSenderBase>();
  registry.Add<IContextInstance, UniversalGameStatistics>();
  // A dotted namespace cannot be worked out from a header's folder. This bridge is included from
  // the UI framework but is named under AudioModule, the namespace that AudioManager and
  // MusicController have in the engine group.
  registry.Add<IContextInstance, UISoundsBridge>();
  registry.Add<IContextInstance, GDPRController>();
  registry.Add<IContextInstance, PopupManager>();
  // The table writes the namespace of UIManager and WindowsManager as Uimodule, and that of
  // GDPRController and PopupManager as UIModule. An exact comparison of strings tells the two
  // apart, so any text that refers to these names has to copy the capitals as they stand.
  registry.Add<IContextInstance, UIManager>();
  registry.Add<IContextInstance, WindowsManager>();
  // The starting characters' tasks and WebRequestTask are listed, while the
  // StartingCharactersController among them is added. LoadStartingCharactersListTask and
  // LoadStartingCharacterTask differ by little in name but are two types, each with its own line
  // in the table.
  registry.List<IContextInstance, CreateStartingCharacterTask>();
  registry.List<IContextInstance, LoadStartingCharactersListTask>();
  registry.List<IContextInstance, LoadStartingCharacterTask>();
  registry.Add<IContextInstance, StartingCharactersController>();
  registry.List<IContextInstance, WebRequestTask>();
  registry.Add<IContextInstance, GameStatesUiBridge>();
  registry.Add<IContextInstance, MainUiModel>();
  registry.Add<IContextInstance, MainMenuNotificationsProvider>();
  registry.Add<IContextInstance, PlayerUiStatePermanentModel>();
  // SessionController, two lines below, shares the ZavuduStatistics namespace with the screen and
  // progress data. It is not to be confused with SessionTimeTracker, which is registered among the
  // services under UniversalStatistics.
  registry.Add<IContextInstance, CurrentScreenData>();
  registry.Add<IContextInstance, ProgressData>();
  registry.Add<IContextInstance, SessionController>();
  registry.Add<IContextInstance, ZavuduGameStatistics>();
  registry.Add<IContextInstance, ZavuduStatistics>();
  registry.Add<IContextInstance, LevelRewardsManager>();
  // LevelWiring::PresentLevelStartOffers looks for this manager and calls TryPresentAll on it. The
  // lookup allows for a level that has none, which then starts without offers instead of failing.
  registry.Add<IContextInstance, ZavuduOffersManager>();
  registry.Add<IContextInstance, ZavuduOffersWindowBridge>();
  registry.Add<IContextInstance, ZavuduSubscriptionController>();
  registry.Add<IContextInstance, ZavuduNotificationsPermissionRequester>();
  // Although it follows the permission requester, this task is named under NotificationsCommon,
  // the namespace of NotificationsScheduler in the service group. One namespace can thus be spread
  // over two helpers, so a search by namespace has to cover the whole table.
  registry.Add<IContextInstance, InitNotificationsTask>();
  registry.Add<IContextInstance, CampaignItemsUnlockingManager>();
  registry.Add<IContextInstance, InventoryManager>();
  registry.Add<IContextInstance, InventoryItemsGraphicsController>();
  registry.Add<IContextInstance, InventorySnapshotManager>();
  registry.Add<IContextInstance, SelectedInventoryItemHolder>();
  registry.Add<IContextInstance, HapticsObserver>();
  // Despite its name this is registered as a context instance like its neighbours, and
  // LevelWiring::RegisterSceneServices adds it to a level's shared objects. The engine's component
  // catalog is a separate list, filled by RegisterGameComponents.
  registry.Add<IContextInstance, CameraInputMovementComponent>();
  // No build condition surrounds this entry, so the type is registered in release builds too. What
  // keeps the developer buttons out of those is the test of CompileConstants::RELEASE in the level
  // screens, made before OfferOnFirstPress is called.
  registry.Add<IContextInstance, DebugLevelUiController>();
  registry.Add<IContextInstance, LevelModel>();
  // This task is listed, whereas FXLoadTask on the next line is added. The ending Task therefore
  // does not settle which of the two calls is right; what counts is whether the owner makes the
  // object with arguments.
  registry.List<IContextInstance, CameraFlightTask>();
  registry.Add<IContextInstance, FXLoadTask>();
  registry.Add<IContextInstance, PlayerMobHolder>();
  registry.Add<IContextInstance, TryWeaponModel>();
  registry.Add<IContextInstance, ZavuduGameMainStatistics>();
  registry.Add<IContextInstance, CityBuilderController>();
  // The third and last entry with an id, here the number of the CityBuilder state. It is also the
  // one city type in this run without a dotted name: the table goes from CityBuilderController
  // straight to CityBuilderModel.
  registry.Add<IContextInstance, CityBuilderLevelsProvider>(
      {.id = static_cast<int>(GameStateEnum::CityBuilder)});
  registry.Add<IContextInstance, CityBuilderModel>();
  registry.Add<IContextInstance, CityBuilderStatistics>();
  registry.Add<IContextInstance, CityBuilderTabUiController>();
  registry.Add<IContextInstance, CityBuilderUiAimController>();
  registry.Add<IContextInstance, CityBuilderUiController>();
  registry.Add<IContextInstance, CityCameraController>();
  registry.Add<IContextInstance, CityIncomeController>();
  registry.Add<IContextInstance, CityIncomeViewController>();
  registry.Add<IContextInstance, CityTrainViewController>();
  registry.Add<IContextInstance, ShopModel>();
  registry.Add<IContextInstance, UIShopBridge>();
  registry.Add<IContextInstance, ObjectsReferencesHolder>();
  registry.Add<IContextInstance, PlayerEnergyController>();
  registry.Add<IContextInstance, MoneyToolTipProvider>();
  registry.Add<IContextInstance, LiveAvatarsManager>();
  // The seven types from here to MarloGameLogicStatistics share the namespace MarloGameLogic,
  // including HeroesDataProvider and HeroTryController, whose class names do not show it.
  registry.Add<IContextInstance, MarloDataProvider>();
  registry.Add<IContextInstance, MarloLevelBridge>();
  registry.Add<IContextInstance, MarloLevelStatisticsSender>();
  registry.Add<IContextInstance, HeroesDataProvider>();
  registry.Add<IContextInstance, HeroTryController>();
  registry.Add<IContextInstance, MarloAdsController>();
  registry.Add<IContextInstance, MarloGameLogicStatistics>();
  registry.Add<IContextInstance, ConditionsSharedModelHandler>();
  registry.Add<IContextInstance, ConditionsTrackersController>();
  // Named under ConditionsModule, while the two condition types before it are under Conditions.
  // The class names alone would suggest a single namespace.
  registry.Add<IContextInstance, ConditionsDebugLog>();
  // AdsGameController and EditorAdsStub are both registered, with no condition on either. Whatever
  // decides between real advertisements and the stub has to do so elsewhere, since both types are
  // known to the registry in every build.
  registry.Add<IContextInstance, AdsGameController>();
  registry.Add<IContextInstance, EditorAdsStub>();
  registry.Add<IContextInstance, MoneyManager>();
  // The Android permission task is listed with no platform test around it, so its class has to
  // compile on each platform the game is built for.
  registry.List<IContextInstance, GetPermissionAndroidTask>();
  // The seven types from here to CollisionFxController have no dotted name. In the table
  // GetPermissionAndroidTask is followed directly by ZavuduCityBuilderContentStatistics.
  // ContentPacksStatistics, a little further on, does have one, so related types may be treated
  // differently.
  registry.Add<IContextInstance, CacheScanner>();
  registry.Add<IContextInstance, ContentLoaderObserver>();
  registry.Add<IContextInstance, ContentModel>();
  registry.Add<IContextInstance, ContentPacksLoader>();
  registry.Add<IContextInstance, ContentPacksManager>();
  registry.Add<IContextInstance, FXManager>();
  // LevelWiring::SetCollisionEffects writes this controller's CollisionsEnabled and passes over a
  // level that has no such controller. StartLevel uses it to turn the effects on just before the
  // mobs start.
  registry.Add<IContextInstance, CollisionFxController>();
  registry.Add<IContextInstance, ZavuduCityBuilderContentStatistics>();
  registry.Add<IContextInstance, ScaleTablesLoadTask>();
  registry.Add<IContextInstance, ScaleTablesManager>();
  registry.Add<IContextInstance, ContentPacksStatistics>();
  // The types from here to LoadLocaleDeployTask are named directly under BriskoEngine, with no
  // second namespace part. Their order is that of the table and not the order in which the tasks
  // run, so it should not be read as the sequence of a deploy.
  registry.Add<IContextInstance, BindSettingsAndContentTask>();
  registry.Add<IContextInstance, CheckMaintenanceTask>();
  registry.Add<IContextInstance, CheckVersionController>();
  registry.Add<IContextInstance, ClearDeployTask>();
  registry.Add<IContextInstance, ContentLoaderModel>();
  registry.Add<IContextInstance, DeserializeStreamDeployTask>();
  registry.Add<IContextInstance, LoadDeployTask>();
  // LoadVersionTask and LocalDeployUtils are the two listed types among the deploy steps; those
  // around them are added.
  registry.List<IContextInstance, LoadVersionTask>();
  registry.List<IContextInstance, LocalDeployUtils>();
  registry.Add<IContextInstance, OnlineChecker>();
  registry.Add<IContextInstance, LoadLocalPatchTask>();
  registry.Add<IContextInstance, LoadPatchTask>();
  registry.Add<IContextInstance, LoadLocaleDeployTask>();
  registry.Add<IContextInstance, BonusRoll>();
  // This and BonusElementsUtils are added, although LocalDeployUtils above and InputClickUtility
  // in the engine group are listed. As with the tasks, the name is no guide to the call.
  registry.Add<IContextInstance, BonusPlayerModelUtils>();
  registry.Add<IContextInstance, BonusElementsUtils>();
}

/// The shared services: camera, saving, statistics, errors and the platform services.
void AddServiceInstances(TypeRegistry& registry) {
  // The six types down to LogReportSendTask have no dotted name. The services' part of the table
  // begins with ErrorStatisticsSender, right after the bonus types that close the game's part.
  registry.Add<IContextInstance, CameraController>();
  registry.Add<IContextInstance, RoutineRunner>();
  registry.Add<IContextInstance, ContextInstance>();
  // SharedObject is listed, and SharedObjectWithDisposeFlagCheck after it is added. They are
  // separate entries, so changing how one is registered does not carry over to the other.
  registry.List<IContextInstance, SharedObject>();
  registry.Add<IContextInstance, SharedObjectWithDisposeFlagCheck>();
  registry.Add<IContextInstance, LogReportSendTask>();
  // UniversalStatistics, the namespace of this type and the three after it, differs from
  // UniversalGameStatistics in the game group by one word. Each of the two namespaces holds a
  // class of its own name, so the short and the long form are easily mixed up.
  registry.Add<IContextInstance, ErrorStatisticsSender>();
  registry.Add<IContextInstance, SessionTimeStatisticsSender>();
  registry.Add<IContextInstance, SessionTimeTracker>();
  registry.Add<IContextInstance, UniversalStatistics>();
  // The helper a type stands in does not say which context holds it. This controller is registered
  // among the shared services, yet LevelWiring::RegisterServices adds it to each level, just
  // before UISoundsBridge, which is registered with the game's own types.
  registry.Add<IContextInstance, ActionsBusController>();
  registry.Add<IContextInstance, UIClientVersion>();
  registry.Add<IContextInstance, ExceptionDialogController>();
  registry.Add<IContextInstance, GameLoadObserver>();
  registry.Add<IContextInstance, UILoadingScreen>();
  registry.Add<IContextInstance, BroadcastMessagePresenter>();
  registry.Add<IContextInstance, MessageBroadcaster>();
  registry.Add<IContextInstance, UISystemCanvas>();
  registry.Add<IContextInstance, GeoController>();
  registry.Add<IContextInstance, StatisticsController>();
  registry.Add<IContextInstance, StatisticsData>();
  registry.Add<IContextInstance, StatisticsInitializer>();
  registry.Add<IContextInstance, DiscreteIconsController>();
  registry.Add<IContextInstance, IconsManager>();
  registry.Add<IContextInstance, IconsSpriteManager>();
  // The atlas task is listed, while other loading tasks, such as ScaleTablesLoadTask and
  // SoundsLoadTask, are added. The remaining types of its namespace, from DiscreteIconsController
  // to SpriteAtlasPrimeController, are added as well.
  registry.List<IContextInstance, SpriteAtlasLoadTask>();
  registry.Add<IContextInstance, SpriteAtlasPrimeController>();
  registry.Add<IContextInstance, AutoSaveSystemEventsHandler>();
  registry.Add<IContextInstance, AutoSaveSystemTimer>();
  // ApplyExecutorSettings can set useLegacySerializer on this class before any context exists.
  // That works because the flag is static: it belongs to the class, so it needs no instance and
  // holds for each one made later.
  registry.Add<IContextInstance, SaveSystemController>();
  registry.Add<IContextInstance, TemplatesManager>();
  registry.Add<IContextInstance, NotificationsScheduler>();
  registry.Add<IContextInstance, HapticController>();
  registry.Add<IContextInstance, GameSettingsManager>();
  // Stands apart from InputManager and KeyboardInputManager, which are registered in the engine
  // group under BriskoEngine.Infrastructure. This one is named under MyPlayerInput.
  registry.Add<IContextInstance, MouseCursorManager>();
  // StatisticsSender is named under StatisticsModule, whereas StatisticsController, StatisticsData
  // and StatisticsInitializer above are under plain Statistics.
  registry.Add<IContextInstance, StatisticsSender>();
  registry.Add<IContextInstance, RateAppManager>();
  // The advertising link has a namespace to itself, FirebaseAdImpressionConnector, while the three
  // Firebase types after it share FirebaseModule. AppsFlyer is divided in the same way, with
  // AppsflyerAdRevenueController kept apart from the types under AppsFlyerPlugin.
  registry.Add<IContextInstance, FirebaseAdImpressionController>();
  registry.Add<IContextInstance, FirebaseCoreManager>();
  registry.Add<IContextInstance, FirebaseCrashlyticsController>();
  registry.Add<IContextInstance, FirebaseStatistics>();
  registry.Add<IContextInstance, FacebookController>();
  registry.Add<IContextInstance, FBStatistics>();
  registry.Add<IContextInstance, ReporterBase>();
  // The two HTTP tasks are listed, while ReporterBase, from the same namespace, is added.
  registry.List<IContextInstance, HttpCommandTask>();
  registry.List<IContextInstance, HttpWWWFormTask>();
  // The six types from here to the end of the helper share ExceptionsModule. ErrorSender is one of
  // them, but the similarly named ErrorStatisticsSender is under UniversalStatistics.
  // LogReportSendTask has no dotted name at all.
  registry.Add<IContextInstance, BasicExceptionsHandler>();
  registry.Add<IContextInstance, ExceptionsManager>();
  registry.Add<IContextInstance, ErrorSender>();
  registry.Add<IContextInstance, ExceptionsReporter>();
  registry.Add<IContextInstance, FrameworkExceptionReporter>();
  registry.Add<IContextInstance, UnhandledErrorReporter>();
}

/// The engine layer: versions, input, scenes, files, audio and the shared model.
void AddEngineInstances(TypeRegistry& registry) {
  // In this helper every type has a dotted name, and the lines match the last part of the table
  // one for one. That makes the two easy to compare after a change: the first pair that differs
  // shows where a line was left out or moved.
  registry.Add<IContextInstance, EventsGeneratorSharedObject>();
  registry.Add<IContextInstance, ClickhouseManager>();
  registry.Add<IContextInstance, ClickhouseStatisticsSender>();
  registry.Add<IContextInstance, VersionModel>();
  registry.Add<IContextInstance, OnlineModel>();
  // Named under BriskoEngine.Utils, while the three engine types that follow are under
  // BriskoEngine.Infrastructure. LevelWiring::RegisterServices also adds this timer manager to
  // each level.
  registry.Add<IContextInstance, EngineTimerManager>();
  registry.Add<IContextInstance, EngineEventController>();
  registry.Add<IContextInstance, EngineScreenSizeTracker>();
  registry.Add<IContextInstance, EngineUpdateEventController>();
  // The click utility is listed, whereas the input types after it, from InputEventBroadcaster to
  // KeyboardInputManager, are added. InputManager is among those that a level receives from
  // LevelWiring::RegisterServices.
  registry.List<IContextInstance, InputClickUtility>();
  registry.Add<IContextInstance, InputEventBroadcaster>();
  registry.Add<IContextInstance, InputManager>();
  registry.Add<IContextInstance, InputModel>();
  registry.Add<IContextInstance, KeyboardInputManager>();
  // ActionTask is added, although the scene tasks and waits that follow are listed. SceneModel,
  // standing between the scene tasks, is added too, so the lines here cannot be changed as one
  // block.
  registry.Add<IContextInstance, ActionTask>();
  registry.List<IContextInstance, LoadSceneTask>();
  registry.List<IContextInstance, LoadSceneWithoutActivationTask>();
  registry.Add<IContextInstance, SceneModel>();
  registry.List<IContextInstance, UnloadSceneTask>();
  // WaitLoadFramesTask and WaitFramesTask are separate types despite their names, and both need
  // their own line. A further wait, WaitLoadFileTask, is listed with the file tasks below and has
  // a longer namespace.
  registry.List<IContextInstance, WaitLoadFramesTask>();
  registry.List<IContextInstance, WaitFramesTask>();
  registry.List<IContextInstance, WaitTask>();
  registry.Add<IContextInstance, TimeManagerWithOffset>();
  // The file types have the longest dotted names, with three namespace parts. CacheManager, for
  // example, is BriskoEngine.Infrastructure.FileSystem.CacheManager, where the text after the last
  // dot is the class and all before it the namespace. Code that takes such a name apart has to
  // split at the last dot, not the first.
  registry.Add<IContextInstance, AssetsModel>();
  registry.Add<IContextInstance, AssetsModelStartTask>();
  registry.Add<IContextInstance, CacheManager>();
  // The editor's file task is listed without a build condition, next to types that the running
  // game uses.
  registry.List<IContextInstance, EditorLoadFileTask>();
  registry.Add<IContextInstance, FilesManager>();
  // Executor holds a reference to this model as a member, so the type is used by start-up directly
  // and not just through the registry.
  registry.Add<IContextInstance, FilesManagerModel>();
  registry.Add<IContextInstance, FilesManagerObserverTask>();
  // The five tasks from here to WaitLoadFileTask are listed because their owners make them with
  // arguments. FilesManagerObserverTask just above and AssetsModelStartTask before it are added,
  // though they belong to the same namespace.
  registry.List<IContextInstance, LoadBundleAsyncTask>();
  registry.List<IContextInstance, LoadBundleSyncTask>();
  registry.List<IContextInstance, LoadFileLocalTask>();
  registry.List<IContextInstance, LoadFileRemoteTask>();
  registry.List<IContextInstance, WaitLoadFileTask>();
  registry.Add<IContextInstance, AudioManager>();
  registry.Add<IContextInstance, MusicController>();
  registry.Add<IContextInstance, SoundsLoadTask>();
  registry.Add<IContextInstance, IronSourcePluginController>();
  registry.Add<IContextInstance, AppsFlyerManager>();
  registry.Add<IContextInstance, AppsFlyerStatistics>();
  // The four types of the shared model are together under SharedModel. MoneyManager is not with
  // them: it is registered among the game's types, under MoneySharedLogic.
  registry.Add<IContextInstance, SharedCommandsManager>();
  registry.Add<IContextInstance, SharedModelMessagePoolHolder>();
  registry.Add<IContextInstance, SharedLogicCommandsQueue>();
  registry.Add<IContextInstance, SharedModelManager>();
  // Also the table's last line. The class is written Appsflyer with a small f, while its namespace
  // and the two AppsFlyer types above have a capital one, so the dotted name mixes both spellings
  // and has to be copied exactly.
  registry.Add<IContextInstance, AppsflyerAdRevenueController>();
}

}  // namespace

// The tasks, fighters and views that their owners make with arguments (scene, file, permission and
// web tasks, waits, the starting characters' tasks, the hands and drum controllers, the level
// complete view) are only listed.
void RegisterContextInstances(TypeRegistry& registry) {
  // The helpers run in the order of the table's three parts. The game's part ends with
  // Bonuses.BonusElementsUtils, the services' part with ExceptionsModule.UnhandledErrorReporter,
  // and the engine's part runs to the end. No type is registered twice across the three, so a type
  // moved from one helper to another must be removed from the first.
  AddGameInstances(registry);
  AddServiceInstances(registry);
  AddEngineInstances(registry);
  // The names are handed over once the types they refer to have been registered. The table and its
  // literals have static storage, so the string views stay valid for as long as the program runs,
  // however long the registry holds on to them.
  registry.SetQualifiedNames(kQualifiedContextInstances);
}

}  // namespace zavudu
