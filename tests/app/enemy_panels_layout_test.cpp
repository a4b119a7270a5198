#include <algorithm>
#include <string>
#include <vector>

#include "drive/small_texts.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/mobs_utils.h"
#include "gameplay/scene/interactive_object.h"
#include "gameplay/scene/level_scene_controller.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "tables/battle/mob_tables.h"
#include "ui/battle/hud/ui_enemy_list.h"
#include "ui/battle/hud/ui_player_health.h"
#include "ui/battle/hud/ui_player_shields.h"
#include "ui/battle/waves/ui_level_start_widgets.h"
#include "ui/battle/waves/ui_levels_progress.h"
#include "ui/framework/screen_views.h"

// The panels that count a wave's bandits and show its boss, over the view that each wave opens
// with, in a small phone's window, a larger one and the desktop's wide one; and the wave's opening
// hint above them, with the gun of each level. Once the opening panels leave to the battle, the
// panels stand high under the health bar, over every bandit and barrel of the view, so that a view
// turned to either side brings none under them, in those windows and in squarer landscape ones.

namespace zavudu::testing {
namespace {

/// The campaign's levels, the patrol's included.
constexpr int32_t kCampaignLevels = 14;
/// Half a bandit's width, in metres: his shoulders, or the shield that he carries.
constexpr float kHalfWidth = 0.4f;
/// A red barrel's height, in metres, and a little over.
constexpr float kBarrelHeight = 1.2f;

engine::Rect WorldRect(engine::SceneObject& object) {
  return engine::RectTransform::Of(object).WorldRect();
}

std::string Describe(const engine::Rect& box) {
  return Format("[{0}, {1}] to [{2}, {3}]", box.x, box.y, box.x + box.width, box.y + box.height);
}

bool Inside(engine::Vec3 point, const engine::Rect& box) {
  return point.z > 0 && point.x >= box.x && point.x <= box.x + box.width && point.y >= box.y &&
         point.y <= box.y + box.height;
}

class EnemyPanelsLayoutTest : public GameTest,
                              public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  EnemyPanelsLayoutTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  /// The panels shown down the left edge.
  static std::vector<UIEnemyPanelHierarchy*> Panels() {
    std::vector<UIEnemyPanelHierarchy*> panels;
    for (UIEnemyPanelHierarchy* panel : engine::FindComponents<UIEnemyPanelHierarchy>())
      if (panel->Object().ActiveInHierarchy()) panels.push_back(panel);
    return panels;
  }

  /// The plate of the wave's opening hint while it shows; null otherwise.
  static engine::SceneObject* HintPlate() {
    const auto start = engine::FindComponent<UILevelStartWidgetsHierarchy>();
    engine::SceneObject* plate = start ? start->Object().Find("TapAimPlate") : nullptr;
    return plate && plate->ActiveInHierarchy() ? plate : nullptr;
  }

  /// The other parts of the battle's screen that stand near the panels.
  static std::vector<std::pair<std::string, engine::Rect>> Neighbours() {
    std::vector<std::pair<std::string, engine::Rect>> parts;
    if (engine::SceneObject* plate = HintPlate()) parts.emplace_back("the hint", WorldRect(*plate));
    if (const auto bar = engine::FindComponent<UILevelsProgressHierarchy>())
      parts.emplace_back("the stage bar", WorldRect(bar->Object()));
    if (const auto health = engine::FindComponent<UIPlayerHealthHierarchy>())
      if (health->slider) parts.emplace_back("the health bar", WorldRect(health->slider->Object()));
    if (const auto health = engine::FindComponent<UIPlayerHealthHierarchy>()) {
      if (health->icon) parts.emplace_back("the portrait", WorldRect(health->icon->Object()));
      // Where the shield badge and its glow stand when the hero has shields.
      if (health->shields) {
        engine::SceneObject& badge = health->shields->Object();
        parts.emplace_back("the shield badge", WorldRect(badge));
        if (engine::SceneObject* wings = badge.Find("Wings"))
          parts.emplace_back("the shield glow", WorldRect(*wings));
      }
    }
    if (const auto aim = engine::FindComponent<UIAimButtonHierarchy>())
      if (aim->Button) parts.emplace_back("the aim button", WorldRect(aim->Button->Object()));
    if (const auto shooting = engine::FindComponent<UIShootingHierarchy>()) {
      if (shooting->settingsButton)
        parts.emplace_back("the gear", WorldRect(shooting->settingsButton->Object()));
      if (shooting->restartButton)
        parts.emplace_back("the restart", WorldRect(shooting->restartButton->Object()));
    }
    return parts;
  }

