#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The records of the version info file. Its JSON keys are the field names.

namespace zavudu {

/// What the servers say about one client build.
struct ContentBundleInfo {
  std::string build;
  /// The oldest client version that may still run.
  std::string build_min;
  /// Compared with `CompileConstants::PLATFORM`.
  std::string pf;
  /// The client's store page.
  std::string url;
  /// The application identifier.
  std::string bid;
  std::string content_url;
  std::string settings;
  std::string client_patch_settings;
  /// Above 0 the servers are in maintenance; for `maintenance_test`, only for testers.
  int32_t maintenance = 0;
  int32_t maintenance_test = 0;
  int32_t maintenance_time = 0;
};

struct MaxDeployVersion {
  std::string max_deploy_version;
  std::string patch_url;
};

/// The patch address of one content version.
struct PathInfo {
  std::string version;
  std::string url;
};

struct DataCenter {
  std::string title;
  std::string url;
};

struct ContentVersionInfo {
  /// A missing or null key leaves its field at the default, and an unknown one is ignored. Throws
  /// `engine::DataError` for anything else that does not fit.
  static ContentVersionInfo Parse(std::string_view json);

  std::vector<ContentBundleInfo> bundle_builds;
  std::vector<MaxDeployVersion> max_deploy_versions;
  /// The newest content version.
  std::string deploy;
  /// The oldest acceptable one.
  std::string deploy_min;
  std::vector<PathInfo> patches;
  std::string settings;
  std::vector<DataCenter> data_centers;
  std::string env;
  /// The hostings to download content from.
  std::vector<std::string> content_urls;
  /// The game server's API.
  std::string api_url;
};

}  // namespace zavudu
