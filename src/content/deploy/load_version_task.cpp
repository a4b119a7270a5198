/*
 * Settles which content version, hostings and patch a run uses, and whether the start must be held
 * back. The version step either accepts the version on the device or downloads the version info,
 * picks a version and this build's record from it, and leaves everything in the shared
 * VersionModel. The maintenance step then reads the flags set there, so it has to be queued after
 * the version step. On both successful paths VersionLoaded is raised before the step completes;
 * when no version info arrives, the step raises VersionInfoUnavailable and stays uncompleted.
 */
#include "content/deploy/load_version_task.h"

#include <algorithm>
#include <regex>

#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "content/deploy/deploy_patch_storage.h"
#include "content/deploy/local_deploy_utils.h"
#include "core/config/compile_constants.h"
#include "core/config/project_configs.h"
#include "core/config/server_config.h"
#include "core/tasks/abstract_task_queue.h"
#include "core/versions/deploy_loader_developer_settings.h"
#include "core/versions/online_model.h"
#include "core/versions/version_model.h"
#include "core/versions/version_util.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace zavudu {
namespace {

/// On desktop builds the application has the identifier of the standalone build.
std::string GetIdentifier() { return std::string(CompileConstants::WIN_BUNDLE_IDENTIFIER); }

/// A server's version text ends up in file paths: only digits and single dots are taken.
std::string CheckedVersion(const std::string& version, std::string_view member) {
  // The pattern has to cover the whole text: "1.20.3" passes, while "1..2", "1.2/" and "../1" are
  // reported and become empty. An empty version is passed on without a report, since it only means
  // that none was named.
  static const std::regex pattern("[0-9]+(\\.[0-9]+)*");
  if (version.empty() || std::regex_match(version, pattern)) return version;
  Exc::Report(ExcMap::UNABLE_TO_CHECK_VERSION, {}, {},
              Format("{0} is not a version: {1}", member, version));
  return {};
}

}  // namespace

std::string LoadVersionTask::ChooseVersion(Context& context) {
  const auto online = context.TryGetSharedObject<OnlineModel>();
  const auto versions = context.GetSharedObject<VersionModel>();
  // Without an online model the newest version is chosen.
  const bool critical = online && online->mode == OnlineModel::Mode::LazyOnlineCritOnly;
  return critical ? versions->remoteCriticalVersion : versions->remoteNewestVersion;
}

void LoadVersionTask::Start() {
  const auto config = ProjectConfigs::Get<ServerConfig>();
  if (!config) throw std::runtime_error("The build has no ServerConfig");
  urlsList_ = config->versionUrls();
  urlsList_.push_back(config->versionURL() + COMMON_VERSION_INFO_FILE_NAME);
  if (!TryGetCachedVersion()) return StartLoad();
  // No version info is read on this path, so the hosting comes from the configuration.
  versionModel_->contentUrls = {config->contentURL()};
  context->InvokeEventInParents<VersionLoaded>();
  Complete();
}

// Local content is refused when the caller forces a remote check, when it is already known to be
// out of date, or when a developer override is active. In the last case the version info is still
// fetched, and ChooseDeployVersion then puts the override in place of the servers' choice. A
// missing online model is no objection.
bool LoadVersionTask::TryGetCachedVersion() {
  const auto online = TryGetSharedObject<OnlineModel>();
  if (forceRemote_ || (online && !online->hasActualDeploy.Value())) return false;
  if (LocalDeployUtils::TryGetDebugDeploy()) return false;
  const auto local = LocalDeployUtils(context).TryGetLocalDeploy();
  if (!local) return false;
  Log::Info("offline deploy version: {0}", *local);
  versionModel_->deployVersion = *local;
  // The model gets a version info that names only the local version, so that it agrees with
  // deployVersion.
  ContentVersionInfo info;
  info.deploy = *local;
  versionModel_->SetVersionInfo(std::move(info));
  return true;
}

void LoadVersionTask::StartLoad() {
  // The path is empty because the addresses come whole from urlsList_, which is also why the
  // default hosting is off. Memory and cache are neither read nor written, as an old version info
  // would hide a new version or the end of a maintenance.
  LoadFileArgs args("", FileType::Text, urlsList_);
  args.forceRemote = args.forceRefresh = true;
  args.useMemory = args.readCache = args.useDefaultHosting = false;
  args.writeCache = false;
  args.silent = args.errorless = args.silentLoadOnRelease = true;
  args.restartCounter = 5;
  args.callback = {this, &LoadVersionTask::HandleLoaded};
  filesManager_->AddLoadTask(std::move(args));
}

