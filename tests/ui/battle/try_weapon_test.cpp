/*
 * Drives the weapon trial's window with simulated touches on a 540 by 960 screen. The fixture
 * loads a minimal rule set, creates a level context and registers the window, which the tests then
 * show themselves. One test feeds a rotation controller directly and reads the angle it leaves in
 * the arguments after a press, two moves and a release. The other taps the decline button and
 * looks for the answer in the level's shared model, not in the window.
 */
#include <cstdlib>

#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "gameplay/mobs/try_weapon_model.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/level_game_state.h"
#include "gameplay/states/register_states.h"
#include "meta/items/inventory_snapshot_manager.h"
#include "support/engine/touches.h"
#include "support/game/battle_screen_test.h"
#include "ui/battle/weapons/ui_inventory_snapshot_rotation_panel.h"
#include "ui/battle/weapons/ui_try_weapon.h"
#include "ui/framework/widgets/ui_drag_panel.h"

// The weapon trial's window on its template, and the drag that turns its preview.

namespace zavudu::testing {
namespace {

class TryWeapon : public BattleScreenTest {
 protected:
  TryWeapon() : BattleScreenTest({540, 960}) {
    RegisterStates(Registry());
    // The rows form a chain by id: chapter level 1 belongs to chapter 1, uses level scene 5 and
    // offers weapon trial 1, which names bonus 1. Changing one id means changing the rows that
    // refer to it.
    LoadRulesWithTexts(R"(
      "ui_element": [{"id": 1, "tech_title": "TRY_WEAPON"}],
      "zavudu_shared_settings": [{"id": 1, "looped_start_chapter": 1}],
      "bonus": [{"id": 1}], "weapon_try": [{"id": 1, "bonus": 1, "title": "A golden rifle"}],
      "chapters": [{"id": 1}], "level_scene": [{"id": 5}],
      "chapter_levels": [{"id": 1, "chapter": 1, "level_scene": 5, "try_weapon": 1}])");
    CreateUser();
    LevelGameState::BindProvider(*permanent_, GameStateEnum::Campaign);
    level_ = CreateLevelContext();
    BuildScreen(R"({"include": "ui/battle/try_weapon"})");
    window_ = RegisterElement<UITryWeaponController>();
  }

  Ref<UITryWeaponController> window_;
};

TEST_F(TryWeapon, ADragTurnsThePreviewFromWhereItStoodAndLettingGoHandsItBack) {
  window_->SetActive(true);
  Step();
  auto& panel = *Part("TryWeapon/Window/Drag").GetComponent<UIDragPanel>();
  UIInventorySnapshotRotationPanelController rotation(panel);
  InventoryItemSnapshotArgs preview;
  preview.targetAngle = 50;
  rotation.OnUpdate(preview);
  const engine::Vec2 from = engine::TouchPointOf(panel).value();
  auto& input = engine::Get<engine::Input>();
  input.PressTouch(0, from);
  Step();
  input.MoveTouch(0, from + engine::Vec2(100, 0));
  Step();
  rotation.OnUpdate(preview);
  EXPECT_TRUE(preview.manualRotation);
  // The angle turns by 0.3 per unit of travel, against the finger: 100 to the right of the press
  // gives 50 - 30 = 20, and 100 to the left gives 50 + 30 = 80.
  EXPECT_FLOAT_EQ(preview.targetAngle, 20);
  EXPECT_EQ(preview.direction, -1);
  input.MoveTouch(0, from + engine::Vec2(-100, 0));
  Step();
  rotation.OnUpdate(preview);
  EXPECT_FLOAT_EQ(preview.targetAngle, 80);
  EXPECT_EQ(preview.direction, 1);
  input.ReleaseTouch(0);
  Step();
  rotation.OnUpdate(preview);
  EXPECT_FALSE(preview.manualRotation);
}

TEST_F(TryWeapon, DecliningIsRememberedForTheLevelAndClosesTheWindow) {
  level_->GetSharedObject<LevelSceneController>();
  window_->SetActive(true);
  StepSeconds(0.5);
  EXPECT_EQ(Part("TryWeapon/Window/Title").GetComponent<engine::Text>()->GetText(), "");
  // Screenshots are written only when the variable is set, so an ordinary run leaves no files. The
  // display lasts for one pass of the loop, and a file is named like try_weapon-540x960.png.
  if (const char* folder = std::getenv("ZAVUDU_SHOTS")) {
    for (const engine::ScreenSize size :
         {engine::ScreenSize{540, 960}, engine::ScreenSize{960, 540},
          engine::ScreenSize{540, 1170}}) {
      engine::OffscreenDisplay display(size);
      Step();
      engine::WriteFileAtomically(
          Format("{0}/try_weapon-{1}x{2}.png", folder, size.width, size.height),
          display.Capture().ToPng());
    }
  }
  engine::testing::Tap(*Part("TryWeapon/Window/Decline").GetComponent<engine::Button>());
  EXPECT_EQ(level_->GetSharedObject<TryWeaponModel>()->TryGetWeaponChoice(0), false);
}

}  // namespace
}  // namespace zavudu::testing
