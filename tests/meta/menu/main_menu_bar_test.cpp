#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <set>

#include "content/localisation/load_locale_deploy_task.h"
#include "content/localisation/localisation.h"
#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/states/register_states.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/inventory/register_inventory.h"
#include "meta/menu/main_menu_notifications_provider.h"
#include "meta/menu/register_menu.h"
#include "meta/menu/ui_main_menu_controller.h"
#include "model/schema/campaign_models.h"
#include "support/engine/touches.h"
#include "support/rules/rules_test.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/register_ui_framework.h"
#include "ui/framework/system/message_broadcaster.h"

// The tab bar as the data folder has it, on a phone. With ZAVUDU_SHOTS naming a folder, the
// pictures are kept there.

namespace zavudu::testing {
namespace {

namespace fs = std::filesystem;
using Tab = MainUiModel::Tab;

/// Plays a contract: every level it answers for is one.
class ContractLevelStub final : public LevelsProvider {
 public:
  std::string GetTitle(const LevelArgs&) override { return {}; }
  std::string GetNumberTitle(const LevelArgs&, std::string_view) override { return {}; }
  LevelArgs GetLevelWithOffset(int32_t) override { return {.type = GameStateEnum::Contract}; }
  void DebugSetNextLevel() override {}
  void DebugSetPreviousLevel() override {}
};

/// The tabs' names and the stage that opens a tab, in English and in French.
constexpr const char* kEnglish = R"(
      "lang_texts": {"UI_LevelStage": "Stage", "UI_ShopLockedMessage": "Shop opens at %status%",
                     "UI_MainMenu_Shop": "Shop", "UI_MainMenu_Inventory": "Armory",
                     "UI_MainMenu_Campaign": "Campaign", "UI_MainMenu_Contracts": "Contracts",
                     "UI_MainMenu_Home": "Town"})";
constexpr const char* kFrench = R"(
      "lang_texts": {"UI_LevelStage": "Étape", "UI_ShopLockedMessage": "Boutique à %status%",
                     "UI_MainMenu_Shop": "Boutique", "UI_MainMenu_Inventory": "Armes",
                     "UI_MainMenu_Campaign": "Campagne", "UI_MainMenu_Contracts": "Contrats",
                     "UI_MainMenu_Home": "Ville"})";

