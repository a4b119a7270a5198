#include <cmath>
#include <glm/trigonometric.hpp>
#include <stdexcept>
#include <string>

#include "drive_session.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/shooting_controller.h"
#include "player/wave_player.h"
#include "scenario.h"
#include "tables/battle/aim_sight_tables.h"
#include "ui/framework/screen_views.h"

// Measures how far one finger drag turns the view in the campaign's next level, as a finger does
// it: the same 90 pixels to the right, then back, out of the sight and through it, slow and fast,
// begun on the press that raises the sight, ended in the screen's turning strip, and on frames of
// 1/60 s, 1/20 s and of both lengths in turn. Each drag starts from rest and is measured once the
// view has come to rest a second after the finger stopped. The sight's drag to the left edge
// first takes the finger from the aim button across the screen, which may leave the view on its
// left bound, so that it turns no further.
//
// Facts, for each case NAME: "NAME_deg", the view's turn in degrees, and "NAME_px", the view
// pixels that went by at the middle of the screen for each pixel of the drag, and "NAME_glide_deg"
// how far the view ran on after the finger stopped; "sight" is the
// sight's row, "edge_strip_px" the width of the turning strip on each side and "aim_button_x"
// where the finger presses the aim button.

namespace zavudu::drive::scenarios {
namespace {

constexpr int kFramesPerSecond = 60;
/// The drag: 90 pixels, slowly over half a second or fast in three frames.
constexpr float kDragPixels = 90;
constexpr int kSlowFrames = 30;
constexpr int kFastFrames = 3;
/// How long the view is left to settle before it is measured, and between two drags.
constexpr int kRestFrames = kFramesPerSecond;
/// The most frames the finger holds the aim button for the sight to come up.
constexpr int kMaxRaiseFrames = 240;
/// How far the finger stops short of the screen's edge in the case that ends in the strip.
constexpr float kEdgeInset = 1;
/// The most frames a drag waits for the gun to be loaded: a rifle fires as the finger lifts.
constexpr int kMaxReloadFrames = 600;

enum class Start { Ground, Sight, OnPress };

struct Case {
  const char* name;
  Start start;
  int frames;
  /// Seconds of each frame in turn; both the same for even frames.
  double frameA = 1.0 / 60, frameB = 1.0 / 60;
  bool toEdge = false;
};

const Case kCases[] = {
    {"ground_slow", Start::Ground, kSlowFrames},
    {"ground_fast", Start::Ground, kFastFrames},
    {"ground_slow_20hz", Start::Ground, kSlowFrames, 1.0 / 20, 1.0 / 20},
    {"ground_slow_mixed", Start::Ground, kSlowFrames, 1.0 / 60, 1.0 / 15},
    {"ground_to_edge", Start::Ground, kSlowFrames, 1.0 / 60, 1.0 / 60, true},
    {"sight_slow", Start::Sight, kSlowFrames},
    {"sight_fast", Start::Sight, kFastFrames},
    {"sight_slow_20hz", Start::Sight, kSlowFrames, 1.0 / 20, 1.0 / 20},
    {"sight_slow_mixed", Start::Sight, kSlowFrames, 1.0 / 60, 1.0 / 15},
    {"sight_to_edge", Start::Sight, kSlowFrames, 1.0 / 60, 1.0 / 60, true},
    {"press_fast", Start::OnPress, kFastFrames},
    {"press_slow", Start::OnPress, kSlowFrames},
};

const engine::VirtualCamera& ViewCamera(DriveSession& session) {
  const auto scene = session.Game().Root().TryFindServiceDebug<LevelSceneController>();
  if (!scene || !scene->MainVirtualCamera) throw std::runtime_error("the level has no view camera");
  return *scene->MainVirtualCamera;
}

/// Where the view looks, in degrees about the upright axis.
float Yaw(DriveSession& session) {
  const engine::Vec3 forward = ViewCamera(session).Object().Forward();
  return glm::degrees(std::atan2(forward.x, forward.z));
}

/// The view's pixels per radian at the middle of the screen.
float Focal(DriveSession& session) {
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  const float tall = glm::radians(ViewCamera(session).FieldOfView());
  return static_cast<float>(screen.height) / 2 / std::tan(tall / 2);
}

float ScreenWidth() { return static_cast<float>(engine::Engine::Current().Screen().width); }

class Drag final : public Scenario {
 public:
  ScenarioStep Update(DriveSession& session) override {
    if (!wavePlayer_.Consented()) return wavePlayer_.Play(session);
    if (!LookingAround()) {
      settleFrames_ = 0;
      return wavePlayer_.Play(session);
    }
    // The windows that open as a level starts come first.
    if (++settleFrames_ < 2 * kFramesPerSecond) return ScenarioStep::Waiting;
    button_ = *engine::TouchPointOf(*engine::FindComponent<UIAimButtonHierarchy>()->Button, true);
    ReadSight(session);
    for (const Case& drag : kCases) {
      Measure(session, drag, +1);
      Measure(session, drag, -1);
    }
    return ScenarioStep::Done;
  }

