#include "core/config/server_config.h"

#include <algorithm>
#include <stdexcept>

#include "core/config/compile_constants.h"
#include "engine/data/field_types.h"
#include "foundation/text/format.h"

namespace zavudu {

void ServerConfigData::Fields(engine::FieldList& fields) {
  fields.Require("Server", Server);
  fields.Add("versionUrls", versionUrls);
  fields.Add("versionURL", versionURL);
  fields.Add("contentURL", contentURL);
  fields.Add("adminURL", adminURL);
  fields.Add("moduleURL", moduleURL);
  fields.Add("statisticsURL", statisticsURL);
}

void ServerConfig::Fields(engine::FieldList& fields) { fields.Add("Configs", Configs); }

const ServerConfigData* ServerConfig::GetData() const {
  const auto found =
      std::ranges::find(Configs, CompileConstants::CONTENT_TYPE, &ServerConfigData::Server);
  return found == Configs.end() ? nullptr : &*found;
}

const ServerConfigData& ServerConfig::Data() const {
  if (const ServerConfigData* data = GetData()) return *data;
  throw std::runtime_error(
      Format("ServerConfig has no entry for {0}", CompileConstants::CONTENT_TYPE));
}

void ProjectSettingsConfig::Fields(engine::FieldList& fields) {
  fields.Add("additionalDefines", additionalDefines);
  fields.Add("privacyPolicyUrl", privacyPolicyUrl);
}

}  // namespace zavudu