// The shop and the armory open at 2 levels, the contracts at 3 and the town at 4.
class MainMenuBarTest : public RulesTest {
 protected:
  explicit MainMenuBarTest(const char* names = kEnglish) : display_(engine::ScreenSize{540, 960}) {
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    RegisterMenuComponents(engine::Get<engine::ComponentCatalog>());
    RegisterStates(Registry());
    RegisterInventory(Registry());
    RegisterMenu(Registry());
    WriteResourcesFrom(ZAVUDU_DATA_FOLDER "/resources");
    LoadRules(R"(
      "zavudu_shared_settings": [{"id": 1, "shop_unlock_level": 2}],
      "zavudu_building_settings": [{"id": 1, "unlock_levels_count": 4}],
      "settings": [{"id": "contractsOpenRequirement", "value": 3}],
      "level_scene": [{"id": 5, "index": 1}],
      "chapters": [{"id": 10}, {"id": 20}],
      "chapter_levels": [{"id": 1, "chapter": 10, "level_scene": 5},
                         {"id": 2, "chapter": 10, "level_scene": 5},
                         {"id": 3, "chapter": 20, "level_scene": 5},
                         {"id": 4, "chapter": 20, "level_scene": 5}],
      "slots": [{"id": 2}],
      "item": [{"id": 102, "slot": 2}],
      "bonus": [{"id": 2}],
      "bonus_elements": [{"id": 2, "bonus": 2, "type": 2, "object": 102}],
      "inventory_item": [{"id": 2, "bonus": 2, "inventory_tab": 2, "unlock_level": 2}],)" +
              std::string(names));
    CreateUser();
    StartLocalData();
    messages_ = root_->GetSharedObject<MessageBroadcaster>();
    messages_->MessageAdded.Subscribe(
        this, [this](const MessageEventArguments& message) { shown_.push_back(message.Message); });
    // The tabs' names read the language file, as the game's do.
    Localisation::SetGetter(
        Localisation::Translate::Unowned(&LoadLocaleDeployTask::LocalisationGetter));
    level_ = CreateLevelContext();
    level_->shared.AddAlias<CampaignLevelsProvider, LevelsProvider>();
    screen_ = &engine::Instantiate(*engine::BuildObject(
        engine::DataNode::Parse(R"({"name": "Screen", "components": {"Canvas": {}},
                                    "children": [{"include": "ui/theme/backdrop"},
                                                 {"include": "ui/meta/main_menu"}]})",
                                "test"),
        engine::Resources()));
    view_ = screen_->GetComponentInChildren<UIMainMenuHierarchy>();
    bar_ = level_->GetSharedObject<UIManager>()->RegisterElement(
        std::make_unique<UIFullMainMenuController>(*view_, "FULL_MAIN_MENU"));
    bar_->SetActive(true);
    StepSeconds(0.5);
  }

  ~MainMenuBarTest() override { Localisation::SetGetter({}); }

  void Complete(int32_t levels) {
    Edit([&] { Model().GetNode<ZavuduCampaignSharedModel>()->SetTotalLevelsComplete(levels); });
  }
  /// Hides and shows the bar, which refreshes the locks.
  void Reopen() {
    bar_->SetActive(false);
    StepSeconds(0.5);
    bar_->SetActive(true);
    StepSeconds(0.5);
  }
  UIMainMenuButtonHierarchy& Button(Tab tab) {
    for (const auto& button : view_->buttons)
      if (button->tab == tab) return *button;
    throw std::out_of_range("no such tab");
  }
  float IconY(Tab tab) {
    return engine::RectTransform::OfAuthored(Button(tab).icon->Object()).AnchoredPosition().y;
  }
  Tab Current() { return level_->GetSharedObject<MainUiModel>()->currentTab.Value(); }
  void Draw(const std::string& name) {
    const engine::Image picture = display_.Capture();
    if (const char* folder = std::getenv("ZAVUDU_SHOTS"))
      engine::WriteFileAtomically(Format("{0}/{1}-540x960.png", folder, name), picture.ToPng());
  }

  engine::OffscreenDisplay display_;
  Ref<MessageBroadcaster> messages_;
  std::vector<std::string> shown_;
  Ref<Context> level_;
  engine::SceneObject* screen_ = nullptr;
  Ref<UIMainMenuHierarchy> view_;
  Ref<UIElementController> bar_;
};

TEST_F(MainMenuBarTest, ALockedTabShowsItsMessageAndOpensAtItsRequirement) {
  Complete(1);
  Reopen();
  EXPECT_TRUE(Button(Tab::Shop).lockIcon->Enabled());
  EXPECT_FALSE(Button(Tab::Shop).icon->Enabled());
  EXPECT_EQ(Button(Tab::Shop).label->GetText(), "Stage 1-2");
  EXPECT_EQ(Button(Tab::Nothing).label->GetText(), "Campaign");
  Draw("main_menu_locked");
  engine::testing::Tap(*Button(Tab::Shop).button);
  Step();
  EXPECT_EQ(Current(), Tab::Nothing);
  EXPECT_THAT(shown_, ::testing::ElementsAre("Shop opens at 1-2"));

  Complete(2);
  Reopen();
  EXPECT_EQ(Button(Tab::Shop).label->GetText(), "Shop");
  const float restingY =
      engine::RectTransform::OfAuthored(Button(Tab::Shop).icon->Object()).AnchoredPosition().y;
  engine::testing::Tap(*Button(Tab::Shop).button);
  StepSeconds(0.5);
  EXPECT_EQ(Current(), Tab::Shop);
  EXPECT_FLOAT_EQ(
      engine::RectTransform::OfAuthored(Button(Tab::Shop).icon->Object()).AnchoredPosition().y,
      restingY + 20)
      << "the chosen tab's icon rises";
  Draw("main_menu_shop");
  engine::testing::Tap(*Button(Tab::Nothing).button);
  StepSeconds(0.5);
  EXPECT_EQ(Current(), Tab::Nothing);
}

