/*
 * Runs the options window of a level: it binds the toggles, language list, texts and buttons once,
 * and stops the game for as long as it is shown. OnInit does the lasting wiring, where parts that
 * a template leaves out are skipped. OnEnable and OnDisable are a pair: the first saves the time
 * scale, takes the pointers and subscribes to the vibration setting, and the second undoes this. A
 * new effect of showing the window needs its counterpart in OnDisable.
 */
#include "ui/framework/windows/ui_game_options_window.h"

#include "core/config/compile_constants.h"
#include "core/config/project_configs.h"
#include "core/config/server_config.h"
#include "core/errors/log_reporter_model.h"
#include "core/names/game_settings_names.h"
#include "engine/loop/time.h"
#include "engine/ui/controls/dropdown.h"
#include "model/schema/user_models.h"
#include "model/store/shared_model_manager.h"
#include "services/haptics/haptic_controller.h"
#include "services/settings/game_setting.h"
#include "ui/framework/actions/back_key.h"
#include "ui/framework/actions/close_button_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/system/open_page.h"
#include "ui/framework/system/version_info_providers.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"
#include "ui/framework/windows/modal_input.h"

namespace zavudu {

void UIGameOptionsWindowHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("title", title);
  fields.Add("soundToggle", soundToggle);
  fields.Add("vibrationToggle", vibrationToggle);
  fields.Add("languageDropdown", languageDropdown);
  fields.Add("languageTitle", languageTitle);
  fields.Add("privacyPolicyButton", privacyPolicyButton);
  fields.Add("closeButton", closeButton);
  fields.Add("backButton", backButton);
  fields.Add("version", version);
  fields.Add("noticeSpot", noticeSpot);
}

std::string UIGameOptionsWindow::ElementId() const { return UiUiElement::GameOptionsWindow; }

void UIGameOptionsWindow::OnInit() {
  uiManager_ = GetSharedObject<UIManager>();
  Bind(hierarchy_->soundToggle, "sound_music");
  Bind(hierarchy_->vibrationToggle, "vibration");
  BindLanguage();
  // The setting is only looked up here; the subscription to it is made at each show. Without a
  // settings manager it stays empty and OnEnable skips it.
  if (const auto settings = GetSharedObject<GameSettingsManager>())
    vibrationSetting_ = settings->GetSetting<bool>("vibration");
  if (hierarchy_->closeButton) {
    AddDisposable(std::make_unique<CloseButtonController>(
        *context, Action(this, &UIGameOptionsWindow::HandleClose), *hierarchy_->closeButton));
  }
  // Both the view and its button are checked, since a labelled button may be present with its own
  // parts empty.
  if (hierarchy_->privacyPolicyButton && hierarchy_->privacyPolicyButton->Button)
    AddButton(hierarchy_->privacyPolicyButton->Button,
              {this, &UIGameOptionsWindow::HandlePrivacyPolicy});
  if (hierarchy_->backButton && hierarchy_->backButton->Label)
    hierarchy_->backButton->Label->SetText(UiText("UI_Back"));
  if (hierarchy_->title) hierarchy_->title->SetText(UiText("UI_Options"));
  if (hierarchy_->privacyPolicyButton && hierarchy_->privacyPolicyButton->Label)
    hierarchy_->privacyPolicyButton->Label->SetText(UiText("UI_PrivacyPolicy"));
}

void UIGameOptionsWindow::OnEnable() {
  // Saved before the scale is set to 0; the other way round, the hide would restore 0 and the game
  // would stay frozen. A game running at 0.5 goes back to 0.5, not to 1.
  previousTimeScale_ = engine::time::Scale();
  engine::time::SetScale(0);
  OwnPointers(*context, true);
  FillVersion();
  // Held only while the window is shown, so a change of the setting made elsewhere at other times
  // causes no buzz from here.
  if (vibrationSetting_)
    vibrationSubscription_ =
        vibrationSetting_->ChangedEvent.Subscribe(this, &UIGameOptionsWindow::HandleVibration);
}