  /// Every target of the wave, his feet and his head from side to side, stands clear of the panels,
  /// which stand clear of the screen's other parts, with a count that a small phone reads.
  void CheckPanels(const std::string& name) {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    ASSERT_TRUE(scene && scene->MainCamera);
    const std::vector<UIEnemyPanelHierarchy*> panels = Panels();
    ASSERT_FALSE(panels.empty()) << name;
    const float scale = std::min(GetParam().width / 360.0f, GetParam().height / 640.0f);
    for (const std::string& line : drive::SmallTexts(scale)) {
      EXPECT_EQ(line.find("EnemyList"), std::string::npos) << name << ": " << line;
      EXPECT_EQ(line.find("LevelStart/TapAim"), std::string::npos) << name << ": " << line;
    }
    const auto neighbours = Neighbours();
    for (UIEnemyPanelHierarchy* panel : panels) {
      const engine::Rect box = WorldRect(panel->Object());
      for (const auto& [part, rect] : neighbours)
        EXPECT_FALSE(box.Overlaps(rect))
            << name << ": a panel " << Describe(box) << " covers " << part << " " << Describe(rect);
      for (const auto& mob : Root().TryFindServiceDebug<MobsManager>()->EnemyMobs()) {
        if (!mob || mob->IsDead() || !mob->IsMobLoaded || !mob->Entry || !mob->Instance()) continue;
        if (!mob->Instance()->ActiveInHierarchy() || !MobsUtils::IsLevelTarget(*mob->Entry))
          continue;
        const engine::SceneObject* head = mob->HeadShotTarget ? mob->HeadShotTarget.Get()
                                          : mob->Head         ? mob->Head.Get()
                                                              : mob->Instance();
        const engine::Vec3 feet = mob->Instance()->Position();
        const engine::Vec3 side = scene->MainCamera->Object().Right() * kHalfWidth;
        for (const engine::Vec3& world :
             {feet - side, feet + side, head->Position() - side, head->Position() + side}) {
          const engine::Vec3 seen = scene->MainCamera->WorldToScreenPoint(world);
          EXPECT_FALSE(Inside(seen, box)) << name << ": mob " << mob->Entry->Id << " at (" << seen.x
                                          << ", " << seen.y << ") under a panel " << Describe(box);
        }
      }
    }
  }

  /// In the battle, past the opening panels: the panels stand clear of the screen's other parts,
  /// with a count that a small phone reads, and over every target and barrel that the window shows,
  /// so that no turn of the view to either side brings one under them.
  void CheckPanelsOverTheGround(const std::string& name) {
    const std::vector<UIEnemyPanelHierarchy*> panels = Panels();
    ASSERT_FALSE(panels.empty()) << name;
    const float scale = std::min(GetParam().width / 360.0f, GetParam().height / 640.0f);
    for (const std::string& line : drive::SmallTexts(scale))
      EXPECT_EQ(line.find("EnemyList"), std::string::npos) << name << ": " << line;
    const auto neighbours = Neighbours();
    float lowest = static_cast<float>(GetParam().height);
    for (UIEnemyPanelHierarchy* panel : panels) {
      const engine::Rect box = WorldRect(panel->Object());
      lowest = std::min(lowest, box.y);
      for (const auto& [part, rect] : neighbours)
        EXPECT_FALSE(box.Overlaps(rect))
            << name << ": a panel " << Describe(box) << " covers " << part << " " << Describe(rect);
    }
    int32_t seen = 0;
    for (const auto& [what, point] : TargetScreenPoints(kHalfWidth, kBarrelHeight)) {
      if (point.z <= 0 || point.x < 0 || point.x > static_cast<float>(GetParam().width)) continue;
      ++seen;
      EXPECT_LT(point.y, lowest) << name << ": " << what << " at (" << point.x << ", " << point.y
                                 << ") stands level with the panels, whose foot is at " << lowest;
    }
    EXPECT_GT(seen, 0) << name << ": the view shows its bandits";
  }

  /// Raises the scope and lowers it again without a shot, as the back key does: the first aim that
  /// sends the opening panels away.
  void LeaveToTheBattle() {
    ASSERT_NO_FATAL_FAILURE(RaiseTheScope());
    PressBack();
    engine::Get<engine::Input>().ReleaseTouch(0);
    StepSeconds(1);
    ASSERT_EQ(HintPlate(), nullptr) << "the opening panels left at the first aim";
  }

