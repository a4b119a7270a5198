#pragma once

#include <vector>

#include "engine/input/key.h"
#include "services/errors/triggers/debug_input_source.h"

namespace zavudu {

/// Fires once when every key of its kind's chord is held: S, I, R for `LogReport`; M, G, A, R for
/// `DebugDialogAction`. Other kinds have no chord, which is reported, and never fire.
class DebugKeyboardInput final : public IDebugInputSource {
 public:
  explicit DebugKeyboardInput(DebugInputType type);

  void Update() override;

 private:
  std::vector<engine::Key> keyCodes_;
  bool activeState_ = false;
};

}  // namespace zavudu
