#include <cstdlib>
#include <set>
#include <string>

#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/loop/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/rewards/level_rewards_manager.h"
#include "gameplay/scene/level_scene_controller.h"
#include "meta/contracts/ui_contracts_views.h"
#include "meta/menu/main_ui_model.h"
#include "shop/header/ui_header_resources_controller.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "tables/ids/economy_ids.h"
#include "tables/levels/contract_tables.h"
#include "ui/battle/money/resource_widget.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/views.h"
#include "ui/framework/widgets/landscape_layout.h"

namespace zavudu::testing {
namespace {

/// The real game from an empty data folder, in each of the three windows: the results of a
/// contract's waves, the last of which pays the contract's own reward.
class ContractResultTest : public GameTest,
                           public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  ContractResultTest() { engine::Engine::Current().SetScreen(GetParam()); }

  /// With ZAVUDU_SHOTS naming a folder, draws the screen there as NAME-WxH.png.
  void Shot(const std::string& name) {
    const char* folder = std::getenv("ZAVUDU_SHOTS");
    if (!folder) return;
    engine::OffscreenDisplay display(GetParam());
    engine::WriteFileAtomically(std::string(folder) + "/" + name + "-" +
                                    std::to_string(GetParam().width) + "x" +
                                    std::to_string(GetParam().height) + ".png",
                                display.Capture().ToPng());
  }

  static engine::Rect Box(const engine::Component& component) {
    return engine::RectTransform::Of(component.Object()).WorldRect();
  }

  static bool Shown(const engine::Component* component) {
    return component && component->Object().ActiveInHierarchy();
  }

  /// The amount that a reward line shows before its icon's tag, as "+100".
  static std::string LineOf(const MoneyValue& money) {
    return "+" + std::to_string(money.Value) + "<";
  }

  /// The coins in `batch`; 0 without.
  static int32_t CoinsOf(const MoneyBatch& batch) {
    const MoneyValue* coins = batch.Values.Find(ZavuduRewardsContentMoney::Bucks);
    return coins ? coins->Value : 0;
  }

  Ref<ResourceWidgetController> CoinsWidget() {
    const auto ui = Root().TryFindServiceDebug<UIManager>();
    const auto header = ui ? ui->TryGetElement<UIHeaderResourcesController>() : nullptr;
    return header ? header->TryGetWidget(ZavuduRewardsContentMoney::Bucks) : nullptr;
  }
};

// The waves before the last show their rewards alone. The last shows the contract's reward on its
// own line, under its own title and clear of the wave's line and of the claim, while the wave's
// line shows only what the wave collected; the bar holds both back until the claim flies them.
TEST_P(ContractResultTest, TheLastWaveShowsTheContractsRewardOnItsOwnLine) {
  StartAndPlay();
  ContractData* contract = TakeTheFirstContract();
  ASSERT_TRUE(contract);
  const auto scene = [this] { return Root().TryFindServiceDebug<LevelSceneController>(); };
  for (int level = 1; level < contract->LevelsCount(); ++level) {
    engine::Control* claim = KillUntilTheClaim();
    ASSERT_TRUE(claim);
    const auto result = engine::FindComponent<UIWaveCompleteHierarchy>();
    ASSERT_TRUE(result);
    EXPECT_FALSE(Shown(result->contractRewardTitle.Get())) << "wave " << level;
    EXPECT_FALSE(Shown(result->contractReward.front().Get())) << "wave " << level;
    engine::testing::Tap(*claim);
    ASSERT_TRUE(
        PlayUntil([&] { return Playing() && scene() && scene()->levelArgs.levelIndex == level; }));
  }
  ASSERT_TRUE(scene()->levelArgs.isLastLevel());
  const MoneyBatch reward(contract->contractType->Reward.Entry());
  ASSERT_FALSE(reward.Values.empty());
  const int32_t before = Coins();
  engine::Control* claim = KillUntilTheClaim();
  ASSERT_TRUE(claim);
  StepSeconds(1);
  Shot("contract-result-last");

  const auto result = engine::FindComponent<UIWaveCompleteHierarchy>();
  ASSERT_TRUE(result && Shown(result->contractRewardTitle.Get()));
  EXPECT_EQ(result->contractRewardTitle->GetText(), "Contract reward");
  const MoneyBatch collected =
      Root().TryFindServiceDebug<LevelRewardsManager>()->GetCollectedReward();
  const engine::Text& waveLine = *result->levelReward.front();
  const engine::Text& contractLine = *result->contractReward.front();
  ASSERT_TRUE(Shown(&contractLine));
  EXPECT_TRUE(contractLine.GetText().starts_with(LineOf(reward.Values.begin()->second)))
      << contractLine.GetText();
  ASSERT_TRUE(Shown(&waveLine));
  EXPECT_TRUE(waveLine.GetText().starts_with(LineOf(collected.Values.begin()->second)))
      << waveLine.GetText();

  const engine::Rect screen{0, 0, static_cast<float>(GetParam().width),
                            static_cast<float>(GetParam().height)};
  const engine::Text* title = result->contractRewardTitle.Get();
  for (const engine::Text* part : {&waveLine, title, &contractLine}) {
    const engine::Rect box = Box(*part);
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.Max().x <= screen.width &&
                box.Max().y <= screen.height)
        << part->Object().Path() << " on the screen";
    EXPECT_FALSE(box.Overlaps(Box(*claim))) << part->Object().Path() << " clear of the claim";
  }
  EXPECT_FALSE(Box(waveLine).Overlaps(Box(*result->contractRewardTitle)));
  EXPECT_FALSE(Box(*result->contractRewardTitle).Overlaps(Box(contractLine)));

