#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "support/app/game_test.h"
#include "ui/battle/aim/interactive_sprite.h"
#include "ui/battle/aim/ui_aim_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"

// The real game's first level through the rifle's scope, whose lock corners come in from further
// out and turn into place as the zoom comes up.

namespace zavudu::testing {
namespace {

/// Where the corners rest at full zoom and where they start, from the scope's middle along each
/// axis, and how far they are turned at the start.
constexpr float kClosed = 56;
constexpr float kOpen = 88;
constexpr float kTurn = 45;

class ScopeSpritesTest : public GameTest {
 protected:
  /// The rifle lock's four corners, whether they show or not.
  std::vector<engine::SceneObject*> Corners() {
    const auto aim = Root().TryFindServiceDebug<UIManager>()->TryGetElement<UIAimController>(
        ZavuduUiUiElement::AimView);
    std::vector<engine::SceneObject*> corners;
    if (!aim) return corners;
    for (const auto& sprite : aim->Sprites())
      if (sprite->image().Object().Name() == "RifleLock")
        corners.push_back(&sprite->image().Object());
    return corners;
  }

  /// Each corner's distance from the middle, over that of a closed corner.
  std::vector<float> Spreads() {
    std::vector<float> spreads;
    for (engine::SceneObject* corner : Corners())
      spreads.push_back(glm::length(engine::Vec2(corner->LocalPosition())) /
                        (kClosed * std::sqrt(2.0f)));
    return spreads;
  }
};

// Half way up the corners stand between their open and closed places, turned part of the way;
// once the scope is up they sit at their closed places, turned as their copies are (a quarter turn
// apart), as a player sees them round a target.
TEST_F(ScopeSpritesTest, TheRifleLockClosesInAndTurnsIntoPlaceAsTheZoomComesUp) {
  StartAndPlay();
  StepSeconds(1);
  const auto button = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(button && button->Button && engine::TouchPointOf(*button->Button));
  engine::Get<engine::Input>().PressTouch(0, *engine::TouchPointOf(*button->Button));
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  ASSERT_TRUE(
      StepUntil([&] { return aiming->Progress() > 0.3f && aiming->Progress() < 0.7f; }, 120));
  ASSERT_EQ(Corners().size(), 4u);
  for (const float spread : Spreads()) {
    EXPECT_GT(spread, 1.05f) << "not closed yet";
    EXPECT_LT(spread, kOpen / kClosed - 0.05f) << "nor still open";
  }
  std::vector<float> halfTurns;
  for (engine::SceneObject* corner : Corners()) halfTurns.push_back(corner->LocalEuler().z);

  ASSERT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, 120)) << "the scope is up";
  Step(2);
  for (const float spread : Spreads()) EXPECT_NEAR(spread, 1, 0.01f) << "closed";
  const std::vector<engine::SceneObject*> corners = Corners();
  for (size_t i = 0; i < corners.size(); ++i) {
    // Each copy is turned a quarter more than the last.
    const float copy = std::remainder(90.0f * static_cast<float>(i), 360.0f);
    EXPECT_NEAR(std::remainder(corners[i]->LocalEuler().z - copy, 360.0f), 0, 0.5f)
        << "corner " << i << " turned into place";
    const float half = std::remainder(halfTurns[i] - copy, 360.0f);
    EXPECT_GT(std::abs(half), 2) << "corner " << i << " still turning half way";
    EXPECT_LT(std::abs(half), kTurn - 2) << "corner " << i;
  }
  engine::Get<engine::Input>().ReleaseTouch(0);
  Step(2);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
