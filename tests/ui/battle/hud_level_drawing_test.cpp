#include <cstdlib>

#include "core/context/context.h"
#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/raw_image.h"
#include "foundation/text/format.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/battle/mob_tables.h"
#include "ui/battle/hud/live_avatars_manager.h"
#include "ui/battle/hud/ui_enemy_compas.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/elements/ui_manager.h"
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
  HudLevelDrawing() : display_(kPhone) { display_.SetDrawing(false); }

  /// Started, consented, and playing the first level with its mobs loaded.
  void PlayFirstLevel() {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([this] { return LevelLoaded(); }));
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
          Format("{0}/{1}-{2}x{3}.png", folder, name, kPhone.width, kPhone.height),
          picture.ToPng());
  }

  engine::OffscreenDisplay display_;
  Ref<MobsManager> mobs_;
};

TEST_F(HudLevelDrawing, TheFirstLevelShowsItsHudAndAnEnemyPortraitIsRenderedLive) {
  PlayFirstLevel();
  for (const char* id : {ZavuduUiUiElement::Health, ZavuduUiUiElement::Bullets,
                         ZavuduUiUiElement::EnemyCompas, ZavuduUiUiElement::EnemyList,
                         ZavuduUiUiElement::LevelObjective, ZavuduUiUiElement::RestartLevelButton})
    Show(id);
  mobs_->DetectPlayer();
  Step(30);

  const auto compas = Level().GetSharedObject<UIManager>()->TryGetElement<UIEnemyCompasController>(
      ZavuduUiUiElement::EnemyCompas);
  MobController& enemy = *mobs_->EnemyMobs().front();
  // The portrait: a display-only copy of the enemy, filmed into a texture by the avatar camera.
  engine::SceneObject& holder = engine::SceneObject::Create("PortraitProbe");
  engine::RawImage& image = holder.AddComponent<engine::RawImage>();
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
  Draw("hud_level_1");
  avatars->StopLive();
  EXPECT_FALSE(avatars->Find(enemy.Entry->Id, enemy.Hash()));
  holder.Destroy();
}

}  // namespace
}  // namespace zavudu::testing
