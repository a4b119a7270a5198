#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/loop/time.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/stats/stat_model.h"
#include "support/engine/touches.h"
#include "support/rules/tables_test.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/ids/stat_ids.h"
#include "ui/battle/aim/ammo_widgets.h"
#include "ui/battle/aim/sprite_view.h"
#include "ui/battle/aim/ui_bullets_controller.h"
#include "ui/battle/hud/ui_player_health.h"
#include "ui/battle/hud/ui_restart_level.h"
#include "ui/battle/register_ui_battle.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/register_ui_framework.h"

// The level HUD's widgets on the data folder's templates, driven by stats of their own.

namespace zavudu::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class HudWidgets : public TablesTest {
 protected:
  HudWidgets() {
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    RegisterUiBattleComponents(engine::Get<engine::ComponentCatalog>());
    const fs::path resources = fs::path(ZAVUDU_DATA_FOLDER) / "resources";
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
      if (entry.is_regular_file())
        WriteResource(fs::relative(entry.path(), resources).string(), ReadAll(entry.path()));
    }
    const std::string texts = ReadAll(fs::path(ZAVUDU_DATA_FOLDER) / "texts" / "en" / "game.json");
    LoadContent(R"({"lang_texts": )" + texts + R"(,
      "sprite_transform": [{"id": 1, "size": "10;10", "pivot": "0.5;0.5"}, {"id": 2, "size": "10;10"}],
      "ammo_widget": [{"id": 1, "ammo": 1, "slot": 2, "spacing": 2, "spacing_burst": 5},
                      {"id": 2, "ammo": 1, "spacing": 2, "spacing_burst": 5, "rotation": "0;0;90"}]})");
    level_ = CreateLevelContext();
  }

  /// The template under a screen canvas.
  engine::SceneObject& Open(const std::string& view) {
    return engine::Instantiate(*engine::BuildObject(
        engine::DataNode::Parse(R"({"name": "Screen", "components": {"Canvas": {}},
                                    "children": [{"include": ")" +
                                    view + R"("}]})",
                                "test"),
        engine::Resources()));
  }

  template <class Element>
  Ref<Element> Show(engine::SceneObject& screen) {
    auto element = std::make_unique<Element>();
    EXPECT_TRUE(element->TryInitializeHierarchy(screen));
    const Ref<Element> shown = level_->GetSharedObject<UIManager>()
                                   ->RegisterElement(std::move(element))
                                   .template As<Element>();
    shown->SetActive(true);
    Step();
    return shown;
  }

  Ref<Context> level_;
};

float X(const std::unique_ptr<SpriteView>& view) {
  return view->Image().Object().LocalPosition().x;
}

TEST_F(HudWidgets, AMagazineOfSixInBurstsOfThreeLaysOutItsSlotsWithTheBurstGaps) {
  engine::SceneObject& screen = Open("ui/battle/hud_bullets");
  UIBulletsHierarchy& view = *screen.GetComponentInChildren<UIBulletsHierarchy>();
  const auto ammo = std::make_shared<StatModel>(GameStats::Ammo, 6.0f);
  AmmoWidgetController widget(*level_, *Store().Get<AmmoWidgetEntry>(1), view, ammo, 3);

  ASSERT_EQ(widget.Bullets().size(), 6u);
  const float expected[] = {0, 12, 24, 41, 53, 65};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(X(widget.Bullets()[i].ammo), expected[i]) << i;
    EXPECT_FLOAT_EQ(X(widget.Bullets()[i].slot), expected[i]) << i;
  }
  // 80 with the gap after the second burst, less the first bullet's pivot offset of 5.
  EXPECT_FLOAT_EQ(widget.Width(), 75);
  EXPECT_FLOAT_EQ(widget.Container().LocalPosition().x, -37.5f);

  ammo->SetValue(4);
  widget.Update();
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(widget.Bullets()[i].ammo->Image().Object().ActiveSelf(), i < 4) << i;
    EXPECT_EQ(widget.Bullets()[i].slot->Image().Object().ActiveSelf(), i >= 4) << i;
  }
  widget.Dispose();
  EXPECT_FALSE(view.Object().Find("container"));
}