  /// The hint's letters stand on its plate, which keeps off the ends of the stage bar above it.
  static void CheckHint(const std::string& name) {
    engine::SceneObject* plate = HintPlate();
    if (!plate) return;
    const engine::Rect box = WorldRect(*plate);
    const engine::Text& hint = *engine::FindComponent<UILevelStartWidgetsHierarchy>()->tapAimLabel;
    for (const engine::PlacedGlyph& glyph : hint.Layout().glyphs) {
      const engine::Vec3 low = hint.Object().TransformPoint(engine::Vec3(glyph.Box().Min(), 0));
      const engine::Vec3 high = hint.Object().TransformPoint(engine::Vec3(glyph.Box().Max(), 0));
      EXPECT_TRUE(box.Contains(engine::Vec2(low)) && box.Contains(engine::Vec2(high)))
          << name << ": a letter of \"" << hint.GetText() << "\" off its plate " << Describe(box);
    }
    const auto bar = engine::FindComponent<UILevelsProgressHierarchy>();
    ASSERT_TRUE(bar);
    for (const Ref<engine::SceneObject>& end : {bar->startContainer, bar->endContainer}) {
      if (!end || !end->ActiveInHierarchy()) continue;
      EXPECT_FALSE(box.Overlaps(WorldRect(*end)))
          << name << ": the hint " << Describe(box) << " covers " << end->Path();
    }
  }
};

TEST_P(EnemyPanelsLayoutTest, NoTargetStandsUnderAPanelAsAWaveOpensNorLevelWithThemInItsBattle) {
  StartAndPlay();
  const engine::ScreenSize size = GetParam();
  int32_t hinted = 0;
  for (int32_t level = 0; level < kCampaignLevels; ++level) {
    if (level > 0) {
      ASSERT_NO_FATAL_FAILURE(PlayOnFrom(level));
    }
    StepSeconds(1);
    if (level == 3 || level == 6)
      SaveShot(Format("panels-wave-{0}-{1}x{2}", level + 1, size.width, size.height));
    ASSERT_NO_FATAL_FAILURE(CheckPanels(Format("level {0}", level + 1)));
    ASSERT_NO_FATAL_FAILURE(CheckHint(Format("level {0}", level + 1)));
    hinted += HintPlate() != nullptr;
    ASSERT_NO_FATAL_FAILURE(LeaveToTheBattle());
    if (level == 3 || level == 6)
      SaveShot(Format("panels-battle-{0}-{1}x{2}", level + 1, size.width, size.height));
    ASSERT_NO_FATAL_FAILURE(CheckPanelsOverTheGround(Format("level {0}, in battle", level + 1)));
  }
  EXPECT_GE(hinted, kCampaignLevels / 2) << "the hint left before it was looked at";
  TakeReports();
}

// A contract's bandits walk from its start, and its stage bar and hint leave after a few seconds:
// its counters stand clear of them while they show, then high over the walking bandits.
TEST_P(EnemyPanelsLayoutTest, AContractsCountersKeepOffItsOpeningPanelsThenStandOverItsBandits) {
  StartAndPlay();
  ASSERT_TRUE(TakeTheFirstContract());
  const engine::ScreenSize size = GetParam();
  StepSeconds(1);
  ASSERT_NE(HintPlate(), nullptr) << "the contract opens with its hint";
  SaveShot(Format("panels-contract-{0}x{1}", size.width, size.height));
  const auto neighbours = Neighbours();
  for (UIEnemyPanelHierarchy* panel : Panels()) {
    const engine::Rect box = WorldRect(panel->Object());
    for (const auto& [part, rect] : neighbours)
      EXPECT_FALSE(box.Overlaps(rect)) << "a panel " << Describe(box) << " covers " << part;
  }
  ASSERT_TRUE(StepUntil([] { return HintPlate() == nullptr; }, 600)) << "the hint leaves";
  StepSeconds(1);
  SaveShot(Format("panels-contract-battle-{0}x{1}", size.width, size.height));
  ASSERT_NO_FATAL_FAILURE(CheckPanelsOverTheGround("the contract, in battle"));
  TakeReports();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EnemyPanelsLayoutTest,
    ::testing::Values(engine::ScreenSize{360, 640}, engine::ScreenSize{540, 960},
                      engine::ScreenSize{1000, 600}, engine::ScreenSize{1024, 768},
                      engine::ScreenSize{1280, 1024}, engine::ScreenSize{800, 600}),
    engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
