#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/context/context_instance.h"
#include "core/versions/content_version_info.h"

namespace zavudu {

/// `VersionModel::VersionInfo` has been set.
struct VersionInfoParseCompleted : GlobalEvent {};
/// The version step of loading is over.
struct VersionLoaded : LoggedGlobalEvent {};
/// A newer client is required.
struct ReportNewVersionInfo : LoggedGlobalEvent {};

struct MaintenanceDetected : LoggedGlobalEvent {
  /// The maintenance is only for testers.
  static inline bool testMode = false;
  /// Goes on loading.
  static inline Action testModeCallback;
};

/// What the version check has found out. A service of the root context.
class VersionModel : public SharedObjectWithDisposeFlagCheck {
 public:
  /// `PatchVersion` when there is one, else the argument.
  static std::string GetVersion(const std::string& version) {
    return PatchVersion.empty() ? version : PatchVersion;
  }

  const std::optional<ContentVersionInfo>& VersionInfo() const { return versionInfo_; }
  /// Raises `VersionInfoParseCompleted` on the descendants of this context and then on it.
  void SetVersionInfo(ContentVersionInfo versionInfo);

  // Both raise their event on this context's bus.
  void ReportMaintenance(bool testMode, Action testModeCallback);
  void ReportNewVersion();

  /// The patch's address after its "public/" step.
  static inline std::string PatchUrl;
  static inline std::vector<std::string> PatchHostings;
  static inline std::string PatchVersion;
  /// The client's version, from the resource "version"; empty without one.
  static inline std::string buildVersion;

  /// The content version that will be, or was, loaded.
  std::string deployVersion;
  std::string remoteNewestVersion;
  std::string remoteCriticalVersion;
  bool maintenanceDetected = false;
  bool maintenanceTestDetected = false;
  bool newClientVersionDetected = false;
  /// The store page of the newer client.
  std::string newVersionUrl;
  /// The store page of this client.
  std::string rateUrlPath;
  /// The default hostings of content files.
  std::vector<std::string> contentUrls;

 protected:
  void Initialize() override;

 private:
  std::optional<ContentVersionInfo> versionInfo_;
};

}  // namespace zavudu
