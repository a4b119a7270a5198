#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/executor.h"
#include "core/context/context.h"
#include "core/errors/exception_args.h"
#include "drive_session.h"
#include "engine/scene/scenes.h"
#include "scenario.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/system/exception_dialog_controller.h"

// Starts the game on a data folder whose content must first be checked with the servers (the last
// session found it out of date), against servers that hold it back: start-up stops on the loading
// screen with a dialog that says why. The dialog is shot as "stop-1-dialog". A dialog that offers a
// second button, the store page of a required update, has it tapped and is shot again as
// "stop-1-second", still up. Then its first button is tapped, and the run ends when the dialog
// comes back, shot as "stop-2-again", because the cause is still there, or when the game goes on
// to its consent, shot as "stop-2-game", as a tester's does through a maintenance. The facts "stop"
// and "button" are the dialog's title and the label of the button that was tapped last.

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

bool Shown(const Ref<engine::Button>& button) {
  return button && button->Object().ActiveInHierarchy();
}

class Stop final : public Scenario {
 public:
  ScenarioStep Update(DriveSession& session) override {
    if (!title_.empty() && ConsentShows(session)) {
      session.Shot("stop-2-game");
      return ScenarioStep::Done;
    }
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
    if (Shown(dialog->secondButton)) TapSecond(session, *dialog);
    if (!Shown(dialog->retryButton)) throw std::runtime_error("the dialog offers no retry");
    button_ = dialog->retryLabel->GetText();
    session.Tap(*dialog->retryButton, "the retry button");
    return ScenarioStep::Progress;
  }

  bool Expects(const ExceptionArgs& report) const override {
    return std::ranges::find(kExpected, report.key) != kExpected.end();
  }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    return {{"stop", title_}, {"button", button_}};
  }

  int FramesNeeded() const override { return 3 * kRetryFrames; }

 private:
  static bool ConsentShows(DriveSession& session) {
    const Ref<Context> permanent = session.Game().Permanent();
    const auto consent = permanent ? permanent->TryGetSharedObject<GDPRController>() : nullptr;
    return consent && consent->Hierarchy();
  }

  /// The second button leaves the dialog up, with its notice over the loading screen.
  void TapSecond(DriveSession& session, ExceptionDialogHierarchy& dialog) {
    button_ = dialog.secondLabel->GetText();
    session.Tap(*dialog.secondButton, "the second button");
    for (int frame = 0; frame < 30; ++frame) session.Step();
    session.Shot("stop-1-second");
    if (!ShownDialog()) throw std::runtime_error("the second button closed the dialog");
  }

  std::string title_;
  std::string button_;
  int waited_ = 0;
};

}  // namespace

std::unique_ptr<Scenario> Makestop() { return std::make_unique<Stop>(); }

}  // namespace zavudu::drive::scenarios