  std::vector<std::pair<std::string, std::string>> Facts() const override { return facts_; }

 private:
  void ReadSight(DriveSession& session) {
    const auto shooting = session.Game().Root().TryFindServiceDebug<ShootingController>();
    const RowRef<AimSightEntry> sight = shooting ? shooting->Sight() : nullptr;
    facts_.push_back({"sight", std::to_string(sight ? sight->Id : 0)});
    const auto camera = session.Game().Root().TryFindServiceDebug<ShootingCameraController>();
    float strip = 0;
    while (camera && strip < ScreenWidth() / 2 && camera->EdgeAt(ScreenWidth() - 1 - strip) == 1)
      ++strip;
    facts_.push_back({"edge_strip_px", std::to_string(strip)});
    facts_.push_back({"aim_button_x", std::to_string(button_.x)});
  }

  /// Where the drag starts: the middle of the screen, the aim button, or a drag's length in from
  /// the turning strip on its side.
  engine::Vec2 StartPoint(DriveSession& session, const Case& drag, int direction) const {
    const float height = static_cast<float>(engine::Engine::Current().Screen().height);
    engine::Vec2 point =
        drag.start == Start::Ground ? engine::Vec2(ScreenWidth() / 2, height * 0.4f) : button_;
    if (!drag.toEdge) return point;
    point.x = direction > 0 ? ScreenWidth() - kEdgeInset - kDragPixels : kEdgeInset + kDragPixels;
    const auto camera = session.Game().Root().TryFindServiceDebug<ShootingCameraController>();
    if (camera && camera->EdgeAt(point.x + direction * kDragPixels) != direction)
      throw std::runtime_error("the drag to the edge ends outside the turning strip");
    return point;
  }

  void Measure(DriveSession& session, const Case& drag, int direction) {
    WaitForTheGun(session);
    engine::Input& input = engine::Get<engine::Input>();
    engine::Vec2 finger = StartPoint(session, drag, direction);
    input.PressTouch(0, drag.start == Start::Ground ? finger : button_);
    session.Step();
    if (drag.start == Start::Sight) RaiseSight(session);
    if (drag.start != Start::Ground && finger != button_) {
      // Out to where the drag starts, and a rest there.
      input.MoveTouch(0, finger);
      for (int frame = 0; frame < kRestFrames / 2; ++frame) session.Step();
    }
    const float before = Yaw(session);
    for (int frame = 0; frame < drag.frames; ++frame) {
      session.Clock().SetFrameSeconds(frame % 2 ? drag.frameB : drag.frameA);
      finger.x += static_cast<float>(direction) * kDragPixels / static_cast<float>(drag.frames);
      input.MoveTouch(0, finger);
      session.Step();
    }
    session.Clock().SetFrameSeconds(1.0 / kFramesPerSecond);
    const float stopped = Yaw(session);
    for (int frame = 0; frame < kRestFrames; ++frame) session.Step();
    const float turn = std::remainder(Yaw(session) - before, 360.0f);
    const float viewPixels = Focal(session) * std::tan(glm::radians(std::abs(turn)));
    const std::string name = std::string(drag.name) + (direction > 0 ? "_right" : "_left");
    facts_.push_back({name + "_deg", std::to_string(turn)});
    facts_.push_back({name + "_px", std::to_string(viewPixels / kDragPixels)});
    facts_.push_back(
        {name + "_glide_deg", std::to_string(std::remainder(Yaw(session) - stopped, 360.0f))});
    session.Shot("drag-" + name);
    input.ReleaseTouch(0);
    for (int frame = 0; frame < kRestFrames; ++frame) session.Step();
  }

  static void WaitForTheGun(DriveSession& session) {
    const auto shooting = session.Game().Root().TryFindServiceDebug<ShootingController>();
    if (!shooting) throw std::runtime_error("the level has no gun");
    for (int frame = 0; frame < kMaxReloadFrames; ++frame) {
      if (shooting->Gun().HasAmmo() && !shooting->Gun().IsReloading()) return;
      session.Step();
    }
    throw std::runtime_error("the gun stayed empty");
  }

  static void RaiseSight(DriveSession& session) {
    for (int frame = 0; frame < kMaxRaiseFrames && !Aimed(session); ++frame) session.Step();
    if (!Aimed(session)) throw std::runtime_error("the sight did not come up");
  }

  WavePlayer wavePlayer_;
  int settleFrames_ = 0;
  engine::Vec2 button_{};
  std::vector<std::pair<std::string, std::string>> facts_;
};

}  // namespace

std::unique_ptr<Scenario> Makedrag() { return std::make_unique<Drag>(); }

}  // namespace zavudu::drive::scenarios
