/*
 * Process-wide switches, all off by default and without any locking. `OnlineModel::GetDefaultMode`
 * reads three of them when its `Initialize` runs, so setting those later does not change a mode
 * already chosen.
 */
#pragma once

namespace zavudu {

/// Developer switches of the deploy chain and the online checker.
struct DeployLoaderDeveloperSettings {
  static inline bool skipServerMaintenanceCheckInEditor = false;
  static inline bool debugServerMaintenance = false;
  static inline bool debugServerTestMaintenance = false;
  static inline bool offlineDeploy = false;
  static inline bool lazyOnline = false;
  static inline bool useLocalDeployVersion = false;
  static inline bool asyncDeployParsing = false;
  static inline bool syncDeployParsing = false;
  static inline bool internetNotReachable = false;
  static inline bool lazyOnlineCritOnly = false;
  static inline bool OftenCheck = false;
};

}  // namespace zavudu
