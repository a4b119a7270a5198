/*
 * Passes the content of the "version" text asset through VersionUtil and puts the result into the
 * Text component found on the same object.
 */
#include "services/settings/build_version_label.h"

#include "core/versions/version_util.h"
#include "engine/assets/asset_source.h"
#include "engine/ui/graphics/text.h"

namespace zavudu {

void BuildVersionLabel::OnStart() {
  const auto version = engine::Resources().Find<engine::TextAsset>("version");
  const auto label = Object().GetComponent<engine::Text>();
  if (version && label) label->SetText(VersionUtil::GetThreePartsVersion(version->text));
}

}  // namespace zavudu
