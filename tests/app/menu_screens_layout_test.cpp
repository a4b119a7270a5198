#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "meta/contracts/ui_contracts_views.h"
#include "meta/menu/main_ui_model.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/chapters/ui_chapters_map_scroll.h"
#include "ui/framework/widgets/landscape_layout.h"

// The main menu's chapters map and contracts in an upright phone's window and a landscape one.

namespace zavudu::testing {
namespace {

engine::Rect WorldRect(engine::SceneObject& object) {
  return engine::RectTransform::Of(object).WorldRect();
}

std::string Describe(const engine::Rect& box) {
  return Format("[{0}, {1}] to [{2}, {3}]", box.x, box.y, box.x + box.width, box.y + box.height);
}

class MenuScreensLayoutTest : public GameTest,
                              public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  MenuScreensLayoutTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  engine::Rect Screen() const {
    return {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
  }

  void Shot(const std::string& name) {
    SaveShot(Format("{0}-{1}x{2}", name, GetParam().width, GetParam().height));
  }
};

// The chapters' discs that the map shows, and the hero's portrait over an upper one, stand inside
// the strip of hills; in a landscape window, where the strip was too thin for them and cut the
// portrait's top, with a margin of a twentieth of its height.
TEST_P(MenuScreensLayoutTest, TheMapsDiscsAndPortraitsStandInsideItsStrip) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  const auto map = [] { return engine::FindComponent<UIChaptersMapHierarchy>(); };
  ASSERT_TRUE(StepUntil([&] { return map() && map()->Object().ActiveInHierarchy(); }, 1200));
  StepSeconds(2);
  Shot("chapters-map");
  const engine::Rect strip = WorldRect(*map()->mapScroll->Object().Parent());
  EXPECT_GT(strip.height, 0);
  const float margin = LandscapeLayout::IsLandscape() ? strip.height / 20 : 0;
  int discs = 0;
  int portraits = 0;
  for (const auto* cell : engine::FindComponents<UIChaptersMapScrollCellHierarchy>()) {
    if (!cell->stageObject || !cell->stageObject->ActiveInHierarchy()) continue;
    const engine::Rect disc = WorldRect(*cell->stageObject);
    const float middle = disc.x + disc.width / 2;
    if (middle < strip.x || middle > strip.x + strip.width) continue;
    std::vector<std::pair<std::string, engine::Rect>> parts{{"disc", disc}};
    if (cell->heroPortrait && cell->heroPortrait->Object().ActiveInHierarchy()) {
      parts.emplace_back("portrait", WorldRect(cell->heroPortrait->Object()));
      ++portraits;
    }
    ++discs;
    for (const auto& [name, part] : parts) {
      EXPECT_GE(part.y, strip.y + margin)
          << cell->stageLabel->GetText() << "'s " << name << " at " << Describe(part);
      EXPECT_LE(part.y + part.height, strip.y + strip.height - margin)
          << cell->stageLabel->GetText() << "'s " << name << " at " << Describe(part) << " in "
          << Describe(strip);
    }
  }
  EXPECT_GE(discs, 3);
  EXPECT_GE(portraits, 1);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The three contracts' cards stand whole in the window between the title and the tab bar, apart
// from one another: under one another on an upright phone, and side by side in one row in a
// landscape window, where two columns left the lower corner empty.
TEST_P(MenuScreensLayoutTest, TheContractsStandInOneRowInALandscapeWindow) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  ASSERT_TRUE(PlayUntil([&] { return Playing(); }));
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 4);
  RelaunchGame();
  engine_->SetScreen(GetParam());
  StepSeconds(3);
  PassTheScreensBefore();  // the offer that a relaunch brings
  StepSeconds(1);
  TapTab(MainUiModel::Tab::Contracts);
  StepSeconds(1);
  Shot("contracts");
  const auto* screen = engine::FindComponent<UIContractsHierarchy>();
  ASSERT_TRUE(screen);
  const engine::Rect title = WorldRect(*screen->Object().Find("Ribbon"));
  std::vector<engine::Rect> cards;
  for (const auto* card : engine::FindComponents<UIContractsItemHierarchy>())
    if (card->Object().ActiveInHierarchy()) cards.push_back(WorldRect(card->Object()));
  ASSERT_EQ(cards.size(), 3u);
  constexpr float kRounding = 0.5f;
  std::set<int> rows, columns;
  for (size_t i = 0; i < cards.size(); ++i) {
    const engine::Rect& card = cards[i];
    EXPECT_TRUE(card.x + kRounding >= 0 && card.x + card.width - kRounding <= Screen().width)
        << "card " << i + 1 << " at " << Describe(card);
    EXPECT_LT(card.y + card.height, title.y + kRounding) << "card " << i + 1 << " under the title";
    rows.insert(static_cast<int>(card.y));
    columns.insert(static_cast<int>(card.x));
    for (size_t j = i + 1; j < cards.size(); ++j)
      EXPECT_FALSE(cards[j].Overlaps({card.x + kRounding, card.y + kRounding,
                                      card.width - 2 * kRounding, card.height - 2 * kRounding}))
          << "card " << i + 1 << " over card " << j + 1;
  }
  const bool landscape = LandscapeLayout::IsLandscape();
  EXPECT_EQ(rows.size(), landscape ? 1u : 3u) << "rows";
  EXPECT_EQ(columns.size(), landscape ? 3u : 1u) << "columns";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuScreensLayoutTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
