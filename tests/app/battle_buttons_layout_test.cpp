#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "meta/items/new_item_views.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "ui/battle/aim/ui_bullets_controller.h"
#include "ui/battle/hud/ui_player_health.h"
#include "ui/battle/hud/ui_reloading.h"
#include "ui/framework/screen_views.h"

// The aim button and the reload's panel stand low, under the field, where the thumb rests: in
// every window from an upright phone's to a wide desktop's, every bandit and barrel of every
// campaign level stands an eighth of the window over them, in the view that the wave opens with
// and with the view turned as far as it goes to either side; and they keep off each other, the
// corner buttons, the item's card, the health bar, the ammo and a development build's version.

namespace zavudu::testing {
namespace {

/// The campaign's levels, the patrol's included.
constexpr int32_t kCampaignLevels = 14;
/// Half a bandit's width, in metres.
constexpr float kHalfWidth = 0.4f;
/// A red barrel's height, in metres, and a little over.
constexpr float kBarrelHeight = 1.2f;

using Part = std::pair<std::string, engine::Rect>;

engine::Rect WorldRect(engine::SceneObject& object) {
  return engine::RectTransform::Of(object).WorldRect();
}

std::string Describe(const engine::Rect& box) {
  return Format("[{0}, {1}] to [{2}, {3}]", box.x, box.y, box.x + box.width, box.y + box.height);
}

class BattleButtonsLayoutTest : public GameTest,
                                public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  BattleButtonsLayoutTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  /// The aim button, and the reload's panel while a reload shows it.
  static std::vector<Part> LowParts() {
    std::vector<Part> parts;
    if (const auto aim = engine::FindComponent<UIAimButtonHierarchy>(); aim && aim->Button)
      parts.emplace_back("the aim button", WorldRect(aim->Button->Object()));
    if (const auto reloading = engine::FindComponent<UIReloadingHierarchy>();
        reloading && reloading->Object().ActiveInHierarchy())
      parts.emplace_back("the reload's panel", WorldRect(reloading->Object()));
    return parts;
  }

  /// The parts of the battle's screen that the low ones keep off.
  static std::vector<Part> Neighbours() {
    std::vector<Part> parts;
    if (const auto shooting = engine::FindComponent<UIShootingHierarchy>()) {
      if (shooting->settingsButton)
        parts.emplace_back("the gear", WorldRect(shooting->settingsButton->Object()));
      if (shooting->restartButton)
        parts.emplace_back("the restart", WorldRect(shooting->restartButton->Object()));
    }
    if (const auto health = engine::FindComponent<UIPlayerHealthHierarchy>();
        health && health->slider)
      parts.emplace_back("the health bar", WorldRect(health->slider->Object()));
    // A development build's version, at the window's foot.
    for (engine::Text* text : engine::FindComponents<engine::Text>())
      if (text->Object().Name() == "ClientVersion" && text->Object().ActiveInHierarchy())
        parts.emplace_back("the version", WorldRect(text->Object()));
    if (const auto bullets = engine::FindComponent<UIBulletsHierarchy>())
      parts.emplace_back("the ammo", WorldRect(bullets->Object()));
    if (const auto card = engine::FindComponent<UIItemProgressHierarchy>();
        card && card->Object().ActiveInHierarchy())
      parts.emplace_back("the item's card", WorldRect(card->Object()));
    return parts;
  }

  /// `low`, the low parts remembered from a reload, stand clear of one another and of the other
  /// parts.
  static void CheckClear(const std::string& name, const std::vector<Part>& low) {
    const std::vector<Part> others = Neighbours();
    for (size_t i = 0; i < low.size(); ++i) {
      for (const auto& [part, rect] : others)
        EXPECT_FALSE(low[i].second.Overlaps(rect))
            << name << ": " << low[i].first << " " << Describe(low[i].second) << " covers " << part
            << " " << Describe(rect);
      for (size_t j = i + 1; j < low.size(); ++j)
        EXPECT_FALSE(low[i].second.Overlaps(low[j].second))
            << name << ": " << low[i].first << " covers " << low[j].first;
    }
  }

  /// Every target and barrel in front of the camera stands an eighth of the window over each of
  /// `low`, so that a short drag of the view down brings none under them; the `opening` view shows
  /// some of them, where a view turned to one side may show none.
  void CheckOver(const std::string& name, const std::vector<Part>& low, bool opening) {
    int32_t seen = 0;
    for (const auto& [what, point] : TargetScreenPoints(kHalfWidth, kBarrelHeight)) {
      if (point.z <= 0) continue;
      seen += point.x >= 0 && point.x <= static_cast<float>(GetParam().width);
      for (const auto& [part, box] : low)
        EXPECT_GT(point.y, box.y + box.height + static_cast<float>(GetParam().height) / 8)
            << name << ": " << what << " at (" << point.x << ", " << point.y
            << ") stands close over " << part << " " << Describe(box);
    }
    if (opening) {
      EXPECT_GT(seen, 0) << name << ": the view shows its bandits";
    }
  }

  /// The view as the wave opens, then turned to each side as far as its bounds let it go.
  void CheckEveryTurn(const std::string& name, const std::vector<Part>& low) {
    CheckOver(name + ", as it opens", low, true);
    const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
    const engine::Vec2 start = camera->TargetEuler();
    const engine::Vec4 bounds = camera->ViewBounds();
    for (const auto& [side, yaw] : {std::pair{"left", bounds.x}, {"right", bounds.x + bounds.z}}) {
      camera->SetTargetEuler({start.x, yaw});
      StepSeconds(1.5);
      CheckOver(Format("{0}, turned {1}", name, side), low, false);
    }
    camera->SetTargetEuler(start);
    StepSeconds(1.5);
  }
};

TEST_P(BattleButtonsLayoutTest, EveryTargetOfEveryLevelStandsWellOverTheAimButtonAndTheReload) {
  StartAndPlay();
  const engine::ScreenSize size = GetParam();
  StepSeconds(1);
  // The card shows until the first aim, which the reload takes.
  const std::vector<Part> opening = Neighbours();
  ASSERT_NO_FATAL_FAILURE(StartAReload());
  SaveShot(Format("battle-buttons-reload-{0}x{1}", size.width, size.height));
  const std::vector<Part> low = LowParts();
  ASSERT_EQ(low.size(), 2u) << "the aim button and the reload's panel";
  CheckClear("the reload", low);
  for (const auto& [part, rect] : opening)
    for (const auto& [own, box] : low)
      EXPECT_FALSE(box.Overlaps(rect)) << own << " " << Describe(box) << " covers " << part;
  for (int32_t level = 0; level < kCampaignLevels; ++level) {
    if (level > 0) {
      ASSERT_NO_FATAL_FAILURE(PlayOnFrom(level));
      StepSeconds(1);
    }
    const std::string name = Format("level {0}", level + 1);
    if (level == 3)
      SaveShot(Format("battle-buttons-{0}-{1}x{2}", level + 1, size.width, size.height));
    CheckClear(name, low);
    ASSERT_NO_FATAL_FAILURE(CheckEveryTurn(name, low));
  }
  TakeReports();
}

INSTANTIATE_TEST_SUITE_P(Windows, BattleButtonsLayoutTest,
                         ::testing::Values(engine::ScreenSize{360, 640},
                                           engine::ScreenSize{540, 960},
                                           engine::ScreenSize{540, 1200},
                                           engine::ScreenSize{1000, 600},
                                           engine::ScreenSize{1280, 720}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
