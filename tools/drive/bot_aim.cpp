#include "bot_aim.h"

#include "drive_session.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "ui/framework/consent/gdpr_controller.h"

namespace zavudu::drive {

namespace {

/// Frames the finger holds the aim button: past the zoom-in, at 60 frames a second.
constexpr int kHoldFrames = 75;
/// Frames between two shots, for the weapon to recover.
constexpr int kRecoverFrames = 30;
/// The phone's screen, in pixels.
constexpr engine::Vec2 kScreen(540, 960);
/// The share of the enemy's offset by which the finger moves each frame.
constexpr float kDragShare = 0.1f;

}  // namespace

bool BotAim::Fire(DriveSession& session, const engine::Control& aimButton) {
  const std::optional<engine::Vec2> point = engine::TouchPointOf(aimButton);
  if (!point) return false;
  engine::Input& input = engine::Get<engine::Input>();
  input.PressTouch(0, *point);
  engine::Vec2 finger = *point;
  for (int frame = 0; frame < kHoldFrames; ++frame) {
    session.Step();
    if (const std::optional<engine::Vec2> offset = EnemyOffset(session)) {
      ++aimedFrames_;
      finger += *offset * kDragShare;
      input.MoveTouch(0, finger);
    }
  }
  input.ReleaseTouch(0);
  for (int frame = 0; frame < kRecoverFrames; ++frame) session.Step();
  ++shots_;
  return true;
}

std::optional<engine::Vec2> EnemyOffset(DriveSession& session) {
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

bool TryConsent(DriveSession& session) {
  const Ref<Context> permanent = session.Game().Permanent();
  const Ref<GDPRController> gdpr =
      permanent ? permanent->TryGetSharedObject<GDPRController>() : nullptr;
  if (!gdpr) return false;
  if (const Ref<UIGDPRHierarchy> screen = gdpr->Hierarchy()) {
    session.Step();
    session.Tap(*screen->toggle, "the consent box");
    session.Tap(*screen->acceptButton, "the continue button");
  }
  return true;
}

}  // namespace zavudu::drive
