#include <fmt/format.h>

#include <cstdlib>
#include <glm/geometric.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/files/files.h"
#include "engine/images/image.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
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
#include "tables/ids/stat_ids.h"

// The real game in the first stage's boss level, where every kind of bandit comes, each in his
// hat: the beret, the patrol helmet, the visor helmet, the crown, and the bare head. For each kind
// the scope is raised onto a bandit's head, and every pixel that his hat and head draw is shot at:
// each such shot strikes the bandit himself, never the one behind him or the scenery. With
// ZAVUDU_SHOTS naming a folder, the scoped views are kept there.

namespace zavudu::testing {
namespace {

/// What the game draws differs from what it drew before by more than this in some channel.
constexpr int kDrawnDifference = 24;
/// The runner, the one kind of bandit that wears no hat.
constexpr int32_t kBareHeaded = 13;

bool Within(const engine::SceneObject* object, const engine::SceneObject& root) {
  for (; object; object = object->Parent())
    if (object == &root) return true;
  return false;
}

bool Differ(engine::Color32 a, engine::Color32 b) {
  return std::abs(a.r - b.r) > kDrawnDifference || std::abs(a.g - b.g) > kDrawnDifference ||
         std::abs(a.b - b.b) > kDrawnDifference;
}

/// Where a bandit's head and hat are drawn: above his neck, within 0.8 m of his head's
/// middle. Whatever else moves on the screen is left out.
struct HeadOnScreen {
  float neck = 0;  // screen height
  engine::Vec2 middle;
  float radius = 0;  // pixels

  bool Holds(engine::Vec2 screen) const {
    return screen.y >= neck && glm::distance(screen, middle) <= radius;
  }
};

/// What the shots at one bandit's drawn pixels struck.
struct Tally {
  engine::Image marked;  // the drawn picture, each missed pixel in magenta
  int pixels = 0;
  int missed = 0;
  std::map<std::string, int> struck;  // what the missed shots met instead: path, or "nothing"
};

class DrawnHeadHitTest : public GameTest {
 protected:
  DrawnHeadHitTest() { engine::Engine::Current().SetScreen({540, 960}); }

  /// A living bandit of a kind not yet seen whose head the eye meets first; null otherwise.
  MobController* UnseenKindInSight() {
    for (const auto& mob : Root().TryFindServiceDebug<MobsManager>()->EnemyMobs()) {
      if (!mob->IsMobLoaded || !mob->Instance() || mob->IsDead() || !mob->Head || !mob->Entry)
        continue;
      if (seen_.contains(mob->Entry.Id())) continue;
      if (!mob->Hat && mob->Entry.Id() != kBareHeaded) continue;  // his hat was knocked off
      if (!Within(FirstStruck(HeadMiddle(*mob)), *mob->Instance())) continue;
      if (mob->Hat && FirstStruck(mob->Hat->Position()) != mob->Hat.Get()) continue;
      return mob.get();
    }
    return nullptr;
  }

  static engine::Vec3 HeadMiddle(const MobController& mob) {
    return mob.Head->Position() + mob.Head->Up() * 0.19f;
  }

  /// Kills the first bandit in the line of fire, with a head shot, so that the wave's next ones
  /// come.
  void KillOneInTheWay() {
    const auto mobs = Root().TryFindServiceDebug<MobsManager>();
    const auto physics = Root().TryFindServiceDebug<PhysicsController>();
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    for (const auto& mob : mobs->EnemyMobs()) {
      if (!mob->IsMobLoaded || mob->IsDead() || !mob->Head || !mob->Entry) continue;
      if (!seen_.contains(mob->Entry.Id())) continue;
      ShotArgs shot{.originalRay = {eye, glm::normalize(mob->Head->Position() - eye)},
                    .sourceMob = Ref<MobController>(mobs->Player())};
      if (physics->Raycast(shot)) return physics->HandleHeroShot(shot);
    }
  }

  /// Whether a shot within a pixel of `screen` strikes `bandit`. The picture is drawn with four
  /// samples a pixel, and a glowing mob's light spills past his outline, so what is drawn blurs
  /// into the pixels around its edge.
  bool StrikesNear(engine::Vec2 screen, const engine::SceneObject& bandit) {
    const engine::Camera& camera = *engine::Camera::Main();
    constexpr float kOffsets[] = {-1, -0.5f, 0, 0.5f, 1};
    for (const float dx : kOffsets)
      for (const float dy : kOffsets) {
        const engine::Ray ray = camera.ScreenPointToRay(screen + engine::Vec2(dx, dy));
        if (Within(FirstStruck(ray.PointAt(100)), bandit)) return true;
      }
    return false;
  }

