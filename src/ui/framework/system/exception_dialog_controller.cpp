/*
 * Runs a single dialog under the system canvas for two uses: showing reported errors, and stopping
 * with an offer to retry. Both set `retry_` and `second_` first and then call `Fill`, which works
 * out from these two actions which buttons appear, and opens the dialog. The dialog object's own
 * active flag is the only record of whether it is open. `Initialize` has to run before the
 * controller's other methods, since they use `hierarchy_` directly.
 */
#include "ui/framework/system/exception_dialog_controller.h"

#include "core/config/compile_constants.h"
#include "core/events/safe_invoke.h"
#include "core/names/template_names.h"
#include "engine/templates/template.h"
#include "services/errors/exceptions_manager.h"
#include "tables/exceptions_entry.h"
#include "ui/framework/system/ui_system_canvas.h"
#include "ui/framework/system/version_info_providers.h"

namespace zavudu {
namespace {

/// The `Type` of a row of "exceptions".
enum class ExceptionType : int32_t { Error = 0, Critical = 1, Warning = 2, Info = 3 };

// Any number other than 0 or 1 counts as not shown, even one that the enum does not name.
bool IsShownType(int32_t type) {
  return type == static_cast<int32_t>(ExceptionType::Error) ||
         type == static_cast<int32_t>(ExceptionType::Critical);
}

}  // namespace

void ExceptionDialogHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("versionLabel", versionLabel);
  fields.Add("exceptionTitle", exceptionTitle);
  fields.Add("stackText", stackText);
  fields.Add("closeButton", closeButton);
  fields.Add("retryButton", retryButton);
  fields.Add("retryLabel", retryLabel);
  fields.Add("secondButton", secondButton);
  fields.Add("secondLabel", secondLabel);
}

void ExceptionDialogController::Initialize() {
  const Ref<UISystemCanvas> canvas = GetSharedObject<UISystemCanvas>();
  engine::SceneObject& dialog = engine::Instantiate(
      *engine::Resources().Load<engine::Template>(TemplateNames::ExceptionDialog),
      &canvas->Hierarchy->Object());
  hierarchy_ = dialog.GetComponentInChildren<ExceptionDialogHierarchy>(engine::Inactive::Include);
  // The template may lack buttons and their labels, but the title and stack text are used without
  // a test and must be there.
  if (hierarchy_->closeButton)
    hierarchy_->closeButton->Clicked.Add(this, &ExceptionDialogController::HandleClose);
  if (hierarchy_->retryButton)
    hierarchy_->retryButton->Clicked.Add(this, &ExceptionDialogController::HandleRetry);
  if (hierarchy_->secondButton)
    hierarchy_->secondButton->Clicked.Add(this, &ExceptionDialogController::HandleSecond);
  // A release build may keep the dialog for `ShowRetry`, but shows no reports.
  const auto exceptions = TryGetSharedObject<ExceptionsManager>();
  if (exceptions && !CompileConstants::RELEASE) {
    AddDisposable(exceptions->ExceptionReceived.Subscribe(
        this, [this](const ExceptionArgs& args) { HandleException(args); }));
  }
  // Starts closed, whatever state the template was saved in; `HandleException` would take an
  // active dialog for an open one and drop the report.
  Hide();
}

void ExceptionDialogController::HandleException(const ExceptionArgs& args) {
  if (IsShown() || !args.exceptionEntry) return;
  if (!IsShownType(args.exceptionEntry->Type)) return;
  // Cleared before `Fill`, so that actions left from an earlier `ShowRetry` do not put their
  // buttons on a plain report and take away its close button.
  retry_ = second_ = {};
  Fill("Error: " + (args.exc ? args.exc.message : args.resultTitle),
       args.exc ? args.exc.ToString() : args.resultMessage);
}

void ExceptionDialogController::ShowRetry(const std::string& title, const std::string& message,
                                          Action retry, const std::string& buttonText,
                                          DialogButton second) {
  retry_ = std::move(retry);
  second_ = std::move(second.action);
  // An empty `buttonText` leaves the label as it stands.
  if (hierarchy_->retryLabel && !buttonText.empty()) hierarchy_->retryLabel->SetText(buttonText);
  if (hierarchy_->secondLabel) hierarchy_->secondLabel->SetText(second.text);
  Fill(title, message);
}

void ExceptionDialogController::Fill(const std::string& title, const std::string& body) {
  // Built when the dialog is first filled, then kept for later ones.
  if (!version_) version_ = BuildVersionText();
  hierarchy_->exceptionTitle->SetText(title);
  hierarchy_->stackText->SetText(body);
  if (hierarchy_->versionLabel)
    hierarchy_->versionLabel->SetText("Version: " + version_.value_or(""));
  // With only `retry_` set, the retry button stands alone; with neither action set, only the close
  // button shows.
  if (hierarchy_->retryButton) hierarchy_->retryButton->Object().SetActive(bool(retry_));
  if (hierarchy_->secondButton) hierarchy_->secondButton->Object().SetActive(bool(second_));
  // A dialog that offers a retry stands for a stop: closing it would leave nothing to do.
  if (hierarchy_->closeButton) hierarchy_->closeButton->Object().SetActive(!retry_);
  Show();
}

void ExceptionDialogController::Show() { hierarchy_->Object().SetActive(true); }

void ExceptionDialogController::Hide() { hierarchy_->Object().SetActive(false); }

bool ExceptionDialogController::IsShown() const { return hierarchy_->Object().ActiveSelf(); }

void ExceptionDialogController::HandleRetry() {
  // Hidden and emptied before the call, because the action may fail again and call `ShowRetry`:
  // hiding or clearing afterwards would undo the new dialog.
  Hide();
  SafeInvoke(std::exchange(retry_, {}));
}

// A copy, since the action may show the dialog anew.
void ExceptionDialogController::HandleSecond() { SafeInvoke(Action(second_)); }

void ExceptionDialogController::HandleClose() { Hide(); }

}  // namespace zavudu
