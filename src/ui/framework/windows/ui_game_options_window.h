#pragma once

#include <optional>

#include "services/settings/game_setting_controllers.h"
#include "services/settings/ui_language_selection_dropdown.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace zavudu {

class CloseButtonController;
template <class T>
class GameSettingBase;
class UIManager;

struct UIGameOptionsWindowHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> title;
  Ref<ToggledButtonsGameSettingHierarchy> soundToggle;
  Ref<ToggledButtonsGameSettingHierarchy> vibrationToggle;
  /// The language list, and the title beside it; either may be absent.
  Ref<UILanguageSelectionDropdownHierarchy> languageDropdown;
  Ref<engine::Text> languageTitle;
  Ref<UILabeledButton> privacyPolicyButton;
  Ref<CloseButtonHierarchy> closeButton;
  Ref<UILabeledButton> backButton;
  /// Shown in retail builds only.
  Ref<engine::Text> version;
  /// Where the notice of a page opened from the window shows, clear of its buttons; may be absent.
  Ref<engine::SceneObject> noticeSpot;
};

/// The options of a level ("GAME_OPTIONS_WINDOW"), shown by the shooting screen's settings button.
/// The game stands still while it is open.
class UIGameOptionsWindow final : public UIElementControllerOf<UIGameOptionsWindowHierarchy> {
 public:
  using UIElementControllerOf::UIElementControllerOf;
  UIGameOptionsWindow() = default;

  std::string ElementId() const override;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;
  /// The back key closes an open language list before the window.
  void OnUpdate() override;

 private:
  void Bind(const Ref<ToggledButtonsGameSettingHierarchy>& view, std::string setting);
  void BindLanguage();
  void FillVersion();
  void HandleVibration(bool on);
  void HandlePrivacyPolicy();
  void HandleClose();

  Ref<UIManager> uiManager_;
  /// Set by a show, and taken back by the hide that follows it.
  std::optional<float> previousTimeScale_;
  Ref<GameSettingBase<bool>> vibrationSetting_;
  Subscription vibrationSubscription_;
};

}  // namespace zavudu
