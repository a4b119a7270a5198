#pragma once

#include "support/rules/tables_test.h"
#include "ui/framework/system/ui_system_canvas.h"

namespace zavudu::testing {

/// The system canvas in the root context, built from small templates of its own: a loading screen,
/// a broadcast panel, a consent screen and an error dialog.
class SystemUiTest : public TablesTest {
 protected:
  SystemUiTest();

  /// Writes the templates, leaving out those of the configuration named in `without`.
  void WriteTemplates(const std::vector<std::string>& without = {});
  Ref<UISystemCanvas> StartCanvas();
};

}  // namespace zavudu::testing
