#pragma once

#include "core/registry/assembly_scanner.h"

namespace zavudu {

/// On the start scene's executor object: installs the game's registry as the scene wakes, before
/// start-up asks for it.
class CachedAssemblyScannerHolder final : public AssemblyScannerHolder {
 public:
  void OnWake() override;
};

}  // namespace zavudu
