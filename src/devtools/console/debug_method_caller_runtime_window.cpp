/*
 * Puts a debug button on the screen and runs the console panel behind it. The GUI pass registered
 * at start draws the button; a press flips `enabled_`, and `Switch` then hides the listed objects
 * and locks the actions bus, or undoes both. The first opening asks for permission, and the
 * callback builds the prefs and the panel, which are kept when the panel closes.
 */
#include "devtools/console/debug_method_caller_runtime_window.h"

#include "core/config/compile_constants.h"
#include "core/context/context.h"
#include "devtools/console/json_prefs.h"
#include "engine/data/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "ui/framework/actions/actions_bus_controller.h"

namespace zavudu {
namespace {

/// The square "debug" button, open or closed, after the panel's border from the top left.
constexpr float kButtonSize = 100;
constexpr float kButtonFont = 30;

engine::Gui& Gui() { return engine::Get<engine::Gui>(); }

}  // namespace

void DebugMethodCallerRuntimeWindow::KillDebugPanel() {
  for (engine::Scene* scene : engine::Get<engine::Scenes>().All()) {
    for (auto* window : scene->FindComponents<DebugMethodCallerRuntimeWindow>()) {
      window->Object().Destroy();
    }
  }
}

void DebugMethodCallerRuntimeWindow::Fields(engine::FieldList& fields) {
  fields.Add("hideOnOpen", hideOnOpen);
}

void DebugMethodCallerRuntimeWindow::OnStart() {
  // Returning here leaves the GUI pass unregistered.
  if (CompileConstants::RELEASE) return SetEnabled(false);
  Gui().Pass.Add(this, [this] {
    if (IsActiveAndEnabled()) RenderPass();
  });
}

void DebugMethodCallerRuntimeWindow::OnUpdate() {
  if (ui_ && enabled_) ui_->Update();
}

// The flag is cleared before `Switch`, which reads it to show the objects and unlock the bus. A
// closed panel has nothing to undo.
void DebugMethodCallerRuntimeWindow::OnDestroy() {
  if (!enabled_) return;
  enabled_ = false;
  Switch();
}

void DebugMethodCallerRuntimeWindow::RenderPass() {
  Gui().Space(kBorder);
  if (Gui().Button("debug", {.fontSize = kButtonFont,
                             .width = kButtonSize,
                             .height = kButtonSize,
                             .centered = true})) {
    enabled_ = !enabled_;
    Switch();
  }
  if (!enabled_) return;
  // `helper_` marks the request as made, so passes that run before the answer do not ask again.
  if (!ui_ && !helper_) {
    helper_ = std::make_unique<AndroidPermissionHelper>();
    helper_->Ask({this, &DebugMethodCallerRuntimeWindow::CreateUi});
  }
  if (!ui_) return;
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  // A screen of 1920 by 1080 leaves a panel of 1720 by 880.
  const engine::Rect area{kBorder, kBorder, screen.width - 2 * kBorder,
                          screen.height - 2 * kBorder};
  DebugMethodCallerUi& ui = *ui_;
  Gui().Area(area, [&ui] { ui.Render(); });
  ui.styles.screenBorder = kBorder;
}

void DebugMethodCallerRuntimeWindow::CreateUi() {
  auto prefs = std::make_unique<JsonPrefs>();
  prefs->Load(helper_->GetPath());
  prefs_ = std::move(prefs);
  // The panel works through plain pointers to `layout_` and `prefs_`, so the prefs are stored
  // before it is built.
  ui_ = std::make_unique<DebugMethodCallerUi>(
      DebugEnvironment{Context::root, true, &layout_, prefs_.get()});
  ui_->Update();
}

void DebugMethodCallerRuntimeWindow::Switch() {
  for (const Ref<engine::SceneObject>& object : hideOnOpen) {
    if (object) object->SetActive(!enabled_);
  }
  if (!Context::root) return;
  // The level context holds the actions bus, so the search goes down the tree.
  if (Ref<ActionsBusController> bus = Context::root->TryFindServiceDebug<ActionsBusController>()) {
    bus->SetLocked(enabled_, enabled_);
  }
}

}  // namespace zavudu
