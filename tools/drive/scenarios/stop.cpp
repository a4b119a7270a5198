#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/errors/exception_args.h"
#include "drive_session.h"
#include "engine/scene/scenes.h"
#include "scenario.h"
#include "ui/framework/system/exception_dialog_controller.h"

// Starts the game on a data folder whose content must first be checked with the servers (the last
// session found it out of date), against servers that cannot serve it: start-up stops on the
// loading screen with a dialog that says why. The dialog is shot as "stop-1-dialog", its retry is
// tapped, and the run ends when the dialog comes back, shot as "stop-2-again", because the cause
// is still there. The fact "stop" is the dialog's title.

namespace zavudu::drive::scenarios {
namespace {

/// The reports of servers that cannot be reached, of a content file that is missing or broken,
/// and of the language file that goes with it.
constexpr std::array kExpected = {"UNABLE_TO_CHECK_VERSION", "HTTP_UNABLE_TO_DOWNLOAD_FILE",
                                  "CONTENT_CORRUPT_GRAPHICS", "CONTENT_MISSING_DATA"};

/// Start-up retries a download that fails five times, 3 to 12 seconds apart, before it stops: a
/// minute of game in which the wait for the dialog is not a stall.
constexpr int kRetryFrames = 3600;

/// The stop dialog when it is on screen.
ExceptionDialogHierarchy* ShownDialog() {
  ExceptionDialogHierarchy* dialog = engine::FindComponent<ExceptionDialogHierarchy>();
  return dialog && dialog->Object().ActiveInHierarchy() ? dialog : nullptr;
}

class Stop final : public Scenario {
 public:
  ScenarioStep Update(DriveSession& session) override {
    ExceptionDialogHierarchy* dialog = ShownDialog();
    if (!dialog) return ++waited_ < kRetryFrames ? ScenarioStep::Progress : ScenarioStep::Waiting;
    waited_ = 0;
    if (!title_.empty()) {
      session.Shot("stop-2-again");
      return ScenarioStep::Done;
    }
    title_ = dialog->exceptionTitle->GetText();
    session.Step();
    session.Shot("stop-1-dialog");
    if (!dialog->retryButton || !dialog->retryButton->Object().ActiveInHierarchy()) {
      throw std::runtime_error("the dialog offers no retry");
    }
    session.Tap(*dialog->retryButton, "the retry button");
    return ScenarioStep::Progress;
  }

  bool Expects(const ExceptionArgs& report) const override {
    return std::ranges::find(kExpected, report.key) != kExpected.end();
  }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    return {{"stop", title_}};
  }

  int FramesNeeded() const override { return 3 * kRetryFrames; }

 private:
  std::string title_;
  int waited_ = 0;
};

}  // namespace

std::unique_ptr<Scenario> Makestop() { return std::make_unique<Stop>(); }

}  // namespace zavudu::drive::scenarios
