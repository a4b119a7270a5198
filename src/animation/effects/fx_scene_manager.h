#pragma once

#include "core/context/context_instance.h"

namespace zavudu {

/// A service of each level context: when the level ends, the effects it played go back to their
/// pools (see `FXManager::Clear`).
class FXSceneManager final : public SharedObject {
 private:
  void OnDispose() override;
};

}  // namespace zavudu
