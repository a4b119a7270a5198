#include <algorithm>
#include <cstdlib>
#include <utility>

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_detected_by_enemies.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/stats/stat_model.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/battle/mob_tables.h"
#include "ui/battle/aim/ui_aim_controller.h"
#include "ui/battle/aim/ui_crosshair_controller.h"
#include "ui/battle/hud/live_avatars_manager.h"
#include "ui/battle/hud/ui_enemy_compas.h"
#include "ui/battle/hud/ui_enemy_list.h"
#include "ui/battle/hud/ui_level_objective.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/hud_state_changed.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/system/exception_dialog_controller.h"
#include "ui/framework/ui_names.h"

// The first level of the real game with its HUD: health, ammo, the enemy compass and list, the
// level's objective, and an enemy's portrait drawn by the avatar camera. With ZAVUDU_SHOTS naming a
// folder, the pictures are kept there.

namespace zavudu::testing {
namespace {

constexpr engine::ScreenSize kPhone{540, 960};

class HudLevelDrawing : public GameTest {
 protected:
  explicit HudLevelDrawing(engine::ScreenSize size = kPhone) : size_(size), display_(size) {
    display_.SetDrawing(false);
  }

  /// Started, consented, and playing the first level with its mobs loaded, on its start HUD.
  void PlayFirstLevel() {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([this] { return LevelLoaded() && HudStateChanged::current == 8; }));
    for (const ExceptionArgs& report : TakeReports())
      EXPECT_EQ(report.title, "No bundle for the sprite atlas") << report.ToString();
    // The report's dialog is closed, as a player would.
    Step();
    if (const auto dialog = engine::FindComponent<ExceptionDialogHierarchy>()) {
      engine::testing::Tap(*dialog->closeButton);
      Step(20);
    }
  }

  bool LevelLoaded() {
    mobs_ = Root().TryFindServiceDebug<MobsManager>();
    if (!mobs_ || !mobs_->Player() || !mobs_->Player()->IsMobLoaded) return false;
    for (const auto& mob : mobs_->EnemyMobs())
      if (!mob->IsMobLoaded) return false;
    return !mobs_->EnemyMobs().empty();
  }

  Context& Level() { return *mobs_->context; }

  void Show(const char* elementId) {
    const auto element = Level().GetSharedObject<UIManager>()->TryGetElement(elementId);
    ASSERT_TRUE(element) << elementId;
    element->SetActive(true);
  }

  void Draw(const std::string& name) {
    const engine::Image picture = display_.Capture();
    if (const char* folder = std::getenv("ZAVUDU_SHOTS"))
      engine::WriteFileAtomically(
          Format("{0}/{1}-{2}x{3}.png", folder, name, size_.width, size_.height), picture.ToPng());
  }

  engine::ScreenSize size_;
  engine::OffscreenDisplay display_;
  Ref<MobsManager> mobs_;
};

/// The same on a wider and a taller screen.
class HudLevelSizes : public HudLevelDrawing,
                      public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  HudLevelSizes() : HudLevelDrawing(GetParam()) {}
};

TEST_P(HudLevelSizes, TheHudKeepsToItsCornersOnOtherScreens) {
  PlayFirstLevel();
  for (const char* id : {ZavuduUiUiElement::Health, ZavuduUiUiElement::Bullets,
                         ZavuduUiUiElement::EnemyCompas, ZavuduUiUiElement::EnemyList,
                         ZavuduUiUiElement::LevelObjective, ZavuduUiUiElement::RestartLevelButton})
    Show(id);
  display_.SetDrawing(true);
  Step();
  Draw("hud_level_1");
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudLevelSizes,
                         ::testing::Values(engine::ScreenSize{900, 960},
                                           engine::ScreenSize{540, 1200}),
                         engine::testing::ScreenSizeName());

/// The first level's HUD in the three windows that screens are checked in.
class HudLevelWindows : public HudLevelDrawing,
                        public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  HudLevelWindows() : HudLevelDrawing(GetParam()) {}
};

