/*
 * Enters this module's types into the two registries the program works from. `RegisterServices`
 * fills the type registry with plugin loaders, platform implementations, player settings and,
 * through two local helpers, the developer's methods and switches. `RegisterServiceComponents` is
 * a separate entry point, because scene components go into the engine's catalog instead.
 */
#include "services/register_services.h"

#include "core/developer/debug_method.h"
#include "core/registry/type_registry.h"
#include "engine/scene/component_catalog.h"
#include "services/ab_tests/ab_test_version_info_provider.h"
#include "services/ab_tests/ab_tests_controller.h"
#include "services/ads/ad_placeholder_view.h"
#include "services/ads/ad_plugin_controller.h"
#include "services/ads/iron_source_loader.h"
#include "services/errors/triggers/debug_multitouch_view.h"
#include "services/haptics/haptic_controller.h"
#include "services/notifications/notifications_manager.h"
#include "services/notifications/notifications_scheduler.h"
#include "services/notifications/zavudu_notifications_addon.h"
#include "services/review/rate_app.h"
#include "services/settings/build_version_label.h"
#include "services/settings/player_settings.h"
#include "services/settings/ui_language_selection_dropdown.h"
#include "services/statistics/clickhouse/clickhouse_developer_settings.h"
#include "services/statistics/clickhouse/clickhouse_manager.h"
#include "services/statistics/hub/event_generators.h"
#include "services/statistics/hub/statistics_commands.h"
#include "services/statistics/hub/statistics_controller.h"
#include "services/statistics/sinks/firebase.h"
#include "services/statistics/sinks/sink_loaders.h"
#include "services/statistics/statistics_loaders.h"

namespace zavudu {
namespace {

// Each name is a plain string that the compiler does not compare with the function beside it, so
// renaming a method in C++ leaves its registered name as it was.
void RegisterDebugMethods(TypeRegistry& registry) {
  AddDebugMethod(registry, "SetDidController.UpdateDid", &SetDidController::UpdateDid);
  // The pointer names the interface because the method is declared there; `HapticController`
  // inherits it.
  AddDebugMethod(registry, "HapticController.PlayTestVibration",
                 &IHapticController::PlayTestVibration);
  // The labels follow the order of the parameters. Entering 1 and 30 adds row 1 once, due in 30
  // seconds, without the row's repeats; before "Permanent" exists the call does nothing.
  AddDebugMethod(registry, "NotificationsScheduler.ScheduleNotification",
                 &NotificationsScheduler::ScheduleNotification, {"id", "seconds"});
  AddDebugMethod(registry, "NotificationsScheduler.SwitchLogNotifications",
                 &NotificationsScheduler::SwitchLogNotifications);
  AddDebugMethod(registry, "FirebaseStatistics.SendEventDebug", &FirebaseStatistics::SendEventDebug,
                 {"json"});
  AddDebugMethod(registry, "ClickhouseManager.SwitchClickhouseLogs",
                 &ClickhouseManager::SwitchClickhouseLogs);
}

// Switches are handed over as addresses of the flags themselves, so a change made through one
// counts from the next read. `Vibrate`, for example, reads `HapticsDeveloperSettings::log` on each
// call.
void RegisterDeveloperSwitches(TypeRegistry& registry) {
  registry.AddSwitches("StatisticsDeveloperSettings", {{"log", &StatisticsDeveloperSettings::log}});
  registry.AddSwitches(
      "ClickhouseDeveloperSettings",
      {{"log", &ClickhouseDeveloperSettings::log}, {"block", &ClickhouseDeveloperSettings::block}});
  // `SwitchLogNotifications` flips this same flag, so the method and the switch act on one value.
  registry.AddSwitches("NotificationsDeveloperSettings",
                       {{"logNotifications", &NotificationsDeveloperSettings::logNotifications}});
  registry.AddSwitches("HapticsDeveloperSettings", {{"log", &HapticsDeveloperSettings::log}});
  registry.AddSwitches("DeveloperSettings",
                       {{"disableAllAds", &Ads::DeveloperSettings::disableAllAds},
                        {"disableReception", &Ads::DeveloperSettings::disableReception}});
  registry.AddSwitches("AbTestsDeveloperSettings",
                       {{"forceAbTest", &AbTestsDeveloperSettings::forceAbTest}});
}

}  // namespace

void RegisterServices(TypeRegistry& registry) {
  RegisterStatisticsLoaders(registry);
  RegisterSinkLoaders(registry);
  // No `sort` is given here, unlike for the loaders in `RegisterServiceLoaders`, so nothing at
  // this place fixes when it runs relative to the others.
  registry.Add<IPluginLoader, ZavuduNotificationsAddon>();
  registry.Add<IPluginLoader, IronSourceLoader>();
  registry.Add<IRateAppPlatform, AndroidRateAppPlatform>();
  RegisterPlayerSettings(registry);
  RegisterDebugMethods(registry);
  RegisterDeveloperSwitches(registry);
  registry.Add<ICurrentVersionInfoProvider, AbTestVersionInfoProvider>();
  // No event generator exists in this build; the generators' manager still asks for them.
  registry.Mark<StatisticsEventGenerator>();
}

// `NotificationsInitializer` looks for an `INotificationsManager` on its own object, and
// `DesktopNotificationsManager` is the implementation entered here, so the two belong together. A
// replacement for the manager has to derive from both `engine::Component` and that interface to be
// found in the same way.
void RegisterServiceComponents(engine::ComponentCatalog& catalog) {
  catalog.Add<DesktopNotificationsManager, NotificationsInitializer, AdPlaceholderView,
              BuildVersionLabel, UILanguageSelectionDropdownHierarchy, DebugMultitouchView>();
}

}  // namespace zavudu
