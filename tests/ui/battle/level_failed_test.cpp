#include "content/localisation/load_locale_deploy_task.h"
#include "content/localisation/localisation.h"
#include "engine/backend/offscreen_display.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/level_game_state.h"
#include "gameplay/states/register_states.h"
#include "model/schema/campaign_models.h"
#include "support/engine/screen_size_name.h"
#include "support/game/battle_screen_test.h"
#include "ui/battle/failed/ui_level_failed.h"
#include "ui/battle/register_ui_battle.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/widgets/landscape_layout.h"

// The defeat screen of contract and test levels as the data folder has it, drawn on three screen
// sizes (kept in ZAVUDU_SHOTS when that names a folder).

namespace zavudu::testing {
namespace {

class LevelFailed : public BattleScreenTest,
                    public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  LevelFailed() : BattleScreenTest(GetParam()) {
    RegisterUiBattle(Registry());
    RegisterStates(Registry());
    LoadRulesWithTexts(R"(
      "zavudu_shared_settings": [{"id": 1, "min_level_for_ad_button_on_defeat": 5}])");
    // The texts that the template names read the language file, as the game's do.
    Localisation::SetGetter(
        Localisation::Translate::Unowned(&LoadLocaleDeployTask::LocalisationGetter));
  }
  ~LevelFailed() override { Localisation::SetGetter({}); }

  /// The screen of a level of `type` after `completed` campaign levels.
  void Open(GameStateEnum type, int32_t completed, bool rewardOnFail = false) {
    Edit([&] { Model().GetNode<ZavuduCampaignSharedModel>()->SetTotalLevelsComplete(completed); });
    LevelGameState::BindProvider(*permanent_, type);
    if (level_) level_->Dispose();
    level_ = CreateLevelContext();
    LevelArgs& args = level_->GetSharedObject<LevelSceneController>()->levelArgs;
    args.type = type;
    args.rewardOnFail = rewardOnFail;
    BuildScreen(R"({"include": "ui/battle/hud_level_failed"})");
    view_ = screen_->GetComponentInChildren<UILevelFailedHierarchy>(engine::Inactive::Include);
    failed_ = level_->GetSharedObject<UIManager>()
                  ->RegisterElement(std::make_unique<UILevelFailedController>(*view_))
                  .As<UILevelFailedController>();
    failed_->SetActive(true);
    Step();
  }

  /// Whether the object itself is on, whatever its parents.
  bool ShownSelf(const char* path) { return Part(path).ActiveSelf(); }
  float RestartAlpha() { return view_->restartButtonGroup->Alpha(); }

  Ref<UILevelFailedHierarchy> view_;
  Ref<UILevelFailedController> failed_;
};

TEST_P(LevelFailed, AContractOffersContinuingFromItsProgressAndTheRestartFadesInAfterIt) {
  Open(GameStateEnum::Contract, 4);
  EXPECT_EQ(TextOf("LevelFailed/Title"), "Failed!");
  EXPECT_EQ(TextOf("LevelFailed/Reason"), "You were knocked out");
  EXPECT_TRUE(ShownSelf("LevelFailed/Buttons/Continue"));
  EXPECT_EQ(TextOf("LevelFailed/Buttons/Continue"), "Continue");
  EXPECT_TRUE(ShownSelf("LevelFailed/Buttons/Back/Button"));
  EXPECT_EQ(TextOf("LevelFailed/Buttons/Back"), "Back");
  EXPECT_EQ(TextOf("LevelFailed/Buttons/Restart"), "Try again");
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
    EXPECT_EQ(ShownSelf("LevelFailed/Buttons/Continue"), each.continues) << each.completed;
    // Without continuing the restart is there at once; the back button is for contracts.
    if (!each.continues) {
      EXPECT_FLOAT_EQ(RestartAlpha(), 1);
    }
    EXPECT_EQ(ShownSelf("LevelFailed/Buttons/Back/Button"), each.type == GameStateEnum::Contract);
  }
  StepSeconds(0.5);
  Draw("level_failed_test_level");
}

TEST_P(LevelFailed, ALevelThatPaysOnDefeatHasNoRestart) {
  Open(GameStateEnum::Contract, 0, true);
  EXPECT_FALSE(ShownSelf("LevelFailed/Buttons/Restart"));
  EXPECT_FLOAT_EQ(RestartAlpha(), 0);
}

// The skull stands over the reason and the buttons on an upright phone, and left of them in a
// landscape window, under the title, where they stood in a phone's column with wide empty sides.
TEST_P(LevelFailed, TheSkullStandsBesideTheReasonAndTheButtonsInALandscapeWindow) {
  Open(GameStateEnum::Contract, 4);
  const auto box = [this](const char* path) {
    return engine::RectTransform::Of(Part(std::string("LevelFailed/") + path)).WorldRect();
  };
  const engine::Rect skull = box("Skull");
  const engine::Rect title = box("Title");
  EXPECT_GT(title.y, skull.y + skull.height) << "the title over the skull";
  for (const char* path : {"Reason", "Buttons/Continue", "Buttons/Back"}) {
    const engine::Rect part = box(path);
    EXPECT_GE(part.x, 0) << path;
    EXPECT_LE(part.x + part.width, static_cast<float>(GetParam().width)) << path;
    EXPECT_GT(title.y, part.y + part.height) << path << " under the title";
    if (LandscapeLayout::IsLandscape())
      EXPECT_GT(part.x, skull.x + skull.width) << path << " right of the skull";
    else
      EXPECT_GT(skull.y, part.y + part.height) << path << " under the skull";
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelFailed,
                         ::testing::Values(engine::ScreenSize{540, 960},
                                           engine::ScreenSize{900, 960},
                                           engine::ScreenSize{540, 1200},
                                           engine::ScreenSize{360, 640},
                                           engine::ScreenSize{1000, 600}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
