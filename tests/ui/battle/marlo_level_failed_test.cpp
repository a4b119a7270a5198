#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/text/format.h"
#include "gameplay/heroes/marlo_level_services.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/level_game_state.h"
#include "gameplay/states/register_states.h"
#include "model/heroes/mobs_shared_utils.h"
#include "model/schema/campaign_models.h"
#include "support/engine/touches.h"
#include "support/rules/rules_test.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/failed/ui_marlo_level_failed.h"
#include "ui/battle/register_ui_battle.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/register_ui_framework.h"

// The defeat screen of a wave as the data folder has it, in each state of the hero, drawn on three
// screen sizes (kept in ZAVUDU_SHOTS when that names a folder).

namespace zavudu::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class MarloLevelFailed : public RulesTest,
                         public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  MarloLevelFailed() : display_(GetParam()) {
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    RegisterUiBattleComponents(engine::Get<engine::ComponentCatalog>());
    RegisterStates(Registry());
    const fs::path resources = fs::path(ZAVUDU_DATA_FOLDER) / "resources";
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
      if (entry.is_regular_file())
        WriteResource(fs::relative(entry.path(), resources).string(), ReadAll(entry.path()));
    }
    const std::string texts = ReadAll(fs::path(ZAVUDU_DATA_FOLDER) / "texts" / "en" / "game.json");
    LoadRules(R"("lang_texts": )" + texts + R"(,
      "ui_element": [{"id": 1, "tech_title": "LEVEL_FAILED"}],
      "zavudu_shared_settings": [{"id": 1, "looped_start_chapter": 1}],
      "zavudu_mobs": [{"id": 1, "admin_title": "Ann"}],
      "zavudu_mob_ranks": [{"id": 1}],
      "zavudu_mob_levels": [{"id": 1, "mob": 1, "level": 1, "price": 50, "money": 2, "rank": 1}],
      "mobs_sets": [{"id": 7}], "mobs_set_mobs": [{"id": 1, "parent_set": 7, "zavudu_mob": 1}],
      "chapters": [{"id": 1, "heroes": 7}], "level_scene": [{"id": 5}],
      "chapter_levels": [{"id": 1, "chapter": 1, "level_scene": 5, "title": "Harbour gate"},
                         {"id": 2, "chapter": 1, "level_scene": 5},
                         {"id": 3, "chapter": 1, "level_scene": 5, "has_boss": 1}])");
    LevelGameState::BindProvider(*permanent_, GameStateEnum::Campaign);
    level_ = CreateLevelContext();
    LevelArgs& args = level_->GetSharedObject<LevelSceneController>()->levelArgs;
    args.chapterNumber = 1;
    args.levelIndex = 1;
    args.chapterLevel = Store().Get<ChapterLevelsEntry>(1);
    screen_ = &engine::Instantiate(*engine::BuildObject(
        engine::DataNode::Parse(R"({"name": "Screen", "components": {"Canvas": {}}, "children": [
          {"include": "ui/theme/backdrop"}, {"include": "ui/battle/marlo_level_failed"}]})",
                                "test"),
        engine::Resources()));
    auto element = std::make_unique<UIMarloLevelFailedController>();
    EXPECT_TRUE(element->TryInitializeHierarchy(*screen_));
    failed_ = level_->GetSharedObject<UIManager>()
                  ->RegisterElement(std::move(element))
                  .As<UIMarloLevelFailedController>();
  }

  /// The hero with that health and number of restores, then the screen shown.
  void Open(double health, int32_t restores) {
    Edit([&] {
      std::shared_ptr<ZavuduMobSharedModel> hero = Hero().model;
      if (!hero) hero = MobsSharedUtils::AddNewMob(Model(), 1);
      hero->SetHp(health);
      hero->SetRestores(restores);
    });
    failed_->SetActive(false);
    failed_->SetActive(true);
    Step();
  }
  HeroData Hero() {
    return level_->GetSharedObject<HeroesDataProvider>()->GetCurrentChapterHeroes().at(0);
  }
  engine::SceneObject& Part(const char* path) { return *screen_->Find(path); }
  std::vector<bool> ShownButtons() {
    return {Part("MarloLevelFailed/Buttons/Restore").ActiveSelf(),
            Part("MarloLevelFailed/Buttons/Main").ActiveSelf(),
            Part("MarloLevelFailed/Buttons/GiveUp").ActiveSelf()};
  }
  std::string LabelOf(const char* button) {
    return Part(button).GetComponentInChildren<engine::Text>()->GetText();
  }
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
  Ref<UIMarloLevelFailedController> failed_;
};

TEST_P(MarloLevelFailed, AFirstDeathOffersTheRestoreAndTheRestoreBringsTheHeroBack) {
  Open(0, 0);
  EXPECT_EQ(ShownButtons(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(LabelOf("MarloLevelFailed/Buttons/Restore"), "Revive");
  EXPECT_EQ(LabelOf("MarloLevelFailed/Buttons/GiveUp"),
            "Leave now and this stage's progress is lost.");
  EXPECT_EQ(LabelOf("MarloLevelFailed/Header/Stage"), "Stage 1");
  EXPECT_EQ(LabelOf("MarloLevelFailed/Header/Wave"), "Harbour gate");
  EXPECT_EQ(LabelOf("MarloLevelFailed/Result"), "Stage failed");
  Draw("marlo_level_failed_restore");
  engine::testing::Tap(*Part("MarloLevelFailed/Buttons/Restore").GetComponent<engine::Button>());
  EXPECT_EQ(Hero().Restores(), 1);
  EXPECT_FALSE(Hero().Dead());
}

TEST_P(MarloLevelFailed, ADeathAfterARestoreLeavesOnlyGivingUpAndALivingHeroMayGiveUpToo) {
  Open(0, 1);
  EXPECT_EQ(ShownButtons(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(LabelOf("MarloLevelFailed/Buttons/Main"),
            "Leave now and this stage's progress is lost.");
  Draw("marlo_level_failed_fatal");
  Open(0.5, 0);
  EXPECT_EQ(ShownButtons(), (std::vector<bool>{false, false, true}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MarloLevelFailed,
                         ::testing::Values(engine::ScreenSize{540, 960},
                                           engine::ScreenSize{900, 960},
                                           engine::ScreenSize{540, 1200}),
                         [](const auto& info) {
                           return Format("{0}x{1}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace zavudu::testing