class FrenchMainMenuBarTest : public MainMenuBarTest {
 protected:
  FrenchMainMenuBarTest() : MainMenuBarTest(kFrench) {}
};

size_t LineCount(const engine::TextLayout& layout) {
  std::set<float> lines;
  for (const engine::PlacedGlyph& glyph : layout.glyphs) lines.insert(glyph.origin.y);
  return lines.size();
}

bool Within(const engine::SceneObject& object, const engine::SceneObject& ancestor) {
  for (const engine::SceneObject* each = &object; each; each = each->Parent())
    if (each == &ancestor) return true;
  return false;
}

/// The baseline of the text's last line, in its object's space.
float LowestLine(const engine::TextLayout& layout) {
  float lowest = std::numeric_limits<float>::max();
  for (const engine::PlacedGlyph& glyph : layout.glyphs) lowest = std::min(lowest, glyph.origin.y);
  return lowest;
}

/// Each tab's label, which is its name or what opens it, keeps about its size and stays within the
/// tab, and the tabs within the bar, so that no two labels run into each other; and every label's
/// last line stands on one baseline, with no other line in the tab. The names keep to one line;
/// what opens a locked tab does too where `wholeLockLines`, else every one of them breaks at its
/// blank.
void ExpectLinesFit(const UIMainMenuHierarchy& bar, bool wholeLockLines) {
  float widths = 0;
  std::set<float> baselines;
  for (const auto& button : bar.buttons) {
    const float width = engine::RectTransform::Of(button->Object()).Size().x;
    widths += width;
    const bool locked = button->lockIcon->Object().ActiveInHierarchy();
    const size_t count = locked && !wholeLockLines ? 2 : 1;
    const engine::Text& label = *button->label;
    const engine::TextLayout& layout = label.Layout();
    // A row a little too narrow shrinks the labels a little rather than lose the gap between them.
    EXPECT_GT(layout.scale, 0.96f) << label.GetText() << " shrinks";
    EXPECT_EQ(LineCount(layout), count) << label.GetText();
    EXPECT_LE(
        count == 1 ? label.PreferredWidth() : engine::RectTransform::Of(label.Object()).Width(),
        width)
        << label.GetText() << " runs out of its tab";
    // In the tab's space: the tabs stand in a row, each at the same height.
    baselines.insert(std::round(label.Object().LocalPosition().y + LowestLine(layout)));
    for (const engine::Text* text : button->Object().GetComponentsInChildren<engine::Text>()) {
      const bool badge = button->notification && Within(text->Object(), *button->notification);
      EXPECT_TRUE(text == &label || badge) << text->Object().Path() << " stands beside the label";
    }
  }
  EXPECT_EQ(baselines.size(), 1u) << "the labels stand on different baselines";
  // Within the rounding of the shares.
  EXPECT_LE(widths,
            engine::RectTransform::Of(*bar.buttons.front()->Object().Parent()).Size().x + 0.01f);
}

/// Between two labels, and between a label and the screen's edge, in units of the 1080 units wide
/// layout: about half a capital's height, so that no name seems to touch the next or the edge.
constexpr float kLabelRoom = 16;

/// Every label's text, as wide as it is drawn, keeps `kLabelRoom` from the next and from the
/// screen's edges.
void ExpectRoomAroundLabels(const UIMainMenuHierarchy& bar, engine::SceneObject& screen) {
  std::vector<std::pair<float, float>> spans;
  float unit = 1;
  for (const auto& button : bar.buttons) {
    const engine::Text& label = *button->label;
    const engine::RectTransform& rect = engine::RectTransform::Of(label.Object());
    const engine::Rect world = rect.WorldRect();
    unit = world.width / rect.Width();
    const float half = std::min(label.PreferredWidth(), rect.Width()) * unit / 2;
    spans.emplace_back(world.Center().x - half, world.Center().x + half);
  }
  std::sort(spans.begin(), spans.end());
  const engine::Rect edges = engine::RectTransform::Of(screen).WorldRect();
  float last = edges.x;
  for (const auto& [left, right] : spans) {
    EXPECT_GE(left - last, kLabelRoom * unit) << "a label at " << left << " touches its left";
    last = right;
  }
  EXPECT_GE(edges.Max().x - last, kLabelRoom * unit) << "the last label touches the edge";
}

