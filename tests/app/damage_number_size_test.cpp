#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <glm/geometric.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/world_text.h"
#include "engine/ui/graphics/world_text_layout.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "foundation/text/format.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/mobs/enemy_mob_controller.h"
#include "gameplay/mobs/hp_bar_component.h"
#include "gameplay/mobs/hp_billboard.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/stats/stat_model.h"
#include "gameplay/stats/stats_holder.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "tables/ids/stat_ids.h"
#include "ui/battle/hud/ui_enemy_list.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/system/ui_broadcast_hierarchy.h"
#include "ui/framework/ui_names.h"

// The real game: the rifle's kill of a near and of a far enemy of the first level, and its hit of
// one, seen through the scope raised again at once and then in the open view. With ZAVUDU_SHOTS
// naming a folder, the pictures are kept there.

namespace zavudu::testing {
namespace {

/// The share of the view's height that a grown number's glyphs may stand at most: a kill's "112"
/// then reads at a glance beside the enemy and leaves the rest of the lens to aim through.
constexpr float kMostOfTheView = 0.06f;
/// And at least, however far the enemy: its floor keeps it readable on the smallest phone.
constexpr float kLeastOfTheView = 0.018f;

/// The share of the view's height that a health bar may stand at most, and of its width that it may
/// span: through the scope it reads over the bandit and hides little of him.
constexpr float kTallestBar = 0.02f;
constexpr float kWidestBar = 0.25f;

struct NumberSize {
  engine::ScreenSize size;
  bool near;
};

class DamageNumberSizeTest : public GameTest, public ::testing::WithParamInterface<NumberSize> {
 protected:
  DamageNumberSizeTest() : display_(GetParam().size) { display_.SetDrawing(false); }

  /// The nearest or the farthest enemy whose head the eye sees in the open.
  MobController* Target() {
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    const auto physics = Root().TryFindServiceDebug<PhysicsController>();
    const auto mobs = Root().TryFindServiceDebug<MobsManager>();
    MobController* best = nullptr;
    float bestReach = 0;
    for (const auto& mob : mobs->EnemyMobs()) {
      if (!mob->IsMobLoaded || !mob->Head || mob->IsDead()) continue;
      ShotArgs shot{.originalRay = {eye, glm::normalize(mob->Head->Position() - eye)},
                    .sourceMob = Ref<MobController>(mobs->Player())};
      if (!physics->Raycast(shot) || !shot.raycastHits.front().collider ||
          &shot.raycastHits.front().collider->Object() != mob->Head.Get())
        continue;
      const float reach = glm::distance(eye, mob->Head->Position());
      if (!best || (GetParam().near ? reach < bestReach : reach > bestReach)) {
        best = mob.get();
        bestReach = reach;
      }
    }
    return best;
  }

  /// Raises the scope, turns it onto `target`'s head and lets go, which fires; the aim button's
  /// touch point, to raise it again.
  engine::Vec2 ShootThroughTheScope(const MobController& target) {
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    EXPECT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
    if (!aim || !aim->Button || !engine::TouchPointOf(*aim->Button)) return {};
    const engine::Vec2 button = *engine::TouchPointOf(*aim->Button);
    engine::Input& input = engine::Get<engine::Input>();
    input.PressTouch(0, button);
    const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
    EXPECT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, 120)) << "the scope is up";
    const engine::Vec3 head = target.Head->Position();
    SteerTheScopeTo([head] { return std::optional(head); });
    input.ReleaseTouch(0);
    Step();
    return button;
  }

  /// Starts the first level with a hero no enemy can kill, a second in; the enemy to shoot.
  MobController* StartBesideATarget() {
    StartAndPlay();
    Root()
        .TryFindServiceDebug<PlayerMobHolder>()
        ->Mob->StatsHolder->GetStat(GameStats::Hp)
        .SetInitialValue(1e6f);
    StepSeconds(1);
    return Target();
  }

  /// Raises the scope again with a finger on `button` and measures, `measure(true)`, once it is
  /// up, then lets go and measures, `measure(false)`, once it is down; each view is kept as a
  /// picture named after `prefix`.
  void RaiseAgainThenLower(engine::Vec2 button, const std::string& prefix,
                           const std::function<void(bool)>& measure) {
    engine::Input& input = engine::Get<engine::Input>();
    const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
    input.PressTouch(0, button);
    StepSeconds(0.8);
    ASSERT_GE(aiming->Progress(), 1) << "the scope is up again";
    measure(true);
    Picture(prefix + "0-scoped");
    input.ReleaseTouch(0);
    ASSERT_TRUE(StepUntil([&] { return aiming->Progress() <= 0; }, 60)) << "the scope is down";
    measure(false);
    Picture(prefix + "1-open");
  }

