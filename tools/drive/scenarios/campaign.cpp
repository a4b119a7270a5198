#include <stdexcept>

#include "core/errors/exception_args.h"
#include "drive_session.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "scenario.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/system/exception_dialog_controller.h"
#include "ui/framework/views.h"

// Plays `--levels N` waves by touches: takes the consent, then holds the aim button past the aim
// time and lifts the finger to fire, again and again, until the wave is won; then claims and goes
// on. With `--shots`, it saves a picture of each new screen and of the raised scope. The fact
// "shots" counts the shots fired, "aimed_frames" the held frames with an enemy in view.

namespace zavudu::drive::scenarios {
namespace {

/// Frames the finger holds the aim button: past the zoom-in, at 60 frames a second.
constexpr int kHoldFrames = 75;
/// Frames between two shots, for the weapon to recover.
constexpr int kRecoverFrames = 30;
/// The phone's screen, in pixels.
constexpr engine::Vec2 kScreen(540, 960);
/// The share of the enemy's offset by which the finger moves each frame.
constexpr float kDragShare = 0.1f;

class Campaign final : public Scenario {
 public:
  void Begin(DriveSession& session) override {
    target_ = session.Options().levels > 0 ? session.Options().levels : 1;
  }

  ScenarioStep Update(DriveSession& session) override {
    if (!consented_) return TryConsent(session);
    if (won_ >= target_) return ScenarioStep::Done;
    if (const auto result = engine::FindComponent<UIWaveCompleteHierarchy>())
      return Claim(session, *result);
    // The expected report of the missing atlas is closed, as a player would.
    if (const auto dialog = engine::FindComponent<ExceptionDialogHierarchy>()) {
      if (dialog->closeButton && engine::TouchPointOf(*dialog->closeButton)) {
        session.Tap(*dialog->closeButton, "the error's close button");
        return ScenarioStep::Progress;
      }
    }
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    if (!aim || !aim->Button) return ScenarioStep::Waiting;
    return Fire(session, *aim->Button);
  }

  int LevelsComplete() const override { return won_; }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    return {{"shots", std::to_string(shots_)}, {"aimed_frames", std::to_string(aimedFrames_)}};
  }

 private:
  ScenarioStep TryConsent(DriveSession& session) {
    const Ref<Context> permanent = session.Game().Permanent();
    const Ref<GDPRController> gdpr =
        permanent ? permanent->TryGetSharedObject<GDPRController>() : nullptr;
    if (!gdpr) return ScenarioStep::Waiting;
    if (const Ref<UIGDPRHierarchy> screen = gdpr->Hierarchy()) {
      session.Step();
      session.Tap(*screen->toggle, "the consent box");
      session.Tap(*screen->acceptButton, "the continue button");
    }
    consented_ = true;
    session.Shot("campaign-level-1");
    return ScenarioStep::Progress;
  }

  /// Holds the aim button, then lifts the finger, which fires.
  ScenarioStep Fire(DriveSession& session, const engine::Control& button) {
    const std::optional<engine::Vec2> point = engine::TouchPointOf(button);
    if (!point) return ScenarioStep::Waiting;
    engine::Input& input = engine::Get<engine::Input>();
    input.PressTouch(0, *point);
    engine::Vec2 finger = *point;
    for (int frame = 0; frame < kHoldFrames; ++frame) {
      session.Step();
      // The view follows the finger: it is dragged by a share of the enemy's offset.
      if (const std::optional<engine::Vec2> offset = EnemyOffset(session)) {
        ++aimedFrames_;
        finger += *offset * kDragShare;
        input.MoveTouch(0, finger);
      }
    }
    if (shots_ == 0) session.Shot("campaign-scope");
    input.ReleaseTouch(0);
    for (int frame = 0; frame < kRecoverFrames; ++frame) session.Step();
    ++shots_;
    return ScenarioStep::Progress;
  }

  /// The first live enemy's chest, in screen pixels from the screen's centre; none when no enemy
  /// is in front of the camera.
  static std::optional<engine::Vec2> EnemyOffset(DriveSession& session) {
    const auto mobs = session.Game().Root().TryFindServiceDebug<MobsManager>();
    engine::Camera* camera = engine::Camera::Main();
    if (!mobs || !camera) return std::nullopt;
    for (const auto& mob : mobs->EnemyMobs()) {
      if (!mob || mob->IsDead() || !mob->Instance()) continue;
      const engine::Vec3 view =
          camera->WorldToViewportPoint(mob->Instance()->Position() + engine::Vec3(0, 1.2f, 0));
      if (view.z <= 0) continue;
      // Viewport fractions grow upwards; touches are in pixels from the top.
      return engine::Vec2((view.x - 0.5f) * kScreen.x, (0.5f - view.y) * kScreen.y);
    }
    return std::nullopt;
  }

  ScenarioStep Claim(DriveSession& session, UIWaveCompleteHierarchy& result) {
    session.Shot("campaign-won-" + std::to_string(won_ + 1));
    if (!result.claimButton || !result.claimButton->Button) return ScenarioStep::Waiting;
    session.Tap(*result.claimButton->Button, "the claim button");
    ++won_;
    return ScenarioStep::Progress;
  }

  int target_ = 1;
  int won_ = 0;
  int shots_ = 0;
  /// Frames in which an enemy was in view to drag onto.
  int aimedFrames_ = 0;
  bool consented_ = false;
};

}  // namespace

std::unique_ptr<Scenario> Makecampaign() { return std::make_unique<Campaign>(); }

}  // namespace zavudu::drive::scenarios