// A later wave counts ten bandits and more: its count, at its full size, stays on its badge and the
// badge on its card.
TEST_P(HudLevelWindows, TheEnemyCounterHoldsTwoDigitCountsOnItsCard) {
  PlayFirstLevel();
  Show(ZavuduUiUiElement::EnemyList);
  Step();
  const auto panels = engine::FindComponents<UIEnemyPanelHierarchy>();
  ASSERT_FALSE(panels.empty());
  for (const char* count : {"0/10", "10/10", "12/12"}) {
    for (UIEnemyPanelHierarchy* panel : panels) {
      panel->counter->SetText(count);
      panel->counterContainer->SetActive(true);
    }
    display_.SetDrawing(true);
    Step();
    Draw("enemy_counter");
    display_.SetDrawing(false);
    for (const UIEnemyPanelHierarchy* panel : panels) {
      const engine::Text& label = *panel->counter;
      const float card = engine::RectTransform::Of(panel->Object()).Width();
      const float badge = engine::RectTransform::Of(*panel->counterContainer).Width();
      EXPECT_EQ(label.Layout().scale, 1) << count << " shrinks";
      EXPECT_LE(label.PreferredWidth(), engine::RectTransform::Of(label.Object()).Width())
          << count << " runs out of its badge";
      EXPECT_LE(badge, card) << "the badge runs out of its card";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, HudLevelWindows, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

/// The brightest channel of the pixel that covers a point given in pixels from the bottom left.
int Brightness(const engine::Image& picture, int x, int y) {
  const engine::Color32 pixel = picture.At(x, picture.height - 1 - y);
  return std::max({pixel.r, pixel.g, pixel.b});
}

/// The rifle's scope on the first level, raised by holding the aim button, on a phone, a wide and a
/// tall screen.
class RifleScope : public HudLevelDrawing,
                   public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  RifleScope() : HudLevelDrawing(GetParam()) {}
};

TEST_P(RifleScope, TheCrosshairMarksTheShotsPointAndTheMaskCoversAllButTheHoleAroundIt) {
  PlayFirstLevel();
  const auto button = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(button && button->Button);
  engine::Get<engine::Input>().PressTouch(0, *engine::TouchPointOf(*button->Button));
  const Ref<PlayerAimingController> aiming = Level().GetSharedObject<PlayerAimingController>();
  ASSERT_TRUE(StepUntil([&] { return aiming->IsAiming() && aiming->Progress() >= 1; }));
  display_.SetDrawing(true);
  Step();
  const engine::Image picture = display_.Capture();
  Draw("rifle_scope");

  // The shot goes through the screen's centre, where the reticle's white dot is.
  const Ref<UIManager> manager = Level().GetSharedObject<UIManager>();
  const auto scope = manager->TryGetElement<UIAimController>(ZavuduUiUiElement::AimView);
  ASSERT_TRUE(scope);
  EXPECT_EQ(scope->AutoAimPoint(), engine::Vec2(0, 0));
  const auto cross = manager->TryGetElement<UICrosshairController>(ZavuduUiUiElement::AimCross);
  ASSERT_TRUE(cross && cross->CrossHair() && cross->CrossHair()->GetSprite());
  const int cx = size_.width / 2, cy = size_.height / 2;
  const engine::Color32 centre = picture.At(cx, picture.height - 1 - cy);
  EXPECT_GT(std::min({centre.r, centre.g, centre.b}), 220) << "the dot at the centre";
  // The hole is a circle a little narrower than the screen's shorter side, upright or wide: the
  // view shows through it, and the surround is dark to every edge of every screen.
  const float unit = static_cast<float>(std::min(size_.width, size_.height)) / 1080.0f;
  const int inside = static_cast<int>(300 * unit), outside = static_cast<int>(510 * unit);
  const engine::Rect aimButton = engine::RectTransform::Of(button->Button->Object()).WorldRect();
  for (const auto& [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
    EXPECT_GT(Brightness(picture, cx + dx * inside * 7 / 10, cy + dy * inside * 7 / 10), 40)
        << "in the hole, towards " << dx << ", " << dy;
    EXPECT_LT(Brightness(picture, cx + dx * outside, cy), 24) << "beside the hole";
    // In an upright window the aim button stands under the hole, in the middle: the surround is
    // seen just left of it.
    const engine::Vec2 below(cx, cy + dy * outside);
    const int column = aimButton.Contains(below) ? static_cast<int>(aimButton.x) - 4 : cx;
    EXPECT_LT(Brightness(picture, column, cy + dy * outside), 24) << "above or below the hole";
    EXPECT_LT(Brightness(picture, dx > 0 ? size_.width - 1 : 0, dy > 0 ? size_.height - 1 : 0), 24)
        << "in the corner";
  }
  // The surround lets touches through to the aim button, and the close button is above it.
  const auto view = engine::FindComponent<UIAimHierarchy>();
  ASSERT_TRUE(view && view->aimCancelButton);
  // The charge bar keeps its rounded ends at its length: its track is sliced as its row says.
  engine::SceneObject* track = view->Object().Find("RifleChargeTrack");
  ASSERT_TRUE(track);
  const engine::UiImage& trackImage = *track->GetComponent<engine::UiImage>();
  ASSERT_TRUE(trackImage.GetSprite());
  EXPECT_EQ(trackImage.GetSprite()->border, engine::Vec4(4, 4, 4, 4));
  EXPECT_EQ(engine::RectTransform::Of(*track).Size(), engine::Vec2(208, 14));
  EXPECT_TRUE(engine::TouchPointOf(*button->Button));
  EXPECT_TRUE(engine::TouchPointOf(*view->aimCancelButton));
  engine::Get<engine::Input>().ReleaseTouch(0);
  Step();
}

TEST_P(RifleScope, EverySightsMarkSitsWhereItsShotGoes) {
  PlayFirstLevel();
  const auto button = engine::FindComponent<UIAimButtonHierarchy>();
  engine::Get<engine::Input>().PressTouch(0, *engine::TouchPointOf(*button->Button));
  const Ref<PlayerAimingController> aiming = Level().GetSharedObject<PlayerAimingController>();
  ASSERT_TRUE(StepUntil([&] { return aiming->IsAiming() && aiming->Progress() >= 1; }));
  const Ref<UIManager> manager = Level().GetSharedObject<UIManager>();
  const auto scope = manager->TryGetElement<UIAimController>(ZavuduUiUiElement::AimView);
  const auto cross = manager->TryGetElement<UICrosshairController>(ZavuduUiUiElement::AimCross);
  const Ref<ShootingController> shooting = Level().GetSharedObject<ShootingController>();
  const engine::Vec2 centre = ShootingController::ScreenCenter();
  const std::shared_ptr<Content> content = Level().FindContent();
  const auto view = engine::FindComponent<UIAimHierarchy>();
  for (const int32_t sight : {2, 3, 4, 5}) {
    // As on a level played with that weapon, whose overlay starts without the rifle's surround.
    view->darker->Object().SetActive(false);
    shooting->SetEntry(content->Get<AimSightEntry>(sight));
    display_.SetDrawing(true);
    Step();
    Draw(Format("sight_{0}", sight));
    display_.SetDrawing(false);
    ASSERT_TRUE(cross->CrossHair() && cross->CrossHair()->GetSprite()) << sight;
    EXPECT_EQ(engine::Vec2(cross->CrossHair()->Object().Position()), centre) << sight;
    // No sight moves the shot off the centre, where its mark is.
    EXPECT_EQ(scope->AutoAimPoint(), engine::Vec2(0, 0)) << sight;
  }
  engine::Get<engine::Input>().ReleaseTouch(0);
  Step();
}

INSTANTIATE_TEST_SUITE_P(Sizes, RifleScope,
                         ::testing::Values(engine::ScreenSize{540, 960},
                                           engine::ScreenSize{960, 540},
                                           engine::ScreenSize{540, 1170}),
                         engine::testing::ScreenSizeName());

// A sight without a surround, taken up after the rifle's (as the city's scope is, or a weapon tried
// in a level), leaves the surround switched on at rest, where it draws nothing over the view.
TEST_F(HudLevelDrawing, ASightWithoutASurroundAfterTheRiflesLeavesTheViewUncovered) {
  PlayFirstLevel();
  const auto button = engine::FindComponent<UIAimButtonHierarchy>();
  engine::Get<engine::Input>().PressTouch(0, *engine::TouchPointOf(*button->Button));
  const Ref<PlayerAimingController> aiming = Level().GetSharedObject<PlayerAimingController>();
  ASSERT_TRUE(StepUntil([&] { return aiming->IsAiming() && aiming->Progress() >= 1; }));
  const auto view = engine::FindComponent<UIAimHierarchy>();
  ASSERT_TRUE(view && view->darker->Object().ActiveSelf()) << "the rifle's dark surround";
  Level().GetSharedObject<ShootingController>()->SetEntry(
      Level().FindContent()->Get<AimSightEntry>(4));
  display_.SetDrawing(true);
  Step();
  ASSERT_TRUE(view->darker->Object().ActiveSelf()) << "a sight without the flag keeps it on";
  const engine::Image atRest = display_.Capture();
  Draw("sight_4_after_rifle");
  view->darker->Object().SetActive(false);
  const engine::Image without = display_.Capture();
  size_t covered = 0;
  for (size_t pixel = 0; pixel < atRest.pixels.size(); ++pixel)
    covered += atRest.pixels[pixel] != without.pixels[pixel];
  EXPECT_EQ(covered, 0u) << "pixels that the surround at rest changes";
  engine::Get<engine::Input>().ReleaseTouch(0);
  Step();
}

TEST_F(HudLevelDrawing, TheFirstLevelShowsItsHudAndAnEnemyPortraitIsRenderedLive) {
  PlayFirstLevel();
  for (const char* id : {ZavuduUiUiElement::Health, ZavuduUiUiElement::Bullets,
                         ZavuduUiUiElement::EnemyCompas, ZavuduUiUiElement::EnemyList,
                         ZavuduUiUiElement::LevelObjective, ZavuduUiUiElement::RestartLevelButton})
    Show(id);
  Level().events.Invoke<PlayerDetectedByEnemies>();
  Step(30);

  const auto compas = Level().GetSharedObject<UIManager>()->TryGetElement<UIEnemyCompasController>(
      ZavuduUiUiElement::EnemyCompas);
  MobController& enemy = *mobs_->EnemyMobs().front();
  // The portrait: a display-only copy of the enemy, filmed into a texture by the avatar camera,
  // shown in the enemy list's panel.
  const auto list = engine::FindComponent<UIEnemyPanelHierarchy>();
  ASSERT_TRUE(list);
  engine::RawImage& image = *list->avatarRaw;
  image.Object().SetActive(true);
  const Ref<LiveAvatarsManager> avatars = Level().GetSharedObject<LiveAvatarsManager>();
  avatars->SetAvatarToImage(
      image, AvatarArgs{.mobId = enemy.Entry->Id, .seed = enemy.Hash(), .live = true});
  ASSERT_TRUE(StepUntil([&] {
    const AvatarArgs* portrait = avatars->Find(enemy.Entry->Id, enemy.Hash());
    return portrait && portrait->MobTransform() &&
           portrait->MobTransform()->Parent() == &avatars->RenderCamera()->Object();
  }));
  const AvatarArgs& portrait = *avatars->Find(enemy.Entry->Id, enemy.Hash());
  EXPECT_EQ(image.GetTexture(), portrait.texture);
  EXPECT_EQ(avatars->RenderCamera()->TargetTexture(), portrait.texture);
  EXPECT_TRUE(avatars->RenderCamera()->Enabled());
  EXPECT_EQ(portrait.MobTransform()->Layer(), avatars->RenderCamera()->Object().Layer());
  // Turned away from the enemies, the compass points back at them.
  Level().GetSharedObject<ShootingCameraController>()->Rotate(-900, 0);
  Step(90);
  display_.SetDrawing(true);
  Step();
  const Ref<UIEnemyCompasArrowHierarchy> arrow = compas->ArrowOf(enemy);
  EXPECT_FLOAT_EQ(arrow->group->Alpha(), 0.4f);
  Draw("hud_level_1");
  display_.SetDrawing(false);
  avatars->StopLive();
  EXPECT_FALSE(avatars->Find(enemy.Entry->Id, enemy.Hash()));
}

TEST_F(HudLevelDrawing, TheObjectivePanelNamesTheWaveAndCachedPortraitsAreShared) {
  PlayFirstLevel();
  // The wave start widget answers to the same id; the panel is found by its kind.
  Level().GetSharedObject<UIManager>()->TryGetElement<UILevelObjectiveController>()->SetActive(
      true);
  Step();
  const auto objective = engine::FindComponent<UILevelObjectiveHierarchy>();
  ASSERT_TRUE(objective);
  EXPECT_EQ(objective->levelName->GetText(), "Wave 1");
  // The first of the chapter's four levels: four dots, the first lit, none ticked.
  std::vector<bool> shown, lit, ticked;
  for (const auto& dot : objective->levels) {
    shown.push_back(dot->Object().ActiveSelf());
    lit.push_back(dot->active->Enabled());
    ticked.push_back(dot->marker->ActiveSelf());
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false, false}));
  EXPECT_EQ(std::vector<bool>(lit.begin(), lit.begin() + 4),
            (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(std::vector<bool>(ticked.begin(), ticked.begin() + 4), (std::vector<bool>(4, false)));

  // One mob and texture per mob and seed, whatever the later request asks.
  MobController& enemy = *mobs_->EnemyMobs().front();
  engine::SceneObject& holder = engine::SceneObject::Create("PortraitProbe");
  engine::RawImage& first =
      engine::SceneObject::Create("A", &holder).AddComponent<engine::RawImage>();
  engine::RawImage& again =
      engine::SceneObject::Create("B", &holder).AddComponent<engine::RawImage>();
  engine::RawImage& other =
      engine::SceneObject::Create("C", &holder).AddComponent<engine::RawImage>();
  const Ref<LiveAvatarsManager> avatars = Level().GetSharedObject<LiveAvatarsManager>();
  const int32_t id = enemy.Entry->Id;
  avatars->SetAvatarToImage(first, AvatarArgs{.mobId = id, .seed = 1});
  avatars->SetAvatarToImage(again, AvatarArgs{.mobId = id, .seed = 1, .textureSize = {64, 64}});
  avatars->SetAvatarToImage(other, AvatarArgs{.mobId = id, .seed = 2});
  EXPECT_EQ(first.GetTexture(), again.GetTexture());
  EXPECT_NE(first.GetTexture(), other.GetTexture());
  ASSERT_TRUE(StepUntil([&] {
    const AvatarArgs* shot = avatars->Find(id, 1);
    return shot->MobTransform() && !shot->MobTransform()->ActiveSelf();
  }));
  // A one-shot portrait's mob waits, switched off, under the camera, which is off too.
  EXPECT_FALSE(avatars->RenderCamera()->Object().ActiveSelf());
  holder.Destroy();
}

TEST_F(HudLevelDrawing, ADeadEnemysArrowFadesOnceAndLeavesTheCompass) {
  PlayFirstLevel();
  Show(ZavuduUiUiElement::EnemyCompas);
  Level().events.Invoke<PlayerDetectedByEnemies>();
  Step(5);
  const auto compas = Level().GetSharedObject<UIManager>()->TryGetElement<UIEnemyCompasController>(
      ZavuduUiUiElement::EnemyCompas);
  MobController& enemy = *mobs_->EnemyMobs().front();
  const Ref<UIEnemyCompasArrowHierarchy> arrow = compas->ArrowOf(enemy);
  ASSERT_TRUE(arrow);
  enemy.Health()->SetValue(0);
  Step();
  EXPECT_FALSE(compas->ArrowOf(enemy));
  StepSeconds(0.6);
  EXPECT_FALSE(arrow->Object().ActiveSelf());
}

TEST_F(HudLevelDrawing, ArrowsFlickerAfterEightSecondsWithoutAHitAndAHitStopsThem) {
  PlayFirstLevel();
  mobs_->Player()->Health()->SetValue(1e6f);
  Show(ZavuduUiUiElement::EnemyCompas);
  Level().events.Invoke<PlayerDetectedByEnemies>();
  // Turned away from the enemies, so that their arrows show.
  Level().GetSharedObject<ShootingCameraController>()->Rotate(-900, 0);
  const auto compas = Level().GetSharedObject<UIManager>()->TryGetElement<UIEnemyCompasController>(
      ZavuduUiUiElement::EnemyCompas);
  const UIEnemyCompasHierarchy& view = *engine::FindComponent<UIEnemyCompasHierarchy>();
  const engine::Color resting = view.arrowTemplate->arrow->GetColor();
  ASSERT_NE(resting, view.flickeringColor);
  MobController& enemy = *mobs_->EnemyMobs().front();
  const auto colour = [&] { return compas->ArrowOf(enemy)->arrow->GetColor(); };
  ASSERT_TRUE(compas->ArrowOf(enemy));
  StepSeconds(7.5);
  EXPECT_EQ(colour(), resting) << "before the delay";
  StepSeconds(0.7);
  EXPECT_NE(colour(), resting) << "past the delay";
  display_.SetDrawing(true);
  Step();
  Draw("hud_compass_flicker");
  display_.SetDrawing(false);
  // Hidden mid-flicker, as when the scope goes up, and shown again: with no hit since, the arrows
  // go on flickering between their own colour and the flicker's.
  compas->SetActive(false);
  Step();
  compas->SetActive(true);
  float mostGreen = 0;
  for (int frame = 0; frame < 60; ++frame, Step()) mostGreen = std::max(mostGreen, colour().g);
  EXPECT_GT(mostGreen, view.flickeringColor.g + 0.8f * (resting.g - view.flickeringColor.g));
  // A hit on an enemy puts the arrows back and starts the wait again.
  MobWasDamagedEvent::args = DamageArgs{.targetMob = &enemy, .sourceMob = mobs_->Player()};
  Level().events.Invoke<MobWasDamagedEvent>();
  Step();
  EXPECT_EQ(colour(), resting) << "after a hit";
  StepSeconds(7.5);
  EXPECT_EQ(colour(), resting) << "a wait begun anew";
}

TEST_F(HudLevelDrawing, TheLowHealthRimReddensTheEdgesAndLeavesTheMiddleClear) {
  PlayFirstLevel();
  Show(ZavuduUiUiElement::DamageIndicator);
  display_.SetDrawing(true);
  Step();
  const engine::Image before = display_.Capture();
  PlayerHealthEvent::health = mobs_->Player()->Health();
  PlayerHealthEvent::health->SetValue(PlayerHealthEvent::health->Value() / 5);
  Level().InvokeEventInParents<PlayerHealthEvent>();
  // The pulse's peak.
  StepSeconds(1);
  const engine::Image critical = display_.Capture();
  Draw("hud_level_critical");
  PlayerHealthEvent::health = nullptr;
  const auto redder = [&](int x, int y) {
    return static_cast<int>(critical.At(x, y).r) - critical.At(x, y).g -
           (static_cast<int>(before.At(x, y).r) - before.At(x, y).g);
  };
  EXPECT_LT(redder(size_.width / 2, size_.height / 2), 20);
  EXPECT_GT(redder(4, size_.height / 2), 60);
  EXPECT_GT(redder(size_.width - 4, size_.height / 2), 60);
}

}  // namespace
}  // namespace zavudu::testing
