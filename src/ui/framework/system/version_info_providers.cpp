/*
 * Works out the texts that make up the version label from compile constants, developer switches,
 * the "version" resource and the log reporter's values. Each provider answers on its own and keeps
 * no result, so a later call sees a changed switch or deploy version. An empty optional means that
 * the part has nothing to show.
 */
#include "ui/framework/system/version_info_providers.h"

#include "core/config/compile_constants.h"
#include "core/errors/log_reporter_model.h"
#include "core/versions/deploy_loader_developer_settings.h"
#include "core/versions/version_util.h"
#include "engine/assets/asset_source.h"
#include "foundation/text/strings.h"

namespace zavudu {

std::optional<std::string> BuildVersionText() {
  const auto version = engine::Resources().Find<engine::TextAsset>("version");
  if (!version) return std::nullopt;
  return version->text;
}

std::optional<std::string> OfflineModeInfoProvider::GetInfo() const {
  using Switches = DeployLoaderDeveloperSettings;
  // The offline switches are tested first, so with `offlineDeploy` and `lazyOnline` both on the
  // answer is "offline".
  if (Switches::offlineDeploy || Switches::useLocalDeployVersion) return "offline";
  if (Switches::lazyOnline || Switches::lazyOnlineCritOnly) return "lazyOnline";
  return std::nullopt;
}

std::optional<std::string> PlatformCurrentVersionInfoProvider::GetInfo() const {
  return ToLower(std::string(CompileConstants::PLATFORM));
}

std::optional<std::string> EditorCurrentVersionInfoProvider::GetInfo() const {
  if (!CompileConstants::EDITOR) return std::nullopt;
  return "Editor";
}

std::optional<std::string> CurrentBuildVersionInfoProvider::GetInfo() const {
  const std::optional<std::string> version = BuildVersionText();
  if (!version) return std::nullopt;
  return VersionUtil::GetThreePartsVersion(*version);
}

std::optional<std::string> ContentTypeInfoProvider::GetInfo() const {
  return std::string(CompileConstants::CONTENT_TYPE);
}

std::optional<std::string> DeployVersionInfoProvider::GetInfo() const {
  std::optional<std::string> deploy = LogReporterModel::TryGet("deploy_version");
  // An empty value counts as unknown, the same as a missing one.
  if (deploy && deploy->empty()) return std::nullopt;
  return deploy;
}

}  // namespace zavudu
