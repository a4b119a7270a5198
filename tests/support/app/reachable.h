#pragma once

#include "core/ownership.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/hit_test.h"
#include "ui/framework/views.h"

namespace zavudu::testing {

/// Whether the button is there and a finger can reach it.
inline bool Reachable(const Ref<engine::Button>& button) {
  return button && engine::TouchPointOf(*button);
}
inline bool Reachable(const Ref<UILabeledButton>& button) {
  return button && Reachable(button->Button);
}

}  // namespace zavudu::testing
