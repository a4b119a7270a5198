#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "foundation/text/format.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/level_game_state.h"
#include "gameplay/states/register_states.h"
#include "model/schema/campaign_models.h"
#include "support/rules/rules_test.h"
#include "ui/battle/failed/ui_level_failed.h"
#include "ui/battle/register_ui_battle.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/register_ui_framework.h"

// The defeat screen of contract and test levels as the data folder has it, drawn on three screen
// sizes (kept in ZAVUDU_SHOTS when that names a folder).

namespace zavudu::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class LevelFailed : public RulesTest, public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  LevelFailed() : display_(GetParam()) {
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    RegisterUiBattleComponents(engine::Get<engine::ComponentCatalog>());
    RegisterUiBattle(Registry());
    RegisterStates(Registry());
    const fs::path resources = fs::path(ZAVUDU_DATA_FOLDER) / "resources";
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
      if (entry.is_regular_file())
        WriteResource(fs::relative(entry.path(), resources).string(), ReadAll(entry.path()));
    }
    const std::string texts = ReadAll(fs::path(ZAVUDU_DATA_FOLDER) / "texts" / "en" / "game.json");
    LoadRules(R"("lang_texts": )" + texts + R"(,
      "zavudu_shared_settings": [{"id": 1, "min_level_for_ad_button_on_defeat": 5}])");
  }

  /// The screen of a level of `type` after `completed` campaign levels.
  void Open(GameStateEnum type, int32_t completed, bool rewardOnFail = false) {
    Edit([&] { Model().GetNode<ZavuduCampaignSharedModel>()->SetTotalLevelsComplete(completed); });
    LevelGameState::BindProvider(*permanent_, type);
    if (level_) level_->Dispose();
    level_ = CreateLevelContext();
    LevelArgs& args = level_->GetSharedObject<LevelSceneController>()->levelArgs;
    args.type = type;
    args.rewardOnFail = rewardOnFail;
    if (screen_) screen_->Destroy();
    screen_ = &engine::Instantiate(*engine::BuildObject(
        engine::DataNode::Parse(R"({"name": "Screen", "components": {"Canvas": {}}, "children": [
          {"include": "ui/theme/backdrop"}, {"include": "ui/battle/hud_level_failed"}]})",
                                "test"),
        engine::Resources()));
    view_ = screen_->GetComponentInChildren<UILevelFailedHierarchy>(engine::Inactive::Include);
    failed_ = level_->GetSharedObject<UIManager>()
                  ->RegisterElement(std::make_unique<UILevelFailedController>(*view_))
                  .As<UILevelFailedController>();
    failed_->SetActive(true);
    Step();
  }

  std::string Text(const char* path) {
    return screen_->Find(path)->GetComponentInChildren<engine::Text>()->GetText();
  }
  bool Shown(const char* path) { return screen_->Find(path)->ActiveSelf(); }
  float RestartAlpha() { return view_->restartButtonGroup->Alpha(); }

  void Draw(const std::string& name) {
    const engine::Image picture = display_.Capture();
    if (const char* folder = std::getenv("ZAVUDU_SHOTS"))
      engine::WriteFileAtomically(
          Format("{0}/{1}-{2}x{3}.png", folder, name, GetParam().width, GetParam().height),
          picture.ToPng());
  }

  engine::OffscreenDisplay display_;
  Ref<Context> level_;
  engine::SceneObject* screen_ = nullptr;
  Ref<UILevelFailedHierarchy> view_;
  Ref<UILevelFailedController> failed_;
};

TEST_P(LevelFailed, AContractOffersContinuingFromItsProgressAndTheRestartFadesInAfterIt) {
  Open(GameStateEnum::Contract, 4);
  EXPECT_EQ(Text("LevelFailed/Title"), "Stage failed");
  EXPECT_EQ(Text("LevelFailed/Reason"), "You were knocked out");
  EXPECT_TRUE(Shown("LevelFailed/Buttons/Continue"));
  EXPECT_EQ(Text("LevelFailed/Buttons/Continue"), "Continue");
  EXPECT_TRUE(Shown("LevelFailed/Buttons/Back/Button"));
  EXPECT_EQ(Text("LevelFailed/Buttons/Back"), "Back");
  // The restart waits 2 s, fades in over 0.4 s, then pulses 2.5 s later.
  StepSeconds(1.9);
  EXPECT_FLOAT_EQ(RestartAlpha(), 0);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(RestartAlpha(), 1);
  const engine::SceneObject& restart = *screen_->Find("LevelFailed/Buttons/Restart");
  StepSeconds(2);
  EXPECT_FLOAT_EQ(restart.LocalScale().x, 1);
  StepSeconds(1);
  EXPECT_GT(restart.LocalScale().x, 1);
  Draw("level_failed_contract");
}

TEST_P(LevelFailed, ContinuingNeedsEnoughLevelsAndTestLevelsNeverOfferIt) {
  struct Case {
    GameStateEnum type;
    int32_t completed;
    bool continues;
  };
  for (const Case& each :
       {Case{GameStateEnum::Contract, 3, false}, Case{GameStateEnum::Campaign, 4, true},
        Case{GameStateEnum::Test, 10, false}}) {
    Open(each.type, each.completed);
    EXPECT_EQ(failed_->View()->TryGetComponent<UILevelFailedContinueViewComponent>() != nullptr,
              each.type != GameStateEnum::Test);
    EXPECT_EQ(Shown("LevelFailed/Buttons/Continue"), each.continues) << each.completed;
    // Without continuing the restart is there at once; the back button is for contracts.
    if (!each.continues) {
      EXPECT_FLOAT_EQ(RestartAlpha(), 1);
    }
    EXPECT_EQ(Shown("LevelFailed/Buttons/Back/Button"), each.type == GameStateEnum::Contract);
  }
  Draw("level_failed_test_level");
}

TEST_P(LevelFailed, ALevelThatPaysOnDefeatHasNoRestart) {
  Open(GameStateEnum::Contract, 0, true);
  EXPECT_FALSE(Shown("LevelFailed/Buttons/Restart"));
  EXPECT_FLOAT_EQ(RestartAlpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelFailed,
                         ::testing::Values(engine::ScreenSize{540, 960},
                                           engine::ScreenSize{900, 960},
                                           engine::ScreenSize{540, 1200}),
                         [](const auto& info) {
                           return Format("{0}x{1}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace zavudu::testing
