/*
 * Builds one `ServerConfig` whose addresses share a single base and stores it in `ProjectConfigs`,
 * unless no server is given and a config is already there.
 */
#include "app/server_choice.h"

#include "core/config/compile_constants.h"
#include "core/config/project_configs.h"
#include "core/config/server_config.h"
#include "engine/files/folders.h"
#include "engine/loop/engine.h"

namespace zavudu {

void ChooseServer(const std::string& server) {
  if (server.empty() && ProjectConfigs::Get<ServerConfig>()) return;
  // Addresses are joined by plain concatenation, so the base must end in a slash: "x/" gives
  // "x/versions.info". The package folder gets its slash here.
  const std::string base =
      server.empty() ? engine::Engine::Current().Options().packageFolder + "/" : server;
  ServerConfigData data{.Server = std::string(CompileConstants::CONTENT_TYPE),
                        .versionUrls = {base + "versions.info"},
                        .versionURL = base,
                        .contentURL = base,
                        .adminURL = server.empty() ? "" : server + "admin/api.php",
                        .statisticsURL = server.empty() ? std::string() : server + "statistics"};
  ProjectConfigs::Set(ServerConfig{.Configs = {std::move(data)}});
}

}  // namespace zavudu