void LoadVersionTask::HandleLoaded(const std::shared_ptr<FileHolder>& file) {
  // Only the first callback counts; a second one would raise the events and complete the step
  // again.
  if (loaded_) return;
  loaded_ = true;
  if (!file || file->loadedText.empty()) {
    Log::Info("Load version info from {0} failed", file ? file->args().GetDisplayUrl() : "");
    Exc::Report(ExcMap::UNABLE_TO_CHECK_VERSION, "Can't load version info");
    // Returning without Complete keeps the queue at this step. Whoever waits for the queue has to
    // listen for this event, as OnlineChecker does to end its re-check.
    context->events.Invoke<VersionInfoUnavailable>();
    return;
  }
  versionFile_ = file;
  if (forceRemote_) Log::Info("Loaded version info json: {0}", file->loadedText);
  TryCheckVersion(file->loadedText);
  context->InvokeEventInParents<VersionLoaded>();
  Complete();
}

/// Each version info read says afresh whether the servers are in maintenance, so that a retry
/// after the maintenance goes on.
void LoadVersionTask::TryCheckVersion(const std::string& text) {
  // ApplyVersionInfo and ApplyDebugMaintenance only turn these flags on, so they have to be
  // cleared before each reading.
  versionModel_->newClientVersionDetected = false;
  versionModel_->maintenanceDetected = versionModel_->maintenanceTestDetected = false;
  ContentVersionInfo info;
  try {
    info = ContentVersionInfo::Parse(text);
  } catch (const std::exception& error) {
    Exc::Report(ExcMap::UNABLE_TO_CHECK_VERSION, {}, ToString(),
                Format("text:{0} exc:{1}", text, error.what()));
    // Unreadable text leaves the chosen version, the hostings and the patch as they were.
    // HandleLoaded still raises VersionLoaded and completes the step.
    return;
  }
  versionModel_->remoteCriticalVersion = CheckedVersion(info.deploy_min, "deploy_min");
  versionModel_->remoteNewestVersion = CheckedVersion(info.deploy, "deploy");
  ChooseDeployVersion();
  const std::string& version = versionModel_->deployVersion;
  // The patch is looked up for the version actually chosen, so this must follow
  // ChooseDeployVersion. If the servers name 1.5 but 1.6 is kept, only a patch listed for 1.6 is
  // used. The reset below drops the address left by an earlier run.
  const auto patch = std::ranges::find(info.patches, version, &PathInfo::version);
  DeployPatchStorage::Url.reset();
  if (patch != info.patches.end()) DeployPatchStorage::Url = patch->url;
  // Version info that names no content hostings, as a static hosting's does, leaves the content
  // where the configuration says it is.
  versionModel_->contentUrls = info.content_urls;
  if (info.content_urls.empty()) {
    versionModel_->contentUrls = {ProjectConfigs::Get<ServerConfig>()->contentURL()};
  }
  const ContentBundleInfo* bundle = GetVersion(info);
  // The record found points into info, which is moved into the model next, so it is copied first.
  std::optional<ContentBundleInfo> picked;
  if (bundle) picked = *bundle;
  versionModel_->SetVersionInfo(std::move(info));
  if (picked) ApplyVersionInfo(*picked);
  // This comes last and also runs when no record matched, so the debug switches work with whatever
  // the servers sent.
  ApplyDebugMaintenance();
}

/// A device that already holds newer content than the servers name keeps it.
void LoadVersionTask::ChooseDeployVersion() {
  // An override ends the choice here; the remote versions stored by the caller stay available for
  // comparison.
  if (const auto debug = LocalDeployUtils::TryGetDebugDeploy()) {
    versionModel_->deployVersion = *debug;
    return;
  }
  const std::string chosen = ChooseVersion(*context);
  std::string& version = versionModel_->deployVersion;
  // The comparison is with the value already in deployVersion: 1.6 there and 1.5 from the servers
  // leaves 1.6. The device itself is looked at only when both are empty.
  version = VersionUtil::PickNew(version, chosen);
  // Without a usable version from either side, the content on the device is loaded.
  if (version.empty()) version = LocalDeployUtils(context).GetLocalVersion();
  Log::Info("{0} => {1}", chosen, version);
}

