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

constexpr float kButtonSize = 100;
constexpr float kButtonFont = 30;
/// The closed console's button: small, at the middle of the right edge, where the battle HUD and
/// its screens leave room at every screen shape.
constexpr float kClosedButtonWidth = 100;
constexpr float kClosedButtonHeight = 44;
constexpr float kClosedButtonFont = 26;
constexpr float kClosedButtonTop = 0.5f;
/// From the right edge, the GUI's own margin included.
constexpr float kClosedButtonRight = 16;

engine::Gui& Gui() { return engine::Get<engine::Gui>(); }

/// True in the pass in which the closed console's button is clicked.
bool ClosedButton() {
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  Gui().Space(static_cast<float>(screen.height) * kClosedButtonTop);
  bool clicked = false;
  Gui().Row([&] {
    Gui().Space(static_cast<float>(screen.width) - kClosedButtonWidth - kClosedButtonRight);
    clicked = Gui().Button("debug", {.fontSize = kClosedButtonFont,
                                     .width = kClosedButtonWidth,
                                     .height = kClosedButtonHeight,
                                     .centered = true});
  });
  return clicked;
}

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
  if (CompileConstants::RELEASE) return SetEnabled(false);
  Gui().Pass.Add(this, [this] {
    if (IsActiveAndEnabled()) RenderPass();
  });
}

void DebugMethodCallerRuntimeWindow::OnUpdate() {
  if (ui_ && enabled_) ui_->Update();
}

void DebugMethodCallerRuntimeWindow::OnDestroy() {
  if (!enabled_) return;
  enabled_ = false;
  Switch();
}

void DebugMethodCallerRuntimeWindow::RenderPass() {
  bool clicked = false;
  if (enabled_) {
    Gui().Space(kBorder);
    clicked = Gui().Button(
        "debug",
        {.fontSize = kButtonFont, .width = kButtonSize, .height = kButtonSize, .centered = true});
  } else {
    clicked = ClosedButton();
  }
  if (clicked) {
    enabled_ = !enabled_;
    Switch();
  }
  if (!enabled_) return;
  if (!ui_ && !helper_) {
    helper_ = std::make_unique<DefaultPermissionHelper>();
    helper_->Ask({this, &DebugMethodCallerRuntimeWindow::CreateUi});
  }
  if (!ui_) return;
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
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
