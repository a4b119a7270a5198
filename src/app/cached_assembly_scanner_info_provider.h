#pragma once

#include "ui/framework/system/version_info_providers.h"

namespace zavudu {

/// Tells on the version label when the registry is not of the kind expected for the build:
/// "CachedAssembly" in an editor build on the fixed tables, "DynamicAssembly" elsewhere on the
/// scanning one; otherwise nothing.
class CachedAssemblyScannerInfoProvider final : public ICurrentVersionInfoProvider {
 public:
  std::optional<std::string> GetInfo() const override;
  /// FFEB04FF.
  std::optional<std::string> Color() const override;
  int Sort() const override { return 0; }
};

}  // namespace zavudu
