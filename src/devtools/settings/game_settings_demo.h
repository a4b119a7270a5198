#pragma once

#include "core/context/disposable_list.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Text;
}

namespace zavudu {

class Context;
struct SliderGameSettingHierarchy;
struct ToggleGameSettingHierarchy;
struct UILanguageSelectionDropdownHierarchy;
struct UISocialNetworkLinksWidgetHierarchy;

/// Every control of the settings module on one screen: the two volumes on sliders, sound, music
/// and vibration on check boxes, the social links, the build's version and the language list.
struct GameSettingsDemoWindow final : engine::Component {
  void Fields(engine::FieldList& fields) override;
  /// Binds each control to its setting in `context`. The controls are released when the window
  /// is destroyed, or when `context` is disposed first.
  void Init(Context& context);
  void OnDestroy() override { controls_.Dispose(); }

  Ref<SliderGameSettingHierarchy> soundVolumeSlider;
  Ref<SliderGameSettingHierarchy> musicVolumeSlider;
  Ref<ToggleGameSettingHierarchy> soundToggle;
  Ref<ToggleGameSettingHierarchy> musicToggle;
  Ref<ToggleGameSettingHierarchy> vibrationToggle;
  Ref<UISocialNetworkLinksWidgetHierarchy> socialLinks;
  Ref<engine::Text> versionLabel;
  Ref<UILanguageSelectionDropdownHierarchy> langSelectionDropdown;

 private:
  DisposableList controls_;
};

/// The settings demo for developers, shown over the running game and bound to its "Permanent"
/// context, so that what it changes is what the game's options change.
struct GameSettingsDemo final : engine::Component {
  static constexpr char kTemplate[] = "devtools/settings_demo";

  void Fields(engine::FieldList& fields) override;
  /// Shows the demo, or closes it when it is shown. Nothing happens before "Permanent" exists.
  static void Toggle();

  Ref<GameSettingsDemoWindow> demoWindow;
  Ref<Context> permanentContext;
};

}  // namespace zavudu
