#include <stdexcept>

#include "core/context/context.h"
#include "core/errors/exception_args.h"
#include "drive_session.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "scenario.h"
#include "ui/framework/consent/gdpr_controller.h"

// Starts the game and plays its first screens: the loading screen, then the consent screen, where
// the back key is pressed once (which only warns that a second press leaves the game), whose box
// is ticked and whose button is pressed; on a later start the consent is remembered and not
// asked again. The fact "consent" says which: "given" or "remembered"; "levels_saved" is the number
// of campaign levels that the loaded save holds as complete.

namespace zavudu::drive::scenarios {
namespace {

/// Frames to watch the game after consent, for anything that goes wrong late.
constexpr int kSettleFrames = 60;
/// Frames from the back key to the picture of its warning, once it has grown to its full size.
constexpr int kNoticeFrames = 40;

class Boot final : public Scenario {
 public:
  ScenarioStep Update(DriveSession& session) override {
    if (frames_++ == 0) {
      session.Shot("boot-1-loading");
      return ScenarioStep::Progress;
    }
    if (!consent_.empty()) return Settle(session);
    const Ref<Context> permanent = session.Game().Permanent();
    const Ref<GDPRController> gdpr =
        permanent ? permanent->TryGetSharedObject<GDPRController>() : nullptr;
    if (!gdpr) return ScenarioStep::Waiting;
    if (const Ref<UIGDPRHierarchy> screen = gdpr->Hierarchy()) {
      Consent(session, *screen);
      consent_ = "given";
    } else {
      consent_ = "remembered";
    }
    if (!GDPRController::Accepted()) throw std::runtime_error("the consent was not taken");
    return ScenarioStep::Progress;
  }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    return {{"consent", consent_}, {"levels_saved", std::to_string(levelsSaved_)}};
  }

 private:
  void Consent(DriveSession& session, UIGDPRHierarchy& screen) {
    session.Step();
    session.Shot("boot-2-consent");
    PressBack(session);
    session.Tap(*screen.toggle, "the consent box");
    if (!screen.toggle->IsOn()) throw std::runtime_error("the consent box did not tick");
    session.Shot("boot-3-ticked");
    session.Tap(*screen.acceptButton, "the continue button");
  }

  /// Presses and lifts the back key, and lets the warning that it brings rise for a while.
  static void PressBack(DriveSession& session) {
    engine::Input& input = engine::Get<engine::Input>();
    input.SetKey(engine::Key::Escape, true);
    session.Step();
    input.SetKey(engine::Key::Escape, false);
    for (int frame = 0; frame < kNoticeFrames; ++frame) session.Step();
    session.Shot("boot-2-consent-back");
  }

  ScenarioStep Settle(DriveSession& session) {
    if (++settled_ < kSettleFrames) return ScenarioStep::Waiting;
    session.Shot("boot-4-" + consent_);
    const auto model = session.Game().Permanent()->GetSharedObject<ISharedModelManager>();
    levelsSaved_ = model->GetNode<ZavuduCampaignSharedModel>()->TotalLevelsComplete();
    return ScenarioStep::Done;
  }

  int frames_ = 0;
  int settled_ = 0;
  std::string consent_;
  int levelsSaved_ = 0;
};

}  // namespace

std::unique_ptr<Scenario> Makeboot() { return std::make_unique<Boot>(); }

}  // namespace zavudu::drive::scenarios
