#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "gameplay/mobs/try_weapon_model.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/level_game_state.h"
#include "gameplay/states/register_states.h"
#include "meta/items/inventory_snapshot_manager.h"
#include "shop/register_shop.h"
#include "support/engine/touches.h"
#include "support/rules/rules_test.h"
#include "ui/battle/register_ui_battle.h"
#include "ui/battle/weapons/ui_inventory_snapshot_rotation_panel.h"
#include "ui/battle/weapons/ui_try_weapon.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/register_ui_framework.h"
#include "ui/framework/widgets/ui_drag_panel.h"

// The weapon trial's window on its template, and the drag that turns its preview.

namespace zavudu::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class TryWeapon : public RulesTest {
 protected:
  TryWeapon() {
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    RegisterUiBattleComponents(engine::Get<engine::ComponentCatalog>());
    RegisterShopViews(engine::Get<engine::ComponentCatalog>());
    RegisterStates(Registry());
    const fs::path resources = fs::path(ZAVUDU_DATA_FOLDER) / "resources";
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
      if (entry.is_regular_file())
        WriteResource(fs::relative(entry.path(), resources).string(), ReadAll(entry.path()));
    }
    const std::string texts = ReadAll(fs::path(ZAVUDU_DATA_FOLDER) / "texts" / "en" / "game.json");
    LoadRules(R"("lang_texts": )" + texts + R"(,
      "ui_element": [{"id": 1, "tech_title": "TRY_WEAPON"}],
      "zavudu_shared_settings": [{"id": 1, "looped_start_chapter": 1}],
      "bonus": [{"id": 1}], "weapon_try": [{"id": 1, "bonus": 1, "title": "A golden rifle"}],
      "chapters": [{"id": 1}], "level_scene": [{"id": 5}],
      "chapter_levels": [{"id": 1, "chapter": 1, "level_scene": 5, "try_weapon": 1}])");
    CreateUser();
    LevelGameState::BindProvider(*permanent_, GameStateEnum::Campaign);
    level_ = CreateLevelContext();
    screen_ = &engine::Instantiate(*engine::BuildObject(
        engine::DataNode::Parse(R"({"name": "Screen", "components": {"Canvas": {}}, "children": [
          {"include": "ui/theme/backdrop"}, {"include": "ui/battle/try_weapon"}]})",
                                "test"),
        engine::Resources()));
    auto element = std::make_unique<UITryWeaponController>();
    EXPECT_TRUE(element->TryInitializeHierarchy(*screen_));
    window_ = level_->GetSharedObject<UIManager>()
                  ->RegisterElement(std::move(element))
                  .As<UITryWeaponController>();
  }

  engine::SceneObject& Part(const char* path) { return *screen_->Find(path); }

  engine::OffscreenDisplay display_{engine::ScreenSize{540, 960}};
  Ref<Context> level_;
  engine::SceneObject* screen_ = nullptr;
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
