/*
 * Opens or closes a demo window for the game's settings. Toggle destroys a window that is already
 * there; otherwise it makes one from a template, gives it the permanent context and calls Init
 * with the context its controls will work in. Init builds a controller for each control and keeps
 * them together in `controls_`, so that they are released as a group.
 */
#include "devtools/settings/game_settings_demo.h"

#include "core/context/context.h"
#include "engine/scene/scenes.h"
#include "engine/templates/template.h"
#include "meta/social/ui_social_links.h"
#include "services/settings/game_setting_controllers.h"
#include "services/settings/ui_language_selection_dropdown.h"
#include "ui/framework/actions/actions_bus_controller.h"

namespace zavudu {

void GameSettingsDemoWindow::Fields(engine::FieldList& fields) {
  // Init dereferences these fields without a null check, so it relies on each of them being filled
  // in beforehand.
  fields.Require("soundVolumeSlider", soundVolumeSlider);
  fields.Require("musicVolumeSlider", musicVolumeSlider);
  fields.Require("soundToggle", soundToggle);
  fields.Require("musicToggle", musicToggle);
  fields.Require("vibrationToggle", vibrationToggle);
  fields.Require("socialLinks", socialLinks);
  fields.Require("versionLabel", versionLabel);
  fields.Require("langSelectionDropdown", langSelectionDropdown);
}

void GameSettingsDemoWindow::Init(Context& context) {
  // A second Init would otherwise add new controllers beside the old ones on the same controls.
  controls_.Dispose();
  controls_.AddDisposable(
      std::make_unique<SliderGameSettingController>(*soundVolumeSlider, "sound_volume", context));
  controls_.AddDisposable(
      std::make_unique<SliderGameSettingController>(*musicVolumeSlider, "music_volume", context));
  controls_.AddDisposable(
      std::make_unique<ToggleGameSettingController>(*soundToggle, "sound_toggle", context));
  controls_.AddDisposable(
      std::make_unique<ToggleGameSettingController>(*musicToggle, "music_toggle", context));
  controls_.AddDisposable(
      std::make_unique<ToggleGameSettingController>(*vibrationToggle, "vibration", context));
  controls_.AddDisposable(
      std::make_unique<UILanguageSelectionDropdown>(*langSelectionDropdown, context));
  controls_.AddDisposable(std::make_unique<UISocialNetworkLinksWidget>(*socialLinks, context));
  // Ends the controllers along with the context they use, even when the window outlives it.
  context.AddDisposable(
      std::make_unique<DisposableAction>(Action(this, [this] { controls_.Dispose(); })));
}

void GameSettingsDemo::Fields(engine::FieldList& fields) {
  fields.Require("demoWindow", demoWindow);
}

void GameSettingsDemo::Toggle() {
  if (GameSettingsDemo* shown = engine::FindComponent<GameSettingsDemo>())
    return shown->Object().Destroy();
  const Ref<Context> permanent =
      Context::root ? Context::root->TryFindContext("Permanent") : nullptr;
  // Checked before anything is made, so no window is left standing without a context.
  if (!permanent) return;
  engine::SceneObject& object =
      engine::Instantiate(*engine::Resources().Load<engine::Template>(kTemplate));
  engine::MakePersistent(object);
  const Ref<GameSettingsDemo> demo = object.GetComponent<GameSettingsDemo>();
  demo->permanentContext = permanent;
  // The buttons go on the bus of the screen below when a level has one; the settings are found up
  // from there.
  const Ref<ActionsBusController> bus = permanent->TryFindServiceDebug<ActionsBusController>();
  // The context that holds the bus is passed, not the bus itself; when no bus is found the
  // permanent context takes its place.
  demo->demoWindow->Init(bus ? *bus->context : *permanent);
}

}  // namespace zavudu