// While any tab is locked the row cannot hold every line whole with a full gap between tabs, so
// what opens a tab breaks at its blank; with every tab open the names stand whole.
TEST_F(MainMenuBarTest, TheNamesAndLockLinesKeepTheirSize) {
  Complete(1);
  Reopen();
  ExpectLinesFit(*view_, false);
  Draw("main_menu_four_locked");
  Complete(2);
  Reopen();
  ASSERT_EQ(Button(Tab::Contracts).label->GetText(), "Stage 2-1");
  ExpectLinesFit(*view_, false);
  Draw("main_menu_two_locked");
  Complete(3);
  Reopen();
  ASSERT_EQ(Button(Tab::CityBuilder).label->GetText(), "Stage 2-2");
  ExpectLinesFit(*view_, false);
  Complete(4);
  Reopen();
  ExpectLinesFit(*view_, true);
  ExpectRoomAroundLabels(*view_, *screen_);
}

TEST_F(FrenchMainMenuBarTest, TheLongerFrenchNamesAndLockLinesKeepTheirSize) {
  Complete(1);
  Reopen();
  ExpectLinesFit(*view_, false);
  Draw("main_menu_locked_fr");
  Complete(3);
  Reopen();
  ASSERT_EQ(Button(Tab::CityBuilder).label->GetText(), "Étape 2-2");
  ExpectLinesFit(*view_, false);
  Draw("main_menu_one_locked_fr");
  Complete(4);
  Reopen();
  ExpectLinesFit(*view_, true);
  ExpectRoomAroundLabels(*view_, *screen_);
  Draw("main_menu_open_fr");
}

TEST_F(MainMenuBarTest, ThePhonesBackKeyLeavesATabForTheCampaign) {
  Complete(2);
  Reopen();
  engine::testing::Tap(*Button(Tab::Shop).button);
  StepSeconds(0.5);
  ASSERT_EQ(Current(), Tab::Shop);
  engine::Input& input = engine::Get<engine::Input>();
  input.SetKey(engine::Key::Escape, true);
  Step();
  input.SetKey(engine::Key::Escape, false);
  StepSeconds(0.5);
  EXPECT_EQ(Current(), Tab::Nothing);
}

TEST_F(MainMenuBarTest, AContractInPlayIsDrawnUnderTheContractsTab) {
  const float contractsY = IconY(Tab::Contracts);
  const float campaignY = IconY(Tab::Nothing);
  level_->shared.RemoveAlias<LevelsProvider>();
  level_->shared.AddAlias<ContractLevelStub, LevelsProvider>();
  const Ref<MainUiModel> model = level_->GetSharedObject<MainUiModel>();
  model->currentTab.Set(Tab::Shop);
  model->currentTab.Set(Tab::Nothing);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(IconY(Tab::Contracts), contractsY + 20);
  EXPECT_FLOAT_EQ(IconY(Tab::Nothing), campaignY - 20) << "a campaign level is the campaign's";
  Draw("main_menu_contract");
}

TEST_F(MainMenuBarTest, BadgesAppearAndClear) {
  EXPECT_FALSE(Button(Tab::Inventory).notification->ActiveSelf()) << "locked";
  Complete(3);
  const auto menu = level_->GetSharedObject<MainMenuNotificationsProvider>();
  menu->Update(Tab::Inventory);
  EXPECT_TRUE(Button(Tab::Inventory).notification->ActiveSelf());
  level_->GetSharedObject<InventoryManager>()->GetItemWithItemId(102)->SetViewed();
  EXPECT_FALSE(Button(Tab::Inventory).notification->ActiveSelf());
}

}  // namespace
}  // namespace zavudu::testing
