#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "support/rules/tables_test.h"
#include "ui/framework/elements/ui_manager.h"

namespace zavudu::testing {

/// A level with a UI manager, and HUD states 3 ("SHOOTING"), 12 ("SHOP") and 13 (both), with the
/// windows 1 (state 12, comes back when pushed aside), 2 (state 13, full screen) and 3 (state 12).
class UiFrameworkTest : public TablesTest {
 protected:
  UiFrameworkTest();

  /// An element on an object of its own, active as `active` says.
  Ref<UIElementController> AddElement(const std::string& id, bool active = false);
  /// The ids of the shown elements, in registration order.
  std::vector<std::string> Shown() const;

  Ref<Context> level_;
  Ref<UIManager> ui_;
  std::vector<Ref<UIElementController>> elements_;
};

}  // namespace zavudu::testing
