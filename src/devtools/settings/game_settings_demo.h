#pragma once

#include <cstdint>
#include <memory>

#include "core/context/disposable_list.h"
#include "engine/loop/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Text;
}

namespace zavudu {

class Context;
class TypeRegistry;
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

/// The settings demo for developers. Opened over the running game, it is bound to the game's
/// "Permanent" context, so that what it changes is what the game's options change. Started on its
/// own, in the scene `kScene`, it builds a small game of its own: a root "Eternal", a "Permanent"
/// with the content, the audio and the settings, and the window bound to them, with the battle
/// music playing; the content comes from where the application has pointed the build's servers.
/// That root and the log end when the demo is destroyed.
struct GameSettingsDemo final : engine::Component {
  static constexpr char kTemplate[] = "devtools/settings_demo";
  static constexpr char kScene[] = "SettingsDemo";
  /// The music row that the demo started on its own plays.
  static constexpr int32_t kMusic = 1;

  /// Makes the types that a demo started on its own finds by name; set by the application. Without
  /// it that root's registry is empty.
  static inline TypeRegistry (*makeRegistry)() = nullptr;

  GameSettingsDemo();
  ~GameSettingsDemo() override;

  void Fields(engine::FieldList& fields) override;
  /// Starts the demo's own game unless `permanentContext` was given before the first frame.
  void OnStart() override;
  void OnDestroy() override;
  /// Shows the demo, or closes it when it is shown. Nothing happens before "Permanent" exists.
  static void Toggle();

  Ref<GameSettingsDemoWindow> demoWindow;
  Ref<Context> permanentContext;

 private:
  engine::Routine StartOwnGame();
  void StartLogging() const;
  void LoadPermanent();
  void HandleDeployLoaded();

  /// Only a demo started on its own has one.
  std::unique_ptr<Context> root_;
};

}  // namespace zavudu
