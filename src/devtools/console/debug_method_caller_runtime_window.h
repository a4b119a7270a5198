#pragma once

#include <memory>
#include <vector>

#include "core/developer/prefs.h"
#include "devtools/console/debug_method_caller_ui.h"
#include "devtools/console/debug_runtime_layout.h"
#include "devtools/console/permission_helper.h"
#include "engine/scene/component.h"

namespace zavudu {

/// The on-device console: a small "debug" button at the middle of the right edge opens a panel over
/// all but a 100-pixel border, and the same button, now square in the top-left border, closes it.
/// While it is open the objects of `hideOnOpen` are hidden and the game's buttons are locked.
/// Release builds switch it off at start; it draws nothing.
class DebugMethodCallerRuntimeWindow final : public engine::Component {
 public:
  static constexpr float kBorder = 100;

  /// Destroys the window's object, closing the panel first.
  static void KillDebugPanel();

  void Fields(engine::FieldList& fields) override;
  bool Open() const { return enabled_; }
  DebugMethodCallerUi* Ui() const { return ui_.get(); }

  std::vector<Ref<engine::SceneObject>> hideOnOpen;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void RenderPass();
  void CreateUi();
  void Switch();

  std::unique_ptr<DebugMethodCallerUi> ui_;
  bool enabled_ = false;
  DebugRuntimeLayout layout_;
  std::unique_ptr<IPrefs> prefs_;
  /// Off Android no permission is asked.
  std::unique_ptr<IPermissionHelper> helper_;
};

}  // namespace zavudu