  /// The tallest damage number on the screen, as a share of the view's height; 0 for none.
  static float TallestNumber() {
    const engine::Camera& camera = *engine::Camera::Main();
    float tallest = 0;
    for (const engine::WorldText* text : engine::FindComponents<engine::WorldText>()) {
      const engine::SceneObject* parent = text->Object().Parent();
      if (!parent || parent->Name() != "DamageLabelContainer" ||
          !text->Object().ActiveInHierarchy())
        continue;
      if (const auto box = engine::ScreenBoxOf(*text, camera))
        tallest = std::max(tallest, box->rect.height / camera.PixelRect().height);
    }
    return tallest;
  }

  /// How tall and how wide `target`'s health bar stands, as shares of the view's height and width.
  static engine::Vec2 BarShare(const MobController& target) {
    const auto* enemy = dynamic_cast<const EnemyMobController*>(&target);
    const engine::SceneObject& ground =
        enemy->HpBar()->Billboard()->Hierarchy().background->Object();
    const engine::Camera& camera = *engine::Camera::Main();
    const auto seen = [&](float x, float y) {
      return engine::Vec2(
          camera.WorldToScreenPoint(engine::Vec3(ground.WorldMatrix() * engine::Vec4(x, y, 0, 1))));
    };
    const engine::Rect view = camera.PixelRect();
    // The ground's object spans a unit each way.
    return {glm::distance(seen(0, -0.5f), seen(0, 0.5f)) / view.height,
            glm::distance(seen(0, 0), seen(1, 0)) / view.width};
  }

  /// The texts of the damage labels in flight.
  static std::vector<std::string> Flying() {
    std::vector<std::string> texts;
    for (const engine::WorldText* text : engine::FindComponents<engine::WorldText>()) {
      const engine::SceneObject* parent = text->Object().Parent();
      if (parent && parent->Name() == "DamageLabelContainer" && text->Object().ActiveInHierarchy())
        texts.push_back(text->GetText());
    }
    return texts;
  }

  void Picture(const std::string& name) {
    const char* folder = std::getenv("ZAVUDU_SHOTS");
    if (!folder) return;
    const engine::ScreenSize size = GetParam().size;
    engine::WriteFileAtomically(
        Format("{0}/damage_number-{1}-{2}x{3}-{4}.png", folder, GetParam().near ? "near" : "far",
               size.width, size.height, name),
        display_.Capture().ToPng());
  }

  engine::OffscreenDisplay display_;
};