TEST_F(HudWidgets, AnAmmoRowIsCentredAlongItsOwnTurnedAxis) {
  engine::SceneObject& screen = Open("ui/battle/hud_bullets");
  UIBulletsHierarchy& view = *screen.GetComponentInChildren<UIBulletsHierarchy>();
  const auto ammo = std::make_shared<StatModel>(GameStats::Ammo, 2.0f);
  AmmoWidgetController widget(*level_, *Store().Get<AmmoWidgetEntry>(2), view, ammo, 0);
  // Two views: 12 + 10 - 5 = 17 wide, turned upright, so the row moves down by half of it.
  EXPECT_FLOAT_EQ(widget.Width(), 17);
  EXPECT_NEAR(widget.Container().LocalPosition().x, 0, 1e-4);
  EXPECT_NEAR(widget.Container().LocalPosition().y, -8.5f, 1e-4);
}

TEST(VectorText, ReadsPartsUntilTheFirstUnreadableOne) {
  struct Case {
    const char* text;
    engine::Vec3 vector;
  };
  for (const Case& each :
       {Case{"1;2", {1, 2, 0}}, Case{"0.5;2", {0.5f, 2, 0}}, Case{"abc", {0, 0, 0}},
        Case{"", {0, 0, 0}}, Case{"1,5f;.25;-3", {1.5f, 0.25f, -3}}, Case{"4;x;6", {4, 0, 0}}}) {
    EXPECT_EQ(ParseVectorText(each.text), each.vector) << each.text;
  }
}

TEST_F(HudWidgets, TheHealthBarShowsLossesAndTheHeartBreaksBeforeAFatalHit) {
  engine::SceneObject& screen = Open("ui/battle/hud_health");
  const Ref<UIPlayerHealthController> health = Show<UIPlayerHealthController>(screen);
  const UIPlayerHealthHierarchy& view = *screen.GetComponentInChildren<UIPlayerHealthHierarchy>();
  const auto hp = std::make_shared<StatModel>(GameStats::Hp, 100.0f);
  health->BindHealth(hp);
  EXPECT_FLOAT_EQ(view.slider->Value(), 1);

  hp->SetValue(70);
  EXPECT_NEAR(view.slider->Value(), 0.715f, 1e-5);
  EXPECT_EQ(view.damageLabel->GetText(), "-30");
  EXPECT_FALSE(health->Critical());
  StepSeconds(0.9);
  EXPECT_FLOAT_EQ(view.sliderEcho->Value(), 1);
  StepSeconds(1.2);
  EXPECT_NEAR(view.sliderEcho->Value(), 0.715f, 1e-5);

  hp->SetValue(25);
  EXPECT_TRUE(health->Critical());
  EXPECT_EQ(view.damageLabel->GetText(), "-45");

  // A rise, as a continue gives, is no damage: the label keeps what it showed.
  hp->SetValue(100);
  EXPECT_EQ(view.damageLabel->GetText(), "-45");
  EXPECT_FLOAT_EQ(view.slider->Value(), 1);

  hp->SetValue(0);
  EXPECT_FLOAT_EQ(view.slider->Value(), 0);
  EXPECT_FLOAT_EQ(view.brokenHeart->Alpha(), 1);
  StepSeconds(3);
  EXPECT_FLOAT_EQ(view.deathFader->Alpha(), 1);
  EXPECT_EQ(view.killedText->GetText(), "Knocked out!");
}

TEST_F(HudWidgets, TheRestartWindowFreezesTheLevelAndItsCancelAndCloseButtonsHideIt) {
  engine::SceneObject& screen = Open("ui/battle/hud_restart_window");
  screen.Find("RestartLevelWindow")->SetActive(false);
  engine::time::SetScale(0.5f);
  Step();
  const UIRestartLevelWidnowHierarchy& view =
      *screen.GetComponentInChildren<UIRestartLevelWidnowHierarchy>(engine::Inactive::Include);
  const Ref<UIRestartLevelWindowController> window = Show<UIRestartLevelWindowController>(screen);
  EXPECT_EQ(view.title->GetText(), "Restart the stage?");
  EXPECT_EQ(view.cancelButton->Label->GetText(), "No");
  EXPECT_EQ(engine::time::Scale(), 0);

  for (const Ref<engine::Button>& button :
       {view.cancelButton->Button, view.closeButton->mainButton}) {
    window->SetActive(true);
    Step();
    engine::testing::Tap(*button);
    Step();
    EXPECT_FALSE(window->IsActive());
    EXPECT_EQ(engine::time::Scale(), 0.5f);
  }
}

}  // namespace
}  // namespace zavudu::testing
