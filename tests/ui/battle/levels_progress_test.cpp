/*
 * Builds the level bar and the start widgets from the data folder's templates and checks their
 * texts, colours, sizes and timing for given level arguments. The fixture's constructor fills the
 * catalogs and tables and puts a scripted levels provider in place of the real one; Open then
 * makes a fresh level context and screen, and the tests read the scene by path through Part and
 * TextOf. The provider's level and offsets are static and shared by the whole process, so the
 * constructor clears the offsets and Open sets the level before the element is shown.
 */
#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/scene/level_scene_controller.h"
#include "support/rules/rules_test.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/register_ui_battle.h"
#include "ui/battle/waves/ui_level_start_widgets.h"
#include "ui/battle/waves/ui_levels_progress.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/register_ui_framework.h"
#include "ui/framework/ui_texts.h"

// The levels progress bar and the level start widgets on their templates.

namespace zavudu::testing {
namespace {

/// Answers the level the test sets, and the last offset it was asked for.
class ScriptedLevelsProvider final : public LevelsProvider {
 public:
  // Static, so the tests can set and read them without a reference to the provider that the
  // context holds.
  static inline LevelArgs level;
  static inline std::vector<int32_t> offsets;
  std::string GetTitle(const LevelArgs&) override { return "Level title"; }
  std::string GetNumberTitle(const LevelArgs&, std::string_view) override { return {}; }
  // A request for offset 0 is answered but not recorded, so the list holds just the looks ahead or
  // back. The same level comes back for any offset.
  LevelArgs GetLevelWithOffset(int32_t offset) override {
    if (offset != 0) offsets.push_back(offset);
    return level;
  }
  void DebugSetNextLevel() override {}
  void DebugSetPreviousLevel() override {}
};

class LevelsProgress : public RulesTest {
 protected:
  LevelsProgress() {
    // The templates name their components by string, so the catalog has to know them before Open
    // builds a screen.
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    RegisterUiBattleComponents(engine::Get<engine::ComponentCatalog>());
    RegisterUiBattle(Registry());
    WriteResourcesFrom(ZAVUDU_DATA_FOLDER "/resources");
    const std::string texts = engine::ReadFile(ZAVUDU_DATA_FOLDER "/texts/en/game.json");
    // Chapter 1 has five levels, chapter 2 two.
    LoadRules(R"("lang_texts": )" + texts + R"(,
      "chapters": [{"id": 1}, {"id": 2}], "level_scene": [{"id": 5, "tech_description": "Gate"}],
      "chapter_levels": [{"id": 1, "chapter": 1, "title": "One"}, {"id": 2, "chapter": 1},
                         {"id": 3, "chapter": 1}, {"id": 4, "chapter": 1, "title": "Four"},
                         {"id": 5, "chapter": 1}, {"id": 6, "chapter": 2}, {"id": 7, "chapter": 2}])");
    permanent_->shared.Add<ScriptedLevelsProvider>();
    // The alias makes code that asks for LevelsProvider get the scripted one.
    permanent_->shared.AddAlias<ScriptedLevelsProvider, LevelsProvider>();
    ScriptedLevelsProvider::offsets.clear();
  }

  // Shows one element on a new screen under a new level context. A test may call it repeatedly:
  // the former context and screen are torn down first, with a step in between, so two screens do
  // not stand side by side. The manager takes ownership of the element, and the caller gets a
  // reference to it.
  template <class Element>
  Ref<Element> Open(const char* templateName, LevelArgs level) {
    ScriptedLevelsProvider::level = level;
    if (level_) level_->Dispose();
    if (screen_) screen_->Destroy();
    Step();
    level_ = CreateLevelContext();
    // The arguments go in before SetActive below, as the element fills its view from them when it
    // is shown.
    level_->GetSharedObject<LevelSceneController>()->levelArgs = level;
    screen_ = &engine::Instantiate(*engine::BuildObject(
        engine::DataNode::Parse(std::string(R"({"name": "Screen", "components": {"Canvas": {}},
          "children": [{"include": ")") +
                                    templateName + R"("}]})",
                                "test"),
        engine::Resources()));
    auto element = std::make_unique<Element>();
    EXPECT_TRUE(element->TryInitializeHierarchy(*screen_));
    const Ref<Element> shown = level_->GetSharedObject<UIManager>()
                                   ->RegisterElement(std::move(element))
                                   .template As<Element>();
    shown->SetActive(true);
    Step();
    return shown;
  }
  // The first argument is a row id and the second a zero-based index, so the fourth level is
  // Campaign(4, 3). The total of 5 matches the five rows of chapter 1 in the constructor.
  LevelArgs Campaign(int32_t chapterLevel, int32_t index) {
    return {.type = GameStateEnum::Campaign,
            .chapterLevel = Store().Get<ChapterLevelsEntry>(chapterLevel),
            .sceneEntry = Store().Get<LevelSceneEntry>(5),
            .chapterNumber = 1,
            .levelIndex = index,
            .totalLevels = 5};
  }
  // The result of Find is dereferenced at once, so the path must exist in the template.
  engine::SceneObject& Part(const char* path) { return *screen_->Find(path); }
  std::string TextOf(const char* path) {
    return Part(path).GetComponentInChildren<engine::Text>()->GetText();
  }

  Ref<Context> level_;
  engine::SceneObject* screen_ = nullptr;
};

