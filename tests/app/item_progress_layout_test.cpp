#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "drive/small_texts.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/mobs_utils.h"
#include "gameplay/scene/interactive_object.h"
#include "gameplay/scene/level_scene_controller.h"
#include "meta/items/new_item_views.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "tables/battle/mob_tables.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_texts.h"

// The card of the item that the campaign is unlocking, shown as a wave opens: in every campaign
// level and in a contract, in a small phone's window, a larger one and the desktop's wide one, it
// stands well under every bandit and barrel of the view, while they walk to their places too, so
// that no turn of the view to either side, nor a short drag down, brings one under it; and clear of
// the aim button and the corner buttons. Its title says "up next"
// while waves are still to be won towards the item, and that it is for sale once they all are.

namespace zavudu::testing {
namespace {

/// The campaign's levels, the patrol's included.
constexpr int32_t kCampaignLevels = 14;
/// Half a bandit's width, in metres.
constexpr float kHalfWidth = 0.4f;
/// A red barrel's height, in metres, and a little over.
constexpr float kBarrelHeight = 1.2f;

std::string Describe(const engine::Rect& box) {
  return Format("[{0}, {1}] to [{2}, {3}]", box.x, box.y, box.x + box.width, box.y + box.height);
}

class ItemProgressLayoutTest : public GameTest,
                               public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  ItemProgressLayoutTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  /// The card while it shows; null otherwise.
  static UIItemProgressHierarchy* Card() {
    UIItemProgressHierarchy* card = engine::FindComponent<UIItemProgressHierarchy>();
    return card && card->Object().ActiveInHierarchy() ? card : nullptr;
  }

  /// The buttons that stand near the card's corner of the screen.
  static std::vector<std::pair<std::string, engine::Rect>> Neighbours() {
    std::vector<std::pair<std::string, engine::Rect>> parts;
    const auto rect = [](engine::SceneObject& object) {
      return engine::RectTransform::Of(object).WorldRect();
    };
    if (const auto aim = engine::FindComponent<UIAimButtonHierarchy>())
      if (aim->Button) parts.emplace_back("the aim button", rect(aim->Button->Object()));
    if (const auto shooting = engine::FindComponent<UIShootingHierarchy>()) {
      if (shooting->settingsButton)
        parts.emplace_back("the gear", rect(shooting->settingsButton->Object()));
      if (shooting->restartButton)
        parts.emplace_back("the restart", rect(shooting->restartButton->Object()));
    }
    return parts;
  }

  /// The shown card stands under every target of the view and clear of the buttons, with letters
  /// that a small phone reads and a title that fits its count. False when it does not show.
  bool CheckCard(const std::string& name) {
    UIItemProgressHierarchy* card = Card();
    if (!card) return false;
    const engine::Rect box = engine::RectTransform::Of(card->Object()).WorldRect();
    // A drag of the view by an eighth of the window's height brings no target down to the card.
    const float top = box.y + box.height + static_cast<float>(GetParam().height) / 8;
    for (const auto& [part, rect] : Neighbours())
      EXPECT_FALSE(box.Overlaps(rect))
          << name << ": the card " << Describe(box) << " covers " << part << " " << Describe(rect);
    int32_t seen = 0;
    for (const auto& [what, point] : TargetScreenPoints(kHalfWidth, kBarrelHeight)) {
      if (point.z <= 0) continue;
      seen += point.x >= 0 && point.x <= static_cast<float>(GetParam().width);
      EXPECT_GT(point.y, top) << name << ": " << what << " at (" << point.x << ", " << point.y
                              << ") stands close over the card " << Describe(box);
    }
    EXPECT_GT(seen, 0) << name << ": the view shows its bandits";
    const float scale = std::min(GetParam().width / 360.0f, GetParam().height / 640.0f);
    for (const std::string& line : drive::SmallTexts(scale))
      EXPECT_EQ(line.find("ItemProgress"), std::string::npos) << name << ": " << line;
    // A count of waves won while they are still to be won; once they all are, where it is sold.
    const std::string label = card->progressLabel->GetText();
    const bool reached = label == UiText("UI_ItemProgress_InArmory");
    const std::vector<std::string> steps = Split(Split(label, ' ').front(), '/');
    if (!reached) {
      EXPECT_TRUE(steps.size() == 2 && steps[0] != steps[1]) << name << ": " << label;
    }
    const std::string title = UiText(reached ? "UI_ItemProgress_Ready" : "UI_ItemProgress_Title");
    EXPECT_EQ(card->title->GetText().substr(0, title.find('%')), title.substr(0, title.find('%')))
        << name << ": " << label;
    reached_ += reached;
    return true;
  }

  int32_t reached_ = 0;
};

TEST_P(ItemProgressLayoutTest, TheCardStandsUnderEveryTargetOfEveryLevelAndAContract) {
  StartAndPlay();
  const engine::ScreenSize size = GetParam();
  int32_t shown = 0;
  for (int32_t level = 0; level < kCampaignLevels; ++level) {
    if (level > 0) {
      ASSERT_NO_FATAL_FAILURE(PlayOnFrom(level));
    }
    StepSeconds(1);
    // The card stays until the first aim, while the wave's bandits walk to their places.
    for (int32_t second = 0;
         second < 8 && CheckCard(Format("level {0}, {1} s in", level + 1, second)); ++second)
      StepSeconds(1);
    if (level == 2)
      SaveShot(Format("item-progress-{0}-{1}x{2}", level + 1, size.width, size.height));
    shown += CheckCard(Format("level {0}", level + 1));
  }
  EXPECT_GE(shown, 3) << "the card showed as waves opened";
  EXPECT_GE(reached_, 1) << "a level opened with the item for sale";
  ASSERT_TRUE(TakeTheFirstContract());
  StepSeconds(1);
  SaveShot(Format("item-progress-contract-{0}x{1}", size.width, size.height));
  CheckCard("the contract");
  TakeReports();
}

INSTANTIATE_TEST_SUITE_P(Windows, ItemProgressLayoutTest,
                         ::testing::Values(engine::ScreenSize{360, 640},
                                           engine::ScreenSize{540, 960},
                                           engine::ScreenSize{1000, 600}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