// A hit's number, grown, stands clear and readable beside the enemy, through the scope's narrow
// view as well as in the open one, near or far, in a tall and in a wide window.
TEST_P(DamageNumberSizeTest, AKillsNumberReadsWithoutCoveringTheView) {
  MobController* target = StartBesideATarget();
  ASSERT_TRUE(target) << "an enemy stands in the open";
  target->Health()->SetValue(1);
  const engine::Vec2 button = ShootThroughTheScope(*target);
  ASSERT_TRUE(target->IsDead()) << "the shot killed him";
  // Raised again at once: the number grows through the scope.
  float scoped = 0, open = 0;
  ASSERT_NO_FATAL_FAILURE(
      RaiseAgainThenLower(button, "", [&](bool up) { (up ? scoped : open) = TallestNumber(); }));
  for (const float share : {scoped, open}) {
    EXPECT_LE(share, kMostOfTheView) << "of the view's height (scoped " << scoped << ")";
    EXPECT_GE(share, kLeastOfTheView) << "of the view's height (open " << open << ")";
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A hit bandit's health bar reads beside him without covering what the player aims at, through the
// scope as well as in the open view, near or far, in a tall and in a wide window.
TEST_P(DamageNumberSizeTest, AHitsHealthBarReadsWithoutCoveringTheView) {
  MobController* target = StartBesideATarget();
  ASSERT_TRUE(target) << "an enemy stands in the open";
  target->Health()->SetInitialValue(1e6f);
  target->Health()->SetValue(1e6f);
  const engine::Vec2 button = ShootThroughTheScope(*target);
  ASSERT_LT(target->Health()->Value(), 1e6f) << "the shot hit him";
  engine::Vec2 scoped, open;
  ASSERT_NO_FATAL_FAILURE(RaiseAgainThenLower(
      button, "bar-", [&](bool up) { (up ? scoped : open) = BarShare(*target); }));
  EXPECT_LE(scoped.x, kTallestBar) << "of the view's height, through the scope";
  EXPECT_GE(scoped.x, kTallestBar * 0.75f) << "it reads at a glance through the scope";
  EXPECT_LE(scoped.y, kWidestBar) << "of the view's width, through the scope";
  EXPECT_LE(open.x, kTallestBar) << "of the view's height, in the open";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A helmet's words are read through the scope and, grown, in the open view that follows, as the
// shot's number is: both fly on for their 2.7 s and then go, neither staying faintly drawn beside
// the bandit.
TEST_P(DamageNumberSizeTest, AHitsWordsGrowAsTheScopeComesDownAndEndWithItsNumber) {
  MobController* target = StartBesideATarget();
  ASSERT_TRUE(target) << "an enemy stands in the open";
  target->Health()->SetInitialValue(1e6f);
  target->Health()->SetValue(1e6f);
  ShootThroughTheScope(*target);
  ASSERT_LT(target->Health()->Value(), 1e6f) << "the shot hit him";
  auto* enemy = dynamic_cast<EnemyMobController*>(target);
  ASSERT_TRUE(enemy && enemy->HpBar());
  enemy->HpBar()->ShowBlocked("Visor helmet off!");
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  ASSERT_TRUE(aiming->IsAiming()) << "the scope stays up a moment after the shot";
  EXPECT_THAT(Flying(), ::testing::Contains("Visor helmet off!"));
  Step(20);
  Picture("words-0-scoped");
  float flown = 20.0f / 60;
  for (; aiming->IsAiming() && flown < 2; flown += 1.0f / 60) Step();
  ASSERT_FALSE(aiming->IsAiming()) << "the scope comes down by itself";
  Step();
  EXPECT_THAT(Flying(), ::testing::Contains("Visor helmet off!")) << "the words fly on";
  EXPECT_EQ(Flying().size(), 2u) << "and so does the number";
  StepSeconds(1.9f - flown);
  Picture("words-1-open");
  StepSeconds(0.85f);
  EXPECT_THAT(Flying(), ::testing::IsEmpty()) << "2.75 s after the shot";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// Through the scope a helmet's words fly up from the bandit's head while the hint on helmets shows
// on its plate, above the sight in a wide window and under it in an upright one: on no frame do
// the words come within a hundredth of the screen's short side of the plate.
TEST_P(DamageNumberSizeTest, AHitsWordsStandOffTheHintOnItsPlate) {
  MobController* target = StartBesideATarget();
  ASSERT_TRUE(target) << "an enemy stands in the open";
  target->Health()->SetInitialValue(1e6f);
  target->Health()->SetValue(1e6f);
  ShootThroughTheScope(*target);
  auto* enemy = dynamic_cast<EnemyMobController*>(target);
  ASSERT_TRUE(enemy && enemy->HpBar());
  enemy->HpBar()->ShowBlocked("Visor helmet off!");
  auto* broadcast = engine::FindComponent<UIBroadcastHierarchy>(engine::Inactive::Include);
  engine::SceneObject* plate =
      broadcast && broadcast->Background ? broadcast->Background->Object().Find("Plate") : nullptr;
  ASSERT_TRUE(plate);
  const engine::ScreenSize size = GetParam().size;
  const float room = 0.01f * static_cast<float>(std::min(size.width, size.height));
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  std::string touched;
  int beside = 0;
  for (int frame = 0; frame < 120 && aiming->IsAiming(); ++frame) {
    Step();
    if (frame == 20) Picture("words-by-the-hint");
    if (!plate->ActiveInHierarchy()) continue;
    const engine::Rect box = engine::RectTransform::Of(*plate).WorldRect();
    const engine::Rect grown{box.x - room, box.y - room, box.width + 2 * room,
                             box.height + 2 * room};
    for (const auto& [text, drawn] : engine::Get<engine::Ui>().PlacedTextBoxes()) {
      if (text->GetText() != "Visor helmet off!") continue;
      ++beside;
      if (touched.empty() && drawn.Overlaps(grown))
        touched = Format("the words touch the hint's plate at frame {0}", frame);
    }
  }
  EXPECT_EQ(touched, "");
  EXPECT_GT(beside, 10) << "the words flew in the scope while the hint showed";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

std::vector<NumberSize> Cases() {
  std::vector<NumberSize> cases;
  for (const engine::ScreenSize size :
       {engine::ScreenSize{360, 640}, engine::ScreenSize{540, 960}, engine::ScreenSize{1000, 600}})
    for (const bool near : {true, false}) cases.push_back({size, near});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Windows, DamageNumberSizeTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           return Format("{0}x{1}_{2}", info.param.size.width,
                                         info.param.size.height, info.param.near ? "near" : "far");
                         });

/// The first level in a window of the size given, to see a hit's texts beside the HUD's panels.
class HitTextBesidePanelsTest : public GameTest,
                                public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  HitTextBesidePanelsTest() : display_(GetParam()) { display_.SetDrawing(false); }

  engine::OffscreenDisplay display_;
};

/// `rect` grown by `by` on every side.
engine::Rect Grown(const engine::Rect& rect, float by) {
  return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

// A hit's words and its number that fly up where the enemy panels stand, as a guard's beside the
// boss's card do, give way to the panels: on no frame of their flight do their glyphs come within
// three hundredths of the screen's short side of a card, nor of the tick past a done card's corner,
// where they hugged the card's edge and covered the tick.
TEST_P(HitTextBesidePanelsTest, AHitsWordsAndNumberStandOffTheEnemyPanels) {
  StartAndPlay();
  StepSeconds(1);
  auto* panel = engine::FindComponent<UIEnemyPanelHierarchy>();
  ASSERT_TRUE(panel && panel->marker) << "an enemy panel shows";
  // The panel's tick, which a done card shows past its corner.
  panel->marker->SetActive(true);
  // The hint has gone, as with the first aim, so that nothing but the panels stands there.
  Root()
      .TryFindServiceDebug<UIManager>()
      ->TryGetElement(ZavuduUiUiElement::LevelStart)
      ->SetActive(false);
  std::vector<EnemyMobController*> enemies;
  for (const auto& mob : Root().TryFindServiceDebug<MobsManager>()->EnemyMobs())
    if (auto* enemy = dynamic_cast<EnemyMobController*>(mob.get());
        enemy && enemy->IsMobLoaded && !enemy->IsDead() && enemy->HpBar())
      enemies.push_back(enemy);
  ASSERT_GE(enemies.size(), 2u);
  // One's words, then another's number, each from the card's right edge and each in a flight of
  // its own: words as large as a small phone reads from their first frame and a number launched
  // beside them leave no room for both, so the placement hides the older, which is not what this
  // holds.
  const engine::Camera& camera = *engine::Camera::Main();
  const engine::Rect card = engine::RectTransform::Of(panel->Object()).WorldRect();
  const float room = 0.03f * static_cast<float>(std::min(GetParam().width, GetParam().height));
  std::string hugged;
  for (int at = 0; at < 2; ++at) {
    HpBarComponent& bar = *enemies[at]->HpBar();
    bar.Show();
    engine::SceneObject& from = bar.Billboard()->Hierarchy().damageLabel->Object();
    const float depth = camera.WorldToScreenPoint(from.Position()).z;
    const float height = card.y + card.height * (at == 0 ? 0.3f : 0.8f);
    from.SetPosition(camera.ScreenToWorldPoint(engine::Vec3(card.Max().x, height, depth)));
    if (at == 0)
      bar.ShowBlocked("Visor helmet off!");
    else
      bar.ShowDamage(112, false);
    int placed = 0;
    for (int frame = 0; frame < 160; ++frame) {
      Step();
      if (frame == 25 && std::getenv("ZAVUDU_SHOTS"))
        engine::WriteFileAtomically(
            Format("{0}/hit-texts-by-the-panels-{1}-{2}x{3}.png", std::getenv("ZAVUDU_SHOTS"), at,
                   GetParam().width, GetParam().height),
            display_.Capture().ToPng());
      for (const auto& [text, box] : engine::Get<engine::Ui>().PlacedTextBoxes()) {
        const engine::SceneObject* parent = text->Object().Parent();
        if (!parent || parent->Name() != "DamageLabelContainer") continue;
        ++placed;
        for (engine::SceneObject* part : {&panel->Object(), panel->marker.Get()})
          if (hugged.empty() &&
              box.Overlaps(Grown(engine::RectTransform::Of(*part).WorldRect(), room)))
            hugged = Format("\"{0}\" hugs {1} at frame {2}", text->GetText(), part->Path(), frame);
      }
    }
    EXPECT_GT(placed, 100) << (at == 0 ? "the words flew" : "the number flew");
  }
  EXPECT_EQ(hugged, "");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, HitTextBesidePanelsTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
