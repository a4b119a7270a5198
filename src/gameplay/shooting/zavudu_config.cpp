/*
 * Registers the two curves as named fields and supplies the project's configuration.
 */
#include "gameplay/shooting/zavudu_config.h"

#include "core/config/project_configs.h"

namespace zavudu {

void ZavuduConfig::Fields(engine::FieldList& fields) {
  fields.Add("RecoilCurve", RecoilCurve);
  fields.Add("AimCurve", AimCurve);
}

std::shared_ptr<const ZavuduConfig> LoadZavuduConfig() {
  std::shared_ptr<const ZavuduConfig> config = ProjectConfigs::Get<ZavuduConfig>();
  // Falls back to a default-built configuration, so callers such as `ReadGunStats` can dereference
  // the result without a null check.
  return config ? config : std::make_shared<const ZavuduConfig>();
}

}  // namespace zavudu
