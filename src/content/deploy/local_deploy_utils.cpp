/*
 * Finds out which content version the device can load without the servers. It compares the version
 * folder of the latest content file in the download cache with the version recorded for the
 * packaged assets. The developer override is kept apart in the preferences, and callers have to
 * ask for it themselves.
 */
#include "content/deploy/local_deploy_utils.h"

#include <stdexcept>

#include "assets/files/files_manager_model.h"
#include "assets/files/local/assets_model.h"
#include "core/config/compile_constants.h"
#include "core/versions/deploy_loader_developer_settings.h"
#include "core/versions/online_model.h"
#include "core/versions/version_util.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/files/preferences.h"
#include "foundation/io/io_utils.h"

namespace zavudu {

std::optional<std::string> LocalDeployUtils::TryGetDebugDeploy() {
  if (!DeployLoaderDeveloperSettings::useLocalDeployVersion && !useLocalDeployVersion) return {};
  std::string version = engine::Get<engine::Preferences>().GetString(LOCAL_DEPLOY_VERSION);
  if (version.empty()) return {};
  return version;
}

void LocalDeployUtils::SetLocalDeployVersion(const std::string& version) {
  engine::Get<engine::Preferences>().SetString(LOCAL_DEPLOY_VERSION, version);
}

std::optional<std::string> LocalDeployUtils::TryGetLocalDeploy() const {
  const auto online = TryGetSharedObject<OnlineModel>();
  // In this mode local content is not offered, which makes LoadVersionTask ask the servers.
  if (online && online->mode == OnlineModel::Mode::Online) return {};
  std::string version = GetLocalVersion();
  if (version.empty()) return {};
  return version;
}

std::string LocalDeployUtils::GetLocalVersion() const {
  // A missing side counts as empty: cached 1.4 and packaged 1.6 give 1.6, and cached 1.4 alone
  // gives 1.4.
  return VersionUtil::PickNew(GetCachedVersion().value_or(""), GetStreamedVersion().value_or(""));
}

std::optional<std::string> LocalDeployUtils::GetCachedVersion() const {
  const std::string folder = engine::PathInside(GetSharedObject<FilesManagerModel>()->CacheFolder,
                                                VersionUtil::DeployDirectory());
  if (!engine::FolderExists(folder)) return {};
  // Names end in two underscores and the bundle type only for content files.
  const std::string ending = "__" + std::string(CompileConstants::BUNDLE_TYPE) + "\\.amf3$";
  const auto latest = IOUtils::GetLatestFile(folder, {.include = ending});
  if (!latest) return {};
  // The version is the name of the folder that holds the file, so a content file in a folder
  // "1.4.2" gives "1.4.2". A folder name that yields no settings address is rejected below.
  std::string version = engine::FileNameOf(engine::FolderOf(*latest));
  if (VersionUtil::GetSettingsUrl(version).empty()) return {};
  return version;
}

std::optional<std::string> LocalDeployUtils::GetStreamedVersion() const {
  const auto assets = TryGetSharedObject<AssetsModel>();
  if (!assets) {
    // The editor can run without packaged assets; elsewhere the assets model has to exist before
    // this is asked.
    if (CompileConstants::EDITOR) return {};
    throw std::logic_error("Unable to find assets model! Download streaming assets first!");
  }
  if (assets->deployVersion.empty()) return {};
  return assets->deployVersion;
}

}  // namespace zavudu