// With index 3 of 5, markers 0 to 2 have the default colour, 3 is active and has its own height, 4
// is disabled, and 5 to 7 are spare and hidden. The next chapter lies 5 - 3 = 2 levels ahead,
// which is the one offset the provider should record.
TEST_F(LevelsProgress, TheFourthOfFiveLevelsIsActiveAfterThreeDoneAndTheBarEndsOnTheNextChapter) {
  Open<UILevelsProgressController>("ui/battle/chapter_levels_progress", Campaign(4, 3));
  const auto& view = *Part("LevelsProgress").GetComponent<UILevelsProgressHierarchy>();
  for (int i = 0; i < 8; ++i) {
    const UILevelsProgressLevelMarkerHierarchy& marker = *view.markers[i];
    EXPECT_EQ(marker.Object().ActiveSelf(), i < 5) << i;
    if (i >= 5) continue;
    const engine::Color expected = i < 3    ? view.defaultColor
                                   : i == 3 ? view.activeColor
                                            : view.disableColor;
    EXPECT_EQ(marker.image->GetColor(), expected) << i;
    EXPECT_EQ(engine::RectTransform::Of(marker.Object()).SizeDelta().y,
              i == 3 ? view.activeMarkerHeight : view.defaultMarkerHeight)
        << i;
  }
  // The two titles have different sources: the first is the title in row 4, the second is what the
  // scripted provider answers.
  EXPECT_EQ(TextOf("LevelsProgress/Title"), "Four");
  EXPECT_EQ(TextOf("LevelsProgress/Title2"), "Level title");
  EXPECT_TRUE(Part("LevelsProgress/Bar/Start").ActiveSelf());
  EXPECT_TRUE(Part("LevelsProgress/Bar/End/Lock").ActiveSelf());
  // The next chapter starts two levels on, however short it is.
  EXPECT_EQ(ScriptedLevelsProvider::offsets, std::vector<int32_t>{2});
  // The end piece follows the last marker in the list, spare ones included, so hidden markers do
  // not shift it.
  EXPECT_EQ(Part("LevelsProgress/Bar/End").SiblingIndex(),
            view.markers.back()->Object().SiblingIndex() + 1);
}

TEST_F(LevelsProgress, ATestLevelShowsItsNumberAndNoBarEnds) {
  // No chapter level is set here. The index is zero-based, so 3 reads as stage 4, and the line
  // below it joins the scene's id and its description into "5 Gate".
  LevelArgs test{
      .type = GameStateEnum::Test, .sceneEntry = Store().Get<LevelSceneEntry>(5), .levelIndex = 3};
  Open<UILevelsProgressController>("ui/battle/chapter_levels_progress", test);
  EXPECT_EQ(TextOf("LevelsProgress/Title"), "Test Stage 4");
  EXPECT_EQ(TextOf("LevelsProgress/Test"), "5 Gate");
  EXPECT_FALSE(Part("LevelsProgress/Bar/Start").ActiveSelf());
  EXPECT_FALSE(Part("LevelsProgress/Title2").ActiveSelf());
}

TEST_F(LevelsProgress, TheContractCaptionPlaysOncePerElementAndNeverInTheCampaign) {
  const auto start = Open<UILevelStartWidgetsController>(
      "ui/battle/chapter_level_start",
      {.type = GameStateEnum::Contract, .levelIndex = 1, .totalLevels = 3});
  auto& caption = *Part("LevelStart/Caption").GetComponent<engine::Text>();
  EXPECT_EQ(caption.GetText(), UiText("UI_ContractStart_NextLevelLabel"));
  StepSeconds(0.7);
  EXPECT_GT(caption.GetColor().a, 0.9f);
  // It drifts evenly from x 50 to -50 over two seconds: half way, it is in the middle.
  StepSeconds(0.9);
  // This is 0.7 + 0.9 = 1.6 seconds after opening. The drift covers 100 units in two seconds, or
  // 50 a second, so the tolerance of 2 allows for about 0.04 seconds of timing error.
  EXPECT_NEAR(caption.Object().LocalPosition().x, 0, 2);
  StepSeconds(2.1);
  EXPECT_LT(caption.GetColor().a, 0.01f);
  // Hiding and showing the same element must not replay the caption, as the memory of having
  // played it lies with the element.
  start->SetActive(false);
  start->SetActive(true);
  StepSeconds(0.7);
  EXPECT_LT(caption.GetColor().a, 0.01f) << "not again";

  // Open makes a new element, so a silent caption here comes from the campaign and not from the
  // contract's earlier play.
  Open<UILevelStartWidgetsController>("ui/battle/chapter_level_start", Campaign(1, 0));
  StepSeconds(0.7);
  EXPECT_LT(Part("LevelStart/Caption").GetComponent<engine::Text>()->GetColor().a, 0.01f);
  EXPECT_EQ(TextOf("LevelStart/TapAim"),
            "Drag to look, hold to aim, let go to fire\nOut of the scope, cover keeps you safe");
}

// 2400 / 1080 is about 2.2, so the hint goes below the middle; 1920 / 1080 is about 1.8, so it
// stays at the middle or above.
TEST_F(LevelsProgress, TheAimHintSitsBelowTheMiddleOnlyOnScreensTwiceAsTallAsWide) {
  for (const auto& [size, below] : {std::pair{engine::ScreenSize{1080, 2400}, true},
                                    std::pair{engine::ScreenSize{1080, 1920}, false}}) {
    // The display has to exist before Open, so that the screen is laid out at this size. It lasts
    // for one pass of the loop.
    engine::OffscreenDisplay display(size);
    Open<UILevelStartWidgetsController>("ui/battle/chapter_level_start", Campaign(1, 0));
    const float y = engine::RectTransform::Of(Part("LevelStart/TapAim")).AnchoredPosition().y;
    EXPECT_EQ(y < 0, below) << size.height;
  }
}

}  // namespace
}  // namespace zavudu::testing
