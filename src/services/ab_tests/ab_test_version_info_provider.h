#pragma once

#include "ui/framework/system/version_info_providers.h"

namespace zavudu {

/// The player's A/B test on the version label, in red: its id once the save has decided one ("0"
/// for none), or "ab:?" and "ab:0" while the developer switch forces every draw to pass or fail.
class AbTestVersionInfoProvider final : public ICurrentVersionInfoProvider {
 public:
  std::optional<std::string> GetInfo() const override;
  std::optional<std::string> Color() const override { return "#AA0000"; }
  int Sort() const override { return 0; }
};

}  // namespace zavudu
