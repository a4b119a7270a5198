#include "player/trial.h"

#include <optional>
#include <string>

#include "drive_session.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input/hit_test.h"
#include "ui/battle/weapons/ui_try_weapon.h"
#include "ui/framework/views.h"
#include "ui/framework/widgets/ui_drag_panel.h"

namespace zavudu::drive {

namespace {

// Turns the offered weapon round with a slow sideways drag across its picture, as a player looks
// it over before he decides; with shots, the window is saved as SHOT-before-drag first. Nothing
// when the picture cannot be reached.
void TurnWeaponRound(DriveSession& session, const UITryWeaponHierarchy& trial,
                     const std::string& shot) {
  if (!trial.dragPanel) return;
  const std::optional<engine::Vec2> start = engine::TouchPointOf(*trial.dragPanel, true);
  if (!start) return;
  engine::Input& input = engine::Get<engine::Input>();
  session.DrawEachFrame(true);
  session.Step();
  session.Shot(shot + "-before-drag");
  input.PressTouch(0, *start);
  session.Step();
  for (int frame = 1; frame <= 20; ++frame) {
    input.MoveTouch(0, *start + engine::Vec2(8.0f * frame, 0));
    session.Step();
  }
  input.ReleaseTouch(0);
  session.Step();
  session.DrawEachFrame(false);
}

}  // namespace

bool DeclineTrial(DriveSession& session, std::string_view shot) {
  const auto trial = engine::FindComponent<UITryWeaponHierarchy>();
  if (!trial || !trial->declineButton) return false;
  // A player reads the offer once it has faded in.
  const auto* fade = trial->Object().GetComponent<engine::CanvasGroup>();
  if (fade && fade->Alpha() < 1) return false;
  const Ref<engine::Button>& button = trial->declineButton->mainButton;
  if (!button || !engine::TouchPointOf(*button, true)) return false;
  TurnWeaponRound(session, *trial, std::string(shot));
  session.Shot(std::string(shot));
  if (!engine::TouchPointOf(*button, true)) return false;
  session.Tap(*button, "the trial's decline button");
  return true;
}

}  // namespace zavudu::drive