// Returns a pointer into the given info, valid only as long as that info is neither changed nor
// moved, or null when no record is for this platform.
const ContentBundleInfo* LoadVersionTask::GetVersion(const ContentVersionInfo& info) const {
  const std::string identifier = GetIdentifier();
  if (forceRemote_) {
    Log::Info("[LoadVersionTask]:Test versions\nPlatform {0}\nBundle Identifier {1}",
              CompileConstants::PLATFORM, identifier);
  }
  const auto ours = [&](const ContentBundleInfo& bundle) {
    // In the editor the identifier is ignored, so the platform alone decides.
    return (CompileConstants::EDITOR || bundle.bid == identifier) &&
           bundle.pf == CompileConstants::PLATFORM;
  };
  // The passes run from strict to loose: our record with a blank build, our record with any build,
  // then any record of the platform. Each pass searches the whole list, so a blank-build record of
  // ours in last place still beats one with a build in first place.
  const std::vector<std::function<bool(const ContentBundleInfo&)>> passes = {
      [&](const ContentBundleInfo& bundle) { return ours(bundle) && Trim(bundle.build).empty(); },
      ours,
      [](const ContentBundleInfo& bundle) { return bundle.pf == CompileConstants::PLATFORM; }};
  for (const auto& pass : passes) {
    const auto found = std::ranges::find_if(info.bundle_builds, pass);
    if (found != info.bundle_builds.end()) return &*found;
  }
  return nullptr;
}

void LoadVersionTask::ApplyVersionInfo(const ContentBundleInfo& bundle) {
  VersionModel& versions = *versionModel_;
  versions.rateUrlPath = bundle.url;
  // Development builds are not held to a minimum build, and an empty build_min demands nothing.
  // The store address is set together with the flag, since the report of a new version follows
  // from both.
  if (!CompileConstants::DEVELOP && !bundle.build_min.empty() &&
      !VersionUtil::IsCurrentNew(VersionModel::buildVersion, bundle.build_min)) {
    Log::Info("New Version Detected");
    versions.newVersionUrl = bundle.url;
    versions.newClientVersionDetected = true;
  }
  const bool skip =
      CompileConstants::EDITOR && DeployLoaderDeveloperSettings::skipServerMaintenanceCheckInEditor;
  if (bundle.maintenance > 0) {
    Log::Info("Maintenance Detected");
    if (skip) Log::Info("Skip maintenance in editor");
    versions.maintenanceDetected |= !skip;
  }
  if (bundle.maintenance_test > 0) {
    Log::Info("Maintenance Test Detected");
    if (skip) Log::Info("Skip Test maintenance in editor");
    versions.maintenanceTestDetected |= !skip;
  }
}

void LoadVersionTask::ApplyDebugMaintenance() {
  // The editor's skip setting does not reach these switches, so a maintenance can be tried out
  // even while the servers' own is skipped.
  if (DeployLoaderDeveloperSettings::debugServerMaintenance) {
    Log::Info("Debug Server Maintenance Mode: ON");
    versionModel_->maintenanceDetected = true;
  }
  if (DeployLoaderDeveloperSettings::debugServerTestMaintenance) {
    Log::Info("Debug Server Maintenance TEST Mode: ON");
    versionModel_->maintenanceTestDetected = true;
  }
}

void CheckMaintenanceTask::Start() {
  VersionModel& versions = *versionModel_;
  // A required update goes before maintenance and leaves the step uncompleted. For a maintenance,
  // completion is handed over as a callback, so the chain goes on only if that is called. The test
  // flag alone holds nothing back; it is just passed along with a detected maintenance.
  if (versions.newClientVersionDetected) return versions.ReportNewVersion();
  if (!versions.maintenanceDetected) return Complete();
  versions.ReportMaintenance(versions.maintenanceTestDetected, {this, [this] { Complete(); }});
}

void CheckVersionController::CheckNewVersion(ITaskQueue& localQueue, bool forceRemote) {
  // The order matters: the second step reads the flags that the first one sets.
  localQueue.Emplace<LoadVersionTask>(forceRemote);
  localQueue.Emplace<CheckMaintenanceTask>();
}

}  // namespace zavudu