void UIGameOptionsWindow::OnDisable() {
  // A hide before any show, as the first HUD state does, has nothing to give back.
  if (previousTimeScale_) engine::time::SetScale(*std::exchange(previousTimeScale_, std::nullopt));
  OwnPointers(*context, false);
  vibrationSubscription_.Dispose();
}

void UIGameOptionsWindow::OnUpdate() {
  const Ref<UILanguageSelectionDropdownHierarchy>& language = hierarchy_->languageDropdown;
  engine::Dropdown* list = language ? language->dropdown.Get() : nullptr;
  // The order of the tests matters: Take runs only when a list is open, so with the list closed
  // the back press is left for others, such as the window itself.
  if (list && list->IsOpen() && BackKey::Take()) list->Close();
}

// Ties a pair of toggle buttons to the setting of that name. The controller is handed to the
// window's disposables, which keep it for as long as the window needs it.
void UIGameOptionsWindow::Bind(const Ref<ToggledButtonsGameSettingHierarchy>& view,
                               std::string setting) {
  if (view)
    AddDisposable(
        std::make_unique<ToggledButtonsGameSettingController>(*view, std::move(setting), *context));
}

void UIGameOptionsWindow::BindLanguage() {
  if (!hierarchy_->languageDropdown) return;
  const auto settings = GetSharedObject<GameSettingsManager>();
  const IGameSetting* setting = settings ? settings->GetSetting("lang") : nullptr;
  // The title comes from the setting's own table row; without a row, the text that the template
  // holds stays, and the dropdown is still bound.
  if (const auto row = setting ? setting->Entry() : nullptr; row && hierarchy_->languageTitle)
    hierarchy_->languageTitle->SetText(row->Title());
  AddDisposable(
      std::make_unique<UILanguageSelectionDropdown>(*hierarchy_->languageDropdown, *context));
}

// Runs at every show and starts from the localized text again, so the tags are there to be
// replaced each time. With the text "%version% (%deploy%)", version 1.4, deploy 52 and test 3, the
// label reads "1.4 (52)-3".
void UIGameOptionsWindow::FillVersion() {
  if (!hierarchy_->version) return;
  // Set both ways, so the label is hidden outside retail builds even if the template has it
  // active.
  hierarchy_->version->Object().SetActive(CompileConstants::RETAIL);
  if (!CompileConstants::RETAIL) return;
  std::string text = UiText("UI_GameOptions_Version");
  // Replaces the first occurrence of a tag. A value that is not available leaves the text as it
  // is, and so does a tag that the translation does not contain.
  const auto replace = [&text](std::string_view tag, const std::optional<std::string>& value) {
    if (!value) return;
    if (const size_t at = text.find(tag); at != std::string::npos)
      text.replace(at, tag.size(), *value);
  };
  replace("%deploy%", DeployVersionInfoProvider().GetInfo());
  replace("%version%", CurrentBuildVersionInfoProvider().GetInfo());
  const int32_t test =
      GetSharedObject<ISharedModelManager>()->GetNode<AbTestSharedModel>()->AbTestId();
  // Test 0 adds no suffix.
  if (test != 0) text += "-" + std::to_string(test);
  hierarchy_->version->SetText(text);
}

// Gives a sample buzz when vibration is switched on, and stays quiet when it is switched off. The
// haptic controller is optional, so its absence is no error.
void UIGameOptionsWindow::HandleVibration(bool on) {
  if (!on) return;
  if (const auto haptics = TryGetSharedObject<IHapticController>())
    haptics->Vibrate(PresetType::Soft1);
}

void UIGameOptionsWindow::HandlePrivacyPolicy() {
  const auto config = ProjectConfigs::Get<ProjectSettingsConfig>();
  // Without a project settings config the press does nothing.
  if (config) OpenPage(config->privacyPolicyUrl, NoticePointOf(hierarchy_->noticeSpot.Get()));
}

// Hides the window through the manager's element rather than directly; if the manager has no such
// element, nothing happens.
void UIGameOptionsWindow::HandleClose() {
  if (const auto window = uiManager_->TryGetElement(UiUiElement::GameOptionsWindow))
    window->SetActive(false);
}

}  // namespace zavudu
