#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Marks a part of the screen's interface, such as a panel of the header, that the world texts
/// which keep apart leave clear wherever the screen has room for them elsewhere.
class TextsKeepClear final : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