  const int32_t after = Coins();
  EXPECT_EQ(after - before, CoinsOf(collected) + CoinsOf(reward))
      << "the wave and the contract pay";
  const Ref<ResourceWidgetController> coins = CoinsWidget();
  ASSERT_TRUE(coins);
  EXPECT_EQ(coins->CurrentValue(), before) << "the bar holds both back";
  engine::testing::Tap(*claim);
  StepSeconds(1.5);
  EXPECT_EQ(coins->CurrentValue(), after) << "and counts up to both as they fly";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The three contracts' cards stand whole and apart inside the window, under the screen's title: one
// under another on an upright phone, side by side in one row in a landscape window, where they
// stood in a phone's narrow column with wide empty bands at its sides, and then in two columns with
// the lower corner empty.
TEST_P(ContractResultTest, TheContractsCardsStandWholeAndApartInsideTheWindow) {
  ASSERT_NO_FATAL_FAILURE(WinTheFirstStage());
  TapTab(MainUiModel::Tab::Contracts);
  StepSeconds(2);
  Shot("contracts");
  std::vector<engine::Rect> cards;
  for (const UIContractsItemHierarchy* card : engine::FindComponents<UIContractsItemHierarchy>())
    if (Shown(card)) cards.push_back(Box(*card));
  ASSERT_EQ(cards.size(), 3u);
  const auto* screen = engine::FindComponent<UIContractsHierarchy>();
  ASSERT_TRUE(screen);
  const engine::Rect title =
      engine::RectTransform::Of(*screen->Object().Find("Ribbon")).WorldRect();
  std::set<int> rows;
  for (size_t i = 0; i < cards.size(); ++i) {
    const engine::Rect& card = cards[i];
    EXPECT_TRUE(card.x >= 0 && card.y >= 0 && card.Max().x <= GetParam().width &&
                card.Max().y <= GetParam().height)
        << "card " << i << " on the screen";
    EXPECT_LE(card.Max().y, title.y + 0.5f) << "card " << i << " under the title";
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(card.Overlaps(cards[j])) << i << " and " << j;
    rows.insert(static_cast<int>(card.y));
  }
  EXPECT_EQ(rows.size(), LandscapeLayout::IsLandscape() ? 1u : 3u);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ContractResultTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());
// A squarer desktop window keeps the phone's layout, which the wide one would overflow.
INSTANTIATE_TEST_SUITE_P(SquareWindow, ContractResultTest,
                         ::testing::Values(engine::ScreenSize{1024, 768}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
