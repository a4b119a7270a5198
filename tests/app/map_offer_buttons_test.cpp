#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "model/commands/shared_commands_manager.h"
#include "model/shop/offer_commands.h"
#include "shop/offer_window/offer_views.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "ui/battle/chapters/ui_chapters_map.h"

namespace zavudu::testing {
namespace {

/// The starter offer and the town's, with their packs: a player who clears the third stage within
/// a day of the second has both.
constexpr int32_t kStarterOffer = 1;
constexpr int32_t kStarterPack = 1;
constexpr int32_t kTownOffer = 2;
constexpr int32_t kTownPack = 2;
/// What a finger and an eye need between a button and the screen's edge.
constexpr float kEdgePixels = 8;

/// The chapters map with the starter offer's button, in a window of each size.
class MapOfferButtonsTest : public GameTest,
                            public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  /// The window keeps its size across a relaunch.
  MapOfferButtonsTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  /// With ZAVUDU_SHOTS naming a folder, draws the screen there as NAME-WxH.png.
  void Shot(std::string_view name) {
    const char* folder = std::getenv("ZAVUDU_SHOTS");
    if (!folder) return;
    engine::OffscreenDisplay display(GetParam());
    engine::WriteFileAtomically(
        Format("{0}/{1}-{2}x{3}.png", folder, name, GetParam().width, GetParam().height),
        display.Capture().ToPng());
  }
};

engine::Rect WorldRect(engine::SceneObject& object) {
  return engine::RectTransform::Of(object).WorldRect();
}

/// Where a label's letters are drawn: its box, as wide as its text is where that runs past it.
engine::Rect InkOf(const engine::Text& text) {
  engine::Rect box = WorldRect(text.Object());
  const float scale = box.width / engine::RectTransform::Of(text.Object()).LocalRect().width;
  const float width = std::max(box.width, text.PreferredWidth() * scale);
  box.x += (box.width - width) / 2;
  box.width = width;
  return box;
}

std::string Describe(const engine::Rect& box) {
  return Format("[{0}, {1}] to [{2}, {3}]", box.x, box.y, box.x + box.width, box.y + box.height);
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer, float margin = 0) {
  return inner.x >= outer.x + margin && inner.y >= outer.y + margin &&
         inner.x + inner.width <= outer.x + outer.width - margin &&
         inner.y + inner.height <= outer.y + outer.height - margin;
}

// Each shown offer button, its title and its countdown stand whole inside the window, clear of its
// edge, and either inside the stage's card, beside its picture, or clear of the card: never across
// its frame.
TEST_P(MapOfferButtonsTest, AnOfferButtonAndItsTitleStandClearOfTheEdgeAndOfTheCardsFrame) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  const auto offers = Permanent()->GetSharedObject<ZavuduOffersManager>();
  const auto map = [] { return engine::FindComponent<UIChaptersMapHierarchy>(); };
  ASSERT_TRUE(StepUntil([&] { return map() && map()->Object().ActiveInHierarchy(); }, 1200));
  // The offers as their stages' first waves start them, without their windows.
  const auto commands = Permanent()->GetSharedObject<ISharedCommandsManager>();
  commands->Add(ActivateOfferCommand{.id = kStarterOffer, .shopItemId = kStarterPack});
  commands->Add(ActivateOfferCommand{.id = kTownOffer, .shopItemId = kTownPack});
  ASSERT_TRUE(StepUntil(
      [&] {
        if (offers->SelectedOffer()) offers->OnOfferClose();
        return std::ranges::count_if(engine::FindComponents<UIOfferButtonHierarchy>(),
                                     [](UIOfferButtonHierarchy* each) {
                                       return each->Object().ActiveInHierarchy() &&
                                              !each->title->GetText().empty();
                                     }) == 2;
      },
      600))
      << "both offers' buttons on the map";
  StepSeconds(1);
  Shot("map-offer-button");
  ASSERT_TRUE(map()->Object().ActiveInHierarchy());
  const engine::Rect screen{0, 0, static_cast<float>(GetParam().width),
                            static_cast<float>(GetParam().height)};
  const engine::Rect card = map()->infoRect->WorldRect();
  const engine::Rect art = WorldRect(map()->chapterArt->Object());
  int checked = 0;
  for (auto* button : engine::FindComponents<UIOfferButtonHierarchy>()) {
    if (!button->Object().ActiveInHierarchy()) continue;
    std::vector<engine::Rect> parts{WorldRect(button->button->Object()), InkOf(*button->title)};
    if (engine::SceneObject* countdown = button->timer->Object().Parent();
        countdown->ActiveInHierarchy())
      parts.push_back(WorldRect(*countdown));
    for (const engine::Rect& part : parts) {
      ++checked;
      const std::string where = button->title->GetText() + " at " + Describe(part);
      EXPECT_TRUE(Inside(part, screen, kEdgePixels))
          << where << " is within " << kEdgePixels << " px of the edge";
      EXPECT_TRUE(Inside(part, card) || !part.Overlaps(card))
          << where << " lies across the stage card's frame, " << Describe(card);
      EXPECT_FALSE(part.Overlaps(art)) << where << " lies on the picture, " << Describe(art);
    }
  }
  EXPECT_GE(checked, 4) << "two buttons and their titles";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, MapOfferButtonsTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
