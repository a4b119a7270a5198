#include <glm/geometric.hpp>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/world_text.h"
#include "engine/ui/graphics/world_text_layout.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/stats/stat_model.h"
#include "gameplay/stats/stats_holder.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "tables/ids/stat_ids.h"
#include "ui/framework/screen_views.h"

// The real game, in the first stage's third wave, whose bandits come in helmets and visors: the
// player raises the scope onto a helmet and lets go. The helmet takes the shot, which leaves no
// number, and its words tell of it through the scope and, grown, in the open view that the scope
// leaves a moment later. With ZAVUDU_SHOTS naming a folder, both views are kept there.

namespace zavudu::testing {
namespace {

/// The smallest letters a small phone reads, in pixels: the glyphs' box stands taller.
constexpr float kReadablePixels = 12;

class HelmetShotTest
    : public GameTest,
      public ::testing::WithParamInterface<std::tuple<engine::ScreenSize, const char*>> {
 protected:
  HelmetShotTest() {
    engine::Engine::Current().SetScreen(Window());
    engine_->Get<engine::Device>().SetLocale(Language());
  }

  static engine::ScreenSize Window() { return std::get<0>(GetParam()); }
  static std::string Language() { return std::get<1>(GetParam()); }

  /// A living bandit whose helmet or visor the eye sees before anything else; null otherwise.
  MobController* HelmetInSight() {
    for (const auto& mob : Root().TryFindServiceDebug<MobsManager>()->EnemyMobs())
      if (mob->IsMobLoaded && mob->Instance() && !mob->IsDead() && mob->Hat &&
          (mob->Hat->Path().find("hat_helmet") != std::string::npos ||
           mob->Hat->Path().find("hat_visor") != std::string::npos) &&
          FirstStruck(mob->Hat->Position()) == mob->Hat.Get())
        return mob.get();
    return nullptr;
  }

  /// Kills the first bandit in the line of fire, with a head shot; the wave's next ones come as
  /// the ones before fall.
  void KillOneInTheWay() {
    const auto mobs = Root().TryFindServiceDebug<MobsManager>();
    const auto physics = Root().TryFindServiceDebug<PhysicsController>();
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    for (const auto& mob : mobs->EnemyMobs()) {
      if (!mob->IsMobLoaded || mob->IsDead() || !mob->Head) continue;
      ShotArgs shot{.originalRay = {eye, glm::normalize(mob->Head->Position() - eye)},
                    .sourceMob = Ref<MobController>(mobs->Player())};
      if (physics->Raycast(shot)) return physics->HandleHeroShot(shot);
    }
  }

  /// The screen box of the flying words `words`; none while they do not fly.
  static std::optional<engine::Rect> Words(const std::string& words) {
    for (const engine::WorldText* text : engine::FindComponents<engine::WorldText>()) {
      const engine::SceneObject* parent = text->Object().Parent();
      if (!parent || parent->Name() != "DamageLabelContainer" ||
          !text->Object().ActiveInHierarchy() || text->GetText() != words)
        continue;
      const auto box = engine::ScreenBoxOf(*text, *engine::Camera::Main());
      return box ? std::optional(box->rect) : std::optional(engine::Rect{});
    }
    return std::nullopt;
  }

  std::string Name() const {
    return Language() + "_" + std::to_string(Window().width) + "x" +
           std::to_string(Window().height);
  }
};

// A shot on a helmet that takes it shows the helmet's line where the player looks, in the scope
// and after it: the open view's letters stay as readable as the scope's, and on the screen.
TEST_P(HelmetShotTest, AHelmetThatStopsAShotSaysSoInTheScopeAndAfterIt) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 2);
  ASSERT_TRUE(PlayUntil([this] {
    PassTheScreensBefore();
    return Playing();
  })) << "the third wave plays";
  Root()
      .TryFindServiceDebug<PlayerMobHolder>()
      ->Mob->StatsHolder->GetStat(GameStats::Hp)
      .SetInitialValue(1e6f);
  // A shot tells the bandits where the player stands, and their waves come.
  Root().TryFindServiceDebug<ShootingController>()->Shoot();
  int frame = 0;
  ASSERT_TRUE(PlayUntil([&] {
    if (HelmetInSight()) return true;
    if (++frame % 30 == 0) KillOneInTheWay();
    return false;
  })) << "a helmeted bandit stands in sight";
  MobController* bandit = HelmetInSight();
  const Ref<engine::SceneObject> helmet = bandit->Hat;

  ASSERT_NO_FATAL_FAILURE(RaiseTheScope());
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  SteerTheScopeTo([&] { return helmet ? std::optional(helmet->Position()) : std::nullopt; });
  ASSERT_TRUE(helmet && FirstStruck(helmet->Position()) == helmet.Get()) << "on the helmet";
  const bool visor = helmet->Path().find("visor") != std::string::npos;
  const std::string words =
      Language() == "fr"
          ? (visor ? "Casque à visière\nà terre !" : "Casque de patrouille\nà terre !")
          : (visor ? "Visor helmet off!" : "Patrol helmet off!");
  const float health = bandit->Health()->Value();
  engine::Get<engine::Input>().ReleaseTouch(0);
  Step(5);
  EXPECT_EQ(bandit->Health()->Value(), health) << "the helmet took the shot";
  EXPECT_FALSE(bandit->Hat) << "and fell";
  ASSERT_TRUE(aiming->IsAiming());
  const std::optional<engine::Rect> scoped = Words(words);
  ASSERT_TRUE(scoped) << "read through the scope";
  SaveShot("helmet-" + Name() + "-0-scoped");

  ASSERT_TRUE(StepUntil([&] { return aiming->Progress() <= 0; }, 120)) << "the scope comes down";
  StepSeconds(0.5f);
  const std::optional<engine::Rect> open = Words(words);
  ASSERT_TRUE(open) << "the words fly on in the open view";
  EXPECT_GE(open->height, kReadablePixels * 1.2f) << "its letters as readable as the scope's";
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  EXPECT_GE(open->x, 0);
  EXPECT_LE(open->x + open->width, static_cast<float>(screen.width)) << "and whole on the screen";
  EXPECT_LE(open->width, 0.75f * static_cast<float>(screen.width));
  SaveShot("helmet-" + Name() + "-1-open");
  StepSeconds(2.2f);
  EXPECT_FALSE(Words(words)) << "gone with their flight";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, HelmetShotTest,
                         ::testing::Combine(::testing::Values(engine::ScreenSize{360, 640},
                                                              engine::ScreenSize{1000, 600}),
                                            ::testing::Values("en", "fr")),
                         [](const auto& info) {
                           const engine::ScreenSize size = std::get<0>(info.param);
                           return std::string(std::get<1>(info.param)) + "_" +
                                  std::to_string(size.width) + "x" + std::to_string(size.height);
                         });

}  // namespace
}  // namespace zavudu::testing
