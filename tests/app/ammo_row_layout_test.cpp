#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/stats/stat_model.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "tables/economy/item_tables.h"
#include "tables/ids/stat_ids.h"
#include "ui/battle/aim/ui_bullets_controller.h"

// The ammo display stands at the bottom left and the aim button beside it, in the middle of an
// upright window: with a full magazine of every gun that a level puts in the hero's hands, no
// round, counter or sign of the display comes within a few pixels of the button.

namespace zavudu::testing {
namespace {

/// The least gap between the ammo display and the aim button, in pixels.
constexpr float kGap = 4;

/// A level of one kind of weapon, as the won levels before it open it, and the guns of that kind
/// that a player may hold there: the level's own first, then those the armory sells or a trial
/// lends.
struct Kind {
  const char* name;
  int32_t levelsWon;
  std::vector<int32_t> weapons;
};

class AmmoRowLayoutTest : public GameTest,
                          public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  AmmoRowLayoutTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  PlayerMobController& Player() { return *Root().TryFindServiceDebug<PlayerMobHolder>()->Mob; }

  /// Puts the item in the hero's hands, and waits for it to show.
  void Equip(int32_t itemId) {
    ASSERT_NO_FATAL_FAILURE(EquipTheHero(itemId));
    StepSeconds(1);
  }

  /// Where a shown picture or text of the ammo display draws: a left-aligned text only as far as
  /// its letters go.
  static engine::Rect Drawn(engine::Graphic& graphic) {
    engine::RectTransform& transform = engine::RectTransform::Of(graphic.Object());
    engine::Rect rect = transform.WorldRect();
    if (const auto* text = dynamic_cast<const engine::Text*>(&graphic);
        text && transform.Width() > 0)
      rect.width = std::min(rect.width, text->PreferredWidth() * rect.width / transform.Width());
    return rect;
  }

  /// Raises the scope, which shows the ammo display, and checks that every shown part of it keeps
  /// `kGap` pixels from the button at rest, on one side of it or the other; keeps a picture under
  /// `shot`, if any, before the finger lets go.
  void CheckClear(const std::string& what, const std::string& shot) {
    const engine::Control* button = AimButton();
    ASSERT_TRUE(button) << what;
    const engine::Rect aim = engine::RectTransform::Of(button->Object()).WorldRect();
    engine::Input& input = engine::Get<engine::Input>();
    input.PressTouch(0, *engine::TouchPointOf(*button));
    const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
    EXPECT_TRUE(StepUntil([&] { return aiming->IsAiming() && aiming->Progress() >= 1; }, 120))
        << what << ": the scope is up";
    Step(2);
    if (!shot.empty()) SaveShot(shot);
    const auto bullets = engine::FindComponent<UIBulletsHierarchy>();
    EXPECT_TRUE(bullets) << what << ": the ammo is shown";
    if (bullets) CheckApart(what, bullets->Object(), aim);
    aiming->SetUserAiming(false);
    input.ReleaseTouch(0);
    StepSeconds(1);
  }

  static void CheckApart(const std::string& what, engine::SceneObject& display, engine::Rect aim) {
    int shown = 0;
    float right = 0;
    for (engine::Graphic* graphic : display.GetComponentsInChildren<engine::Graphic>()) {
      if (!graphic->IsActiveAndEnabled() || !graphic->Object().ActiveInHierarchy()) continue;
      const engine::Rect rect = Drawn(*graphic);
      if (rect.width <= 0 || rect.height <= 0) continue;
      ++shown;
      right = std::max(right, rect.x + rect.width);
      // World rects count y up. The thumb on the button hides what lies under it, so only its sides
      // and its top are clear.
      const bool clear = rect.x + rect.width + kGap <= aim.x ||
                         rect.x >= aim.x + aim.width + kGap || rect.y >= aim.y + aim.height + kGap;
      EXPECT_TRUE(clear) << what << ": " << graphic->Object().Name() << " at x " << rect.x << " to "
                         << rect.x + rect.width << ", y " << rect.y << " to "
                         << rect.y + rect.height << "; the button x " << aim.x << " to "
                         << aim.x + aim.width << ", y " << aim.y << " to " << aim.y + aim.height;
    }
    EXPECT_GT(shown, 0) << what << " shows its ammo";
    std::cout << what << ": the display ends at x " << right << ", the button starts at x " << aim.x
              << "\n";
  }
};

TEST_P(AmmoRowLayoutTest, NoRoundOfAFullMagazineComesNearTheAimButton) {
  const Kind kinds[] = {{"rifle", 0, {0, 2001, 2006}},
                        {"pistols", 5, {0, 2002, 2007}},
                        {"bow", 6, {0, 2005}},
                        {"machine gun", 7, {0, 2004, 2009}},
                        {"auto pistols", 8, {0, 2002, 2007}}};
  StartAndPlay();
  const engine::ScreenSize size = GetParam();
  for (const Kind& kind : kinds) {
    if (kind.levelsWon > 0) {
      ASSERT_NO_FATAL_FAILURE(PlayOnFrom(kind.levelsWon));
    }
    ASSERT_TRUE(StepUntil([] { return AimButton() != nullptr; }, 600)) << kind.name;
    for (const int32_t weapon : kind.weapons) {
      if (weapon) {
        ASSERT_NO_FATAL_FAILURE(Equip(weapon));
      }
      const auto ammo = Player().GetStat(GameStats::Ammo);
      ASSERT_TRUE(ammo);
      const std::string what =
          Format("{0}, weapon {1}, {2} rounds", kind.name, weapon, ammo->InitialValueInt());
      const std::string shot =
          weapon == 0 || weapon == 2007
              ? Format("ammo-row-{0}-{1}-{2}x{3}", kind.name, weapon, size.width, size.height)
              : "";
      ASSERT_NO_FATAL_FAILURE(CheckClear(what, shot));
    }
  }
  TakeReports();
}

INSTANTIATE_TEST_SUITE_P(Windows, AmmoRowLayoutTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