  /// Shoots from the eye through every pixel where `drawn` differs from `bare` about `head`, and
  /// tallies whether `bandit` is what each shot meets first.
  Tally ShootEveryPixel(const engine::Image& drawn, const engine::Image& bare,
                        const HeadOnScreen& head, const engine::SceneObject& bandit) {
    Tally tally{.marked = drawn};
    const engine::Camera& camera = *engine::Camera::Main();
    for (int y = 0; y < drawn.height; ++y)
      for (int x = 0; x < drawn.width; ++x) {
        const engine::Vec2 screen(x + 0.5f, static_cast<float>(drawn.height - y) - 0.5f);
        if (!head.Holds(screen) || !Differ(drawn.At(x, y), bare.At(x, y))) continue;
        ++tally.pixels;
        const engine::SceneObject* struck =
            FirstStruck(camera.ScreenPointToRay(screen).PointAt(100));
        if (Within(struck, bandit) || StrikesNear(screen, bandit)) continue;
        ++tally.missed;
        tally.marked.At(x, y) = {255, 0, 255};
        ++tally.struck[struck ? struck->Path() : "nothing"];
      }
    return tally;
  }

  /// With the scope on `mob`'s head and the game held still, the tallies of his hat's pixels and
  /// of his head's.
  std::pair<Tally, Tally> ShootTheDrawnHead(MobController& mob, const std::string& name) {
    engine::FrameTime& frame = engine::Engine::Current().Frame();
    frame.scale = 0;
    const engine::Image whole = DrawShot("head-" + name);
    engine::Image hatless = whole;
    if (mob.Hat) {
      mob.Hat->SetActive(false);
      hatless = DrawShot("head-" + name + "-hatless");
      mob.Hat->SetActive(true);
    }
    mob.Instance()->SetActive(false);
    const engine::Image empty = DrawShot("head-" + name + "-empty");
    mob.Instance()->SetActive(true);
    Step();
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Vec2 middle(camera.WorldToScreenPoint(HeadMiddle(mob)));
    const HeadOnScreen head{
        .neck = camera.WorldToScreenPoint(mob.Head->Position()).y,
        .middle = middle,
        .radius = glm::distance(middle, engine::Vec2(camera.WorldToScreenPoint(
                                            HeadMiddle(mob) + camera.Object().Right() * 0.8f)))};
    std::pair<Tally, Tally> tallies{ShootEveryPixel(whole, hatless, head, *mob.Instance()),
                                    ShootEveryPixel(hatless, empty, head, *mob.Instance())};
    frame.scale = 1;
    if (const char* folder = std::getenv("ZAVUDU_SHOTS")) {
      const std::string path = std::string(folder) + "/head-" + name;
      engine::WriteFileAtomically(path + "-hat-missed.png", tallies.first.marked.ToPng());
      engine::WriteFileAtomically(path + "-head-missed.png", tallies.second.marked.ToPng());
    }
    return tallies;
  }

  std::set<int32_t> seen_;
};

std::string Describe(const Tally& tally) {
  std::string text = fmt::format("{} of {} pixels missed him", tally.missed, tally.pixels);
  for (const auto& [path, count] : tally.struck) text += fmt::format("; {} struck {}", count, path);
  return text;
}

// Every drawn pixel of a bandit's hat and head, under the scope, is a shot at that bandit.
TEST_F(DrawnHeadHitTest, EveryDrawnPixelOfAHatOrAHeadStrikesItsBandit) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 3);
  ASSERT_TRUE(PlayUntil([this] {
    PassTheScreensBefore();
    return Playing();
  })) << "the boss level plays";
  Root()
      .TryFindServiceDebug<PlayerMobHolder>()
      ->Mob->StatsHolder->GetStat(GameStats::Hp)
      .SetInitialValue(1e6f);
  Root().TryFindServiceDebug<ShootingController>()->Shoot();
  const std::set<int32_t> kinds = {12, kBareHeaded, 14, 15, 20};
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  int frame = 0;
  for (int attempt = 0; seen_ != kinds && attempt < 40; ++attempt) {
    MobController* bandit = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&] {
          if ((bandit = UnseenKindInSight())) return true;
          if (++frame % 60 == 0) KillOneInTheWay();
          return false;
        },
        7200))
        << "a bandit of every kind comes in sight: " << seen_.size() << " came";
    const int32_t kind = bandit->Entry.Id();
    const Ref<engine::SceneObject> head = bandit->Head;
    ASSERT_NO_FATAL_FAILURE(RaiseTheScope());
    SteerTheScopeTo([&] { return head ? std::optional(HeadMiddle(*bandit)) : std::nullopt; });
    // A bandit who ran out of the scope, or behind another, is shot at and looked for again.
    if (head && Within(FirstStruck(HeadMiddle(*bandit)), *bandit->Instance())) {
      seen_.insert(kind);
      const std::string hat = bandit->Hat ? bandit->Hat->Path() : "no hat";
      const auto [hatPixels, headPixels] = ShootTheDrawnHead(*bandit, std::to_string(kind));
      EXPECT_GT(hatPixels.pixels + headPixels.pixels, 1000) << "a head fills the scope";
      EXPECT_EQ(hatPixels.missed, 0)
          << "bandit " << kind << "'s " << hat << ": " << Describe(hatPixels);
      EXPECT_EQ(headPixels.missed, 0) << "bandit " << kind << "'s head: " << Describe(headPixels);
    }
    engine::Get<engine::Input>().ReleaseTouch(0);
    ASSERT_TRUE(StepUntil([&] { return aiming->Progress() <= 0; }, 240)) << "the scope comes down";
  }
  EXPECT_EQ(seen_, kinds) << "every kind of bandit came under the scope";
  TakeReports();
}

}  // namespace
}  // namespace zavudu::testing
