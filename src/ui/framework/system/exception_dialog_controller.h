#pragma once

#include <optional>

#include "core/context/context_instance.h"
#include "core/errors/exception_args.h"
#include "core/ownership.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace zavudu {

struct ExceptionDialogHierarchy final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> versionLabel;
  Ref<engine::Text> exceptionTitle;
  Ref<engine::Text> stackText;
  Ref<engine::Button> closeButton;
  /// Shown only with a retry action; may be absent.
  Ref<engine::Button> retryButton;
  Ref<engine::Text> retryLabel;
  /// Beside the retry, shown only with an action of its own; may be absent.
  Ref<engine::Button> secondButton;
  Ref<engine::Text> secondLabel;
};

/// A button that a retry dialog offers beside the retry. Pressing it leaves the dialog up.
struct DialogButton {
  std::string text;
  /// None hides the button.
  Action action;
};

/// The dialog on the system canvas that shows a reported error ("ExceptionDialog"). The first error
/// stays on screen until it is closed. `ShowRetry` also serves start-up, to stop on a failure and
/// offer to try again; a release build that wants it adds the controller itself, and shows no
/// reports in it.
class ExceptionDialogController final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Shows an error or critical report that has a row of "exceptions"; others are ignored, and so
  /// is everything while the dialog is open. Every record that the `ExceptionsManager` of its
  /// context has processed comes here.
  void HandleException(const ExceptionArgs& args);
  /// Shows the message with a button that hides the dialog and calls `retry`, in place of whatever
  /// the dialog showed, and without the close button. `buttonText` is the retry button's label;
  /// `second` is offered beside it.
  void ShowRetry(const std::string& title, const std::string& message, Action retry,
                 const std::string& buttonText = {}, DialogButton second = {});

  void Show();
  void Hide();
  bool IsShown() const;

 protected:
  void Initialize() override;

 private:
  void Fill(const std::string& title, const std::string& body);
  void HandleRetry();
  void HandleSecond();
  void HandleClose();

  Ref<ExceptionDialogHierarchy> hierarchy_;
  std::optional<std::string> version_;
  Action retry_;
  Action second_;
};

}  // namespace zavudu
