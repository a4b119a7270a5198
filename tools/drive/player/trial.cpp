#include "player/trial.h"

#include <string>

#include "drive_session.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input/hit_test.h"
#include "ui/battle/weapons/ui_try_weapon.h"
#include "ui/framework/views.h"

namespace zavudu::drive {

bool DeclineTrial(DriveSession& session, std::string_view shot) {
  const auto trial = engine::FindComponent<UITryWeaponHierarchy>();
  if (!trial || !trial->declineButton) return false;
  // A player reads the offer once it has faded in.
  const auto* fade = trial->Object().GetComponent<engine::CanvasGroup>();
  if (fade && fade->Alpha() < 1) return false;
  const Ref<engine::Button>& button = trial->declineButton->mainButton;
  if (!button || !engine::TouchPointOf(*button, true)) return false;
  session.Shot(std::string(shot));
  session.Tap(*button, "the trial's decline button");
  return true;
}

}  // namespace zavudu::drive
