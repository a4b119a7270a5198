#include <string>

#include "engine/assets/asset_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/text/format.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/chapters/ui_chapters_map_scroll.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"

// The chapters map of the real game lays each stage on the band of its own land.

namespace zavudu::testing {
namespace {

class ChaptersMapBandTest : public GameTest,
                            public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  ChaptersMapBandTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }
};

// Every chapter of the campaign, chosen on the map, shows the band of its biome under the whole
// strip, and coming back to an earlier one brings its band back, in a small phone's window, a
// larger one and a wide one.
TEST_P(ChaptersMapBandTest, EachChapterShowsTheBandOfItsLand) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  const auto hierarchy = [] { return engine::FindComponent<UIChaptersMapHierarchy>(); };
  ASSERT_TRUE(
      StepUntil([&] { return hierarchy() && hierarchy()->Object().ActiveInHierarchy(); }, 1200));
  StepSeconds(2);
  const auto map = Root().TryFindServiceDebug<UIManager>()->TryGetElement<UIChaptersMapController>(
      MarloZavuduUiUiElement::ChapterStart);
  ASSERT_TRUE(map);
  ASSERT_FALSE(hierarchy()->mapImages.empty());
  struct Stage {
    int32_t number;
    const char* title;
    const char* band;
  };
  for (const Stage& stage : {Stage{2, "Sunset Canyon", "canyon"},
                             {3, "Frost Summit", "summit"},
                             {4, "Canyon Patrol", "canyon"},
                             {1, "Green Meadow", "meadow"}}) {
    SCOPED_TRACE(stage.number);
    map->MapScroll()->ForceSelectAndScrollTo(stage.number);
    StepSeconds(1);
    ASSERT_EQ(map->MapScroll()->SelectedData->chapterNumber, stage.number);
    EXPECT_EQ(hierarchy()->stageTitle->GetText(), stage.title);
    const auto band =
        engine::Resources().Find<engine::Sprite>(std::string("ui/battle/art/map_") + stage.band);
    ASSERT_TRUE(band) << stage.band;
    for (const Ref<engine::UiImage>& image : hierarchy()->mapImages)
      EXPECT_EQ(image->GetSprite(), band);
    SaveShot(Format("map-band-{0}-{1}x{2}", stage.number, GetParam().width, GetParam().height));
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ChaptersMapBandTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
