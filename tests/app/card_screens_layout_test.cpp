#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/widgets/landscape_layout.h"

namespace zavudu::testing {
namespace {

engine::Rect WorldRect(engine::SceneObject& object) {
  return engine::RectTransform::Of(object).WorldRect();
}

std::string Describe(const engine::Rect& box) {
  return Format("[{0}, {1}] to [{2}, {3}]", box.x, box.y, box.x + box.width, box.y + box.height);
}

/// Whether `inner` lies within `outer`, edges included.
bool Within(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float kRounding = 0.5f;
  return inner.x + kRounding >= outer.x && inner.y + kRounding >= outer.y &&
         inner.x + inner.width - kRounding <= outer.x + outer.width &&
         inner.y + inner.height - kRounding <= outer.y + outer.height;
}

/// A named part of a screen's card; a text that is not `full` may shrink to fit its box.
struct Part {
  std::string name;
  engine::SceneObject* object;
  bool full = true;
};

/// A screen laid out as a card over the window, in a small phone's window, a larger one, a wide
/// one and a squarer desktop one.
class CardScreensLayoutTest : public GameTest,
                              public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  CardScreensLayoutTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  engine::Rect Screen() const {
    return {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
  }

  void Shot(const std::string& name) {
    SaveShot(Format("{0}-{1}x{2}", name, GetParam().width, GetParam().height));
  }

  /// The card stands whole in the window, and each part whole in the card, clear of the others,
  /// its text at full size.
  void ExpectLaidOut(engine::SceneObject& card, const std::vector<Part>& parts) {
    const engine::Rect box = WorldRect(card);
    EXPECT_TRUE(Within(box, Screen())) << "the card at " << Describe(box);
    for (size_t i = 0; i < parts.size(); ++i) {
      const engine::Rect part = WorldRect(*parts[i].object);
      EXPECT_TRUE(Within(part, box)) << parts[i].name << " at " << Describe(part);
      for (size_t j = i + 1; j < parts.size(); ++j) {
        EXPECT_FALSE(part.Overlaps(WorldRect(*parts[j].object)))
            << parts[i].name << " over " << parts[j].name;
      }
      const auto* text = parts[i].object->GetComponent<engine::Text>();
      if (text && parts[i].full) {
        EXPECT_LE(text->PreferredHeight(),
                  engine::RectTransform::Of(*parts[i].object).LocalRect().height + 0.5f)
            << parts[i].name << " shrinks to fit: " << text->GetText();
      }
    }
  }

  /// In a landscape window the card takes most of the width, where a phone's card left wide empty
  /// sides.
  void ExpectWideInALandscapeWindow(engine::SceneObject& card, float share) {
    if (!LandscapeLayout::IsLandscape()) return;
    EXPECT_GT(WorldRect(card).width, Screen().width * share) << Describe(WorldRect(card));
  }
};

// The consent's two texts, its box and its button stand apart in the card at full size; a
// landscape window widens the card, so that the texts run in long lines.
TEST_P(CardScreensLayoutTest, TheConsentsPartsStandApartInItsCard) {
  StartGame();
  ASSERT_TRUE(StepUntil([] { return engine::FindComponent<UIGDPRHierarchy>() != nullptr; }, 900));
  StepSeconds(0.5);
  Shot("consent");
  auto* consent = engine::FindComponent<UIGDPRHierarchy>();
  engine::SceneObject& card = *consent->Object().Find("Window/Frame");
  ExpectLaidOut(card, {{"the first text", &consent->text1->Object()},
                       {"the second text", &consent->text2->Object()},
                       {"the box", &consent->toggle->Object()},
                       // A phone's card shrinks it a little to keep it on one line.
                       {"the box's label", &consent->toggleLabel->Object(),
                        LandscapeLayout::IsLandscape()},
                       {"the button", &consent->acceptButton->Object()}});
  ExpectWideInALandscapeWindow(card, 0.55f);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, CardScreensLayoutTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());
INSTANTIATE_TEST_SUITE_P(SquareWindow, CardScreensLayoutTest,
                         ::testing::Values(engine::ScreenSize{1024, 768}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
