#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/effects/particle_system.h"
#include "engine/models/mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "foundation/text/format.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/scene/camera_view_anchors.h"
#include "gameplay/scene/interactive_object.h"
#include "gameplay/shooting/physics_controller.h"
#include "support/app/game_test.h"
#include "tables/battle/mob_tables.h"

// The real game, in each scene of the campaign: wherever the sight can rest from the player's
// stand, a shot stops on the solid thing that is drawn there, no farther behind it than the tenth
// of a metre by which its mark is drawn nearer the eye, and nowhere in the air before it; and a hit
// on each solid thing plays an effect there. A thing is solid when it takes shots somewhere: the
// bushes, the clouds, the far hills and the roof of the boss's tower take none, the leaves of a
// tree let shots through to what is behind them, and a flat figure such as the scarecrow is drawn
// by its boards, between which shots go by. Each prop of a table is struck from the stand
// in the levels where it stands. On the summit no snowman stands between the eye and an enemy. In
// every level with walls, a barrel or an enemy seen past a wall's end or over its top takes the
// shot, and one behind the wall's drawn stones does not.

namespace zavudu::testing {
namespace {

constexpr float kReach = 100;
/// How far the mark of a shot is drawn nearer the eye than the point struck.
constexpr float kMarkLift = 0.1f;
/// Nearer than what is drawn by this much, a shot stops in the air.
constexpr float kInTheAir = 0.25f;
constexpr float kStepDegrees = 0.25f;
/// A fault on fewer sight lines is a graze along a top that the jitter of a stone bumps up.
constexpr int kFewestLines = 3;

struct Triangle {
  engine::Vec3 a, b, c;
};

/// A few neighbouring triangles of one thing that is drawn, and the box round them.
struct Patch {
  engine::SceneObject* thing;
  engine::Bounds bounds;
  std::vector<Triangle> triangles;
};

/// The distance along `ray` to where it enters `box`; none when it misses.
std::optional<float> Enter(const engine::Ray& ray, const engine::Bounds& box) {
  float near = 0, far = kReach;
  for (int axis = 0; axis < 3; ++axis) {
    const float inverse = 1.0f / ray.direction[axis];
    float a = (box.min[axis] - ray.origin[axis]) * inverse;
    float b = (box.max[axis] - ray.origin[axis]) * inverse;
    if (a > b) std::swap(a, b);
    near = std::max(near, a);
    far = std::min(far, b);
    if (near > far) return std::nullopt;
  }
  return near;
}

/// The distance along `ray` to where it crosses the triangle, from either side; none when it
/// misses.
std::optional<float> Cross(const engine::Ray& ray, const Triangle& t) {
  const engine::Vec3 ab = t.b - t.a, ac = t.c - t.a;
  const engine::Vec3 p = glm::cross(ray.direction, ac);
  const float det = glm::dot(ab, p);
  if (std::abs(det) < 1e-9f) return std::nullopt;
  const engine::Vec3 s = ray.origin - t.a;
  const float u = glm::dot(s, p) / det;
  const engine::Vec3 q = glm::cross(s, ab);
  const float v = glm::dot(ray.direction, q) / det;
  if (u < 0 || v < 0 || u + v > 1) return std::nullopt;
  const float distance = glm::dot(ac, q) / det;
  if (distance <= 0) return std::nullopt;
  return distance;
}

/// A prop that takes shots, and the levels, by the count of those won before, in which a sight line
/// from the stand strikes it.
struct StruckProp {
  const char* name;
  int32_t first, last;
};
constexpr StruckProp kStruckProps[] = {
    {"Scarecrow", 1, 1},
    {"Snowman", 8, 11},
};

/// What a sight line meets, and how a shot along it ends.
struct Cell {
  enum Lie { Open, Stopped, Through, InTheAir };
  Lie lie = Open;
  /// The solid thing at fault: the one drawn, or the one that stopped the shot in the air.
  engine::SceneObject* thing = nullptr;
  engine::RaycastHit hit;
};

class SolidWorldTest : public GameTest, public ::testing::WithParamInterface<int32_t> {
 protected:
  /// Plays into the campaign level after `GetParam()` won ones, in a window that does not draw.
  void PlayTheLevel() {
    ASSERT_NO_FATAL_FAILURE(PlayTheLevelAfter(GetParam()));
    StepSeconds(1);
    world_ = engine::FindObject("World");
    ASSERT_TRUE(world_);
  }

  /// The object right under "World" that holds `object`; null outside it.
  engine::SceneObject* ThingOf(engine::SceneObject& object) const {
    engine::SceneObject* at = &object;
    while (at->Parent() && at->Parent() != world_) at = at->Parent();
    return at->Parent() == world_ ? at : nullptr;
  }

  /// Whether shots are meant to stop on the thing: it has a solid collider that they meet, and it
  /// is no tree, whose leaves let them through.
  static bool Solid(engine::SceneObject& thing) {
    if (thing.Name() == "Tree") return false;
    return std::ranges::any_of(
        thing.GetComponentsInChildren<engine::Collider>(), [](const engine::Collider* collider) {
          return collider->Enabled() && !collider->IsTrigger() &&
                 (collider->Object().LayerBit() & engine::physics::kDefaultRaycastLayers);
        });
  }

  /// Whether the thing struck is a prop that a shot sets loose or blows up, such as a fence, whose
  /// one box, which its fall needs, takes the shots in the gaps between its pickets as well; those
  /// are passed over here.
  static bool SetLoose(const engine::RaycastHit& hit) {
    const auto* prop = hit.collider->Object().GetComponentInParent<InteractiveObject>();
    return prop && prop->AffectedByHit && prop->Type != InteractiveObjectType::Building;
  }

  /// Every triangle drawn in the world, mobs aside, in patches of a few: the meshes', and the two
  /// of each flat figure's board.
  void CollectPatches() {
    for (engine::MeshRenderer* renderer : engine::FindComponents<engine::MeshRenderer>()) {
      engine::SceneObject* thing = DrawnThing(*renderer);
      if (!thing || !renderer->GetMesh()) continue;
      // The roof of the boss's tower takes no shots: it would catch the crown that a shot knocks
      // off his head, a hand's breadth below it.
      if (renderer->Object().Name() == "Roof") thing = &renderer->Object();
      const engine::Mesh& mesh = *renderer->GetMesh();
      const engine::Mat4& world = renderer->Object().WorldMatrix();
      for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) {
          return engine::TransformPoint(world, mesh.positions[mesh.indices[i + k]]);
        };
        AddTriangle(thing, {corner(0), corner(1), corner(2)});
      }
    }
    for (engine::SpriteRenderer* renderer : engine::FindComponents<engine::SpriteRenderer>()) {
      engine::SceneObject* thing = DrawnThing(*renderer);
      if (!thing) continue;
      const engine::Rect rect = renderer->LocalRect();
      const engine::Mat4& world = renderer->Object().WorldMatrix();
      const auto corner = [&](float x, float y) {
        return engine::TransformPoint(
            world, engine::Vec3(rect.Min() + rect.Size() * engine::Vec2(x, y), 0));
      };
      AddTriangle(thing, {corner(0, 0), corner(0, 1), corner(1, 1)});
      AddTriangle(thing, {corner(0, 0), corner(1, 1), corner(1, 0)});
    }
  }

  /// The thing under "World" that `renderer` draws; null for a mob's, one outside the world, or
  /// one that is not drawn.
  engine::SceneObject* DrawnThing(engine::Renderer& renderer) const {
    if (!renderer.IsActiveAndEnabled()) return nullptr;
    if (renderer.Object().GetComponentInParent<MobHierarchy>()) return nullptr;
    return ThingOf(renderer.Object());
  }

  void AddTriangle(engine::SceneObject* thing, const Triangle& triangle) {
    if (patches_.empty() || patches_.back().thing != thing ||
        patches_.back().triangles.size() == 16)
      patches_.push_back({thing, {}, {}});
    Patch& patch = patches_.back();
    if (patch.triangles.empty()) patch.bounds = {triangle.a, triangle.a};
    for (const engine::Vec3& point : {triangle.a, triangle.b, triangle.c})
      patch.bounds.Encapsulate(point);
    patch.triangles.push_back(triangle);
  }

  /// The nearest drawn thing along `ray` within the shot's reach, and its distance.
  std::pair<engine::SceneObject*, float> Seen(const engine::Ray& ray) const {
    std::pair<engine::SceneObject*, float> seen{nullptr, kReach};
    for (const Patch& patch : patches_) {
      const std::optional<float> box = Enter(ray, patch.bounds);
      if (!box || *box > seen.second) continue;
      for (const Triangle& triangle : patch.triangles)
        if (const std::optional<float> at = Cross(ray, triangle); at && *at < seen.second)
          seen = {patch.thing, *at};
    }
    return seen;
  }

  /// How a shot from the eye along `direction` ends, against what is drawn there.
  Cell Shoot(engine::Vec3 eye, engine::Vec3 direction) const {
    const engine::Ray ray(eye, direction);
    const auto [seen, distance] = Seen(ray);
    ShotArgs shot{.originalRay = ray};
    const engine::RaycastHit* hit = physics_->Raycast(shot) ? &shot.raycastHits.front() : nullptr;
    // A mob in the way is another matter.
    if (hit && hit->collider && hit->collider->Object().GetComponentInParent<MobHierarchy>())
      return {};
    engine::SceneObject* struck = hit && hit->collider ? ThingOf(hit->collider->Object()) : nullptr;
    if (hit && hit->distance < distance - kInTheAir && struck && Solid(*struck) && !SetLoose(*hit))
      return {Cell::InTheAir, struck, *hit};
    if (!seen || !Solid(*seen)) return {};
    if (!hit || hit->distance > distance + kMarkLift) return {Cell::Through, seen, {}};
    return {Cell::Stopped, seen, *hit};
  }

  /// Sight lines a quarter of a degree apart over all that the sight can rest on, from the player's
  /// stand: between the side views and between the views up and down.
  std::vector<std::vector<Cell>> ShootEverywhere() const {
    const auto* anchors = engine::FindComponent<CameraViewAnchors>(engine::Inactive::Include);
    EXPECT_TRUE(anchors && anchors->Left && anchors->Right && anchors->Top && anchors->Bottom);
    if (!anchors) return {};
    const auto signedAngle = [](float degrees) { return degrees > 180 ? degrees - 360 : degrees; };
    const float left = signedAngle(anchors->Left->Euler().y);
    const float right = signedAngle(anchors->Right->Euler().y);
    const float up = signedAngle(anchors->Top->Euler().x);
    const float down = signedAngle(anchors->Bottom->Euler().x);
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    std::vector<std::vector<Cell>> cells;
    for (float yaw = left; yaw <= right; yaw += kStepDegrees) {
      cells.emplace_back();
      for (float pitch = up; pitch <= down; pitch += kStepDegrees)
        cells.back().push_back(Shoot(eye, engine::FromEuler({pitch, yaw, 0}) * engine::kForward));
    }
    return cells;
  }

  engine::SceneObject* world_ = nullptr;
  std::vector<Patch> patches_;
  Ref<PhysicsController> physics_;
};

/// The effects that play within a few centimetres of `point`.
bool EffectPlaysAt(engine::Vec3 point) {
  return std::ranges::any_of(engine::FindComponents<engine::ParticleSystem>(),
                             [&](const engine::ParticleSystem* system) {
                               return glm::distance(system->Object().Position(), point) < 0.05f;
                             });
}

// Faults are counted only inside a patch of one kind, with the same fault on all four sides and on
// a few sight lines, so that a sight line that grazes an edge, where a box and a rounded mesh part
// by a hair, counts for nothing, while a rail, a roof or a gap between posts a hand wide at 30 m
// is found.
TEST_P(SolidWorldTest, AShotStopsWhereASolidThingIsDrawnAndShowsItsHit) {
  ASSERT_NO_FATAL_FAILURE(PlayTheLevel());
  physics_ = Root().TryFindServiceDebug<PhysicsController>();
  CollectPatches();
  const std::vector<std::vector<Cell>> cells = ShootEverywhere();
  ASSERT_GT(cells.size(), 2u);
  // Each kind of fault on each thing, with how many lines show it and where the first is.
  std::map<std::string, std::pair<int, std::string>> faults;
  std::map<engine::SceneObject*, engine::RaycastHit> struck;
  for (size_t x = 1; x + 1 < cells.size(); ++x)
    for (size_t y = 1; y + 1 < cells[x].size(); ++y) {
      const Cell& cell = cells[x][y];
      if (cell.lie == Cell::Stopped) struck.try_emplace(cell.thing, cell.hit);
      if (cell.lie != Cell::Through && cell.lie != Cell::InTheAir) continue;
      const auto same = [&](const Cell& other) {
        return other.lie == cell.lie && other.thing == cell.thing;
      };
      if (!same(cells[x - 1][y]) || !same(cells[x + 1][y]) || !same(cells[x][y - 1]) ||
          !same(cells[x][y + 1]))
        continue;
      auto& [count, first] =
          faults[Format("{0}: {1}", cell.thing->Path(),
                        cell.lie == Cell::Through ? "the shot goes through it"
                                                  : "the shot stops in the air before it")];
      if (count++ == 0) first = Format("{0} right and {1} down", x, y);
    }
  for (const auto& [fault, seen] : faults)
    if (seen.first >= kFewestLines)
      ADD_FAILURE() << fault << ", on " << seen.first << " sight lines, first " << seen.second
                    << " of the quarter-degree grid";

  // The surface's own effect, without the weapon's, which plays on any hit. A barrel's hit is its
  // explosion, which other tests show.
  for (const auto& [thing, hit] : struck) {
    const auto* prop = hit.collider->Object().GetComponentInParent<InteractiveObject>();
    if (prop && prop->Type == InteractiveObjectType::Exploder) continue;
    physics_->PlayHitFX(hit, nullptr);
    EXPECT_TRUE(StepUntil([&] { return EffectPlaysAt(hit.point); }, 30))
        << "a hit on " << thing->Path() << " shows";
  }
  EXPECT_FALSE(struck.empty());
  for (const StruckProp& prop : kStruckProps) {
    if (GetParam() < prop.first || GetParam() > prop.last) continue;
    EXPECT_TRUE(std::ranges::any_of(
        struck, [&](const auto& entry) { return entry.first->Name() == prop.name; }))
        << "a shot from the stand strikes a " << prop.name;
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// Whether `object` is `top` or lies under it.
bool Under(const engine::SceneObject* object, const engine::SceneObject* top) {
  for (; object && top; object = object->Parent())
    if (object == top) return true;
  return false;
}

/// Whether the zone is on one of the enemy's weapons.
bool Weapon(const MobController& mob, const engine::Collider& zone) {
  return Under(&zone.Object(), mob.RightWeapon.Get()) ||
         Under(&zone.Object(), mob.LeftWeapon.Get());
}

/// Whether the zone is the enemy's head or his hat, which a shot strikes for a head shot.
bool Head(const MobController& mob, const engine::Collider& zone) {
  return &zone.Object() == mob.Head.Get() || &zone.Object() == mob.Hat.Get();
}

/// Whether the thing is one of the low walls that bandits crouch behind.
bool IsWall(const engine::SceneObject* thing) { return thing && thing->Name() == "Wall"; }

/// The levels played through from their stands, with the enemies watched along the way.
class EnemySightTest : public SolidWorldTest {
 protected:
  using Moment = std::function<void(const std::string& moment)>;
  using ZoneLine =
      std::function<void(const engine::Ray&, const engine::Collider& zone, const MobController&)>;

  /// Plays the level and calls `watch` as the wave opens, each half second for fourteen seconds
  /// once the enemies have seen the player, by which the late ones of the first wave have come,
  /// and each half second for eight seconds after each later wave could come, once the one before
  /// has fallen, at its own stand in a level of several. `ending` is called as each wave's watch
  /// ends.
  void PlayTheWaves(const Moment& watch, const std::function<void()>& ending = {}) {
    camera_ = Root().TryFindServiceDebug<ShootingCameraController>();
    ASSERT_TRUE(camera_);
    watch("as the wave opens");
    Root().TryFindServiceDebug<MobsManager>()->DetectPlayer();
    for (int half = 1; half <= 28 && Playing(); ++half) {
      StepSeconds(0.5);
      watch(Format("{0} s after the player is seen", half / 2.0f));
    }
    const auto physics = Root().TryFindServiceDebug<PhysicsController>();
    for (int wave = 2; wave <= 4 && Playing(); ++wave) {
      if (ending) ending();
      physics->WaveKill();
      for (int half = 1; half <= 16 && Playing(); ++half) {
        StepSeconds(0.5);
        watch(Format("{0} s after wave {1} could come", half / 2.0f, wave));
      }
    }
    if (ending && Playing()) ending();
  }

  /// Lines from the eye to points across each zone of every living enemy, within the bounds of the
  /// view, as many metres apart as `lattice` gives for the zone; none where it gives 0.
  void LinesToTheEnemies(
      const std::function<float(const MobController&, const engine::Collider&)>& lattice,
      const ZoneLine& line) {
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    const engine::Vec4 bounds = camera_->ViewBounds();
    for (const auto& mob : Root().TryFindServiceDebug<MobsManager>()->EnemyMobs()) {
      if (!mob || mob->IsDead() || !mob->Instance() || !mob->Instance()->ActiveInHierarchy())
        continue;
      for (engine::Collider* zone : mob->Instance()->GetComponentsInChildren<engine::Collider>()) {
        const float apart = zone->Enabled() && !zone->IsTrigger() ? lattice(*mob, *zone) : 0;
        if (apart <= 0) continue;
        const engine::Bounds box = zone->WorldBounds();
        const engine::Vec3 center = (box.min + box.max) / 2.0f;
        const engine::Vec3 sight = glm::normalize(center - eye);
        const engine::Vec3 right = glm::normalize(glm::cross(engine::kUp, sight));
        const engine::Vec3 up = glm::cross(sight, right);
        const float reach = glm::length(box.max - box.min) / 2;
        for (float u = -reach; u <= reach; u += apart)
          for (float v = -reach; v <= reach; v += apart) {
            const engine::Vec3 d = center + right * u + up * v - eye;
            const float pitch = -glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
            const float yaw = glm::degrees(std::atan2(d.x, d.z));
            if (yaw < bounds.x || yaw > bounds.x + bounds.z || pitch < bounds.y ||
                pitch > bounds.y + bounds.w)
              continue;
            line(engine::Ray(eye, glm::normalize(d)), *zone, *mob);
          }
      }
    }
  }

  Ref<ShootingCameraController> camera_;
};

// On the summit, from the player's stand, as the level plays: no snowman stands between the eye
// and a part of an enemy's zones that the sight can rest on and that nothing else hides.
class SnowmanSightTest : public EnemySightTest {
 protected:
  /// Lines a tenth of a metre apart across each zone of every living enemy, his weapons aside.
  void WatchTheEnemies(const std::string& moment) {
    LinesToTheEnemies([](const MobController& mob,
                         const engine::Collider& zone) { return Weapon(mob, zone) ? 0 : kLattice; },
                      [&](const engine::Ray& ray, const engine::Collider& zone,
                          const MobController& mob) { Watch(ray, zone, mob, moment); });
  }

  /// Counts `ray` against the snowman that it meets on its way to `zone`, when nothing else solid
  /// but mobs and snowmen lies before the zone; a ray that misses the zone counts for nothing.
  void Watch(const engine::Ray& ray, const engine::Collider& zone, const MobController& mob,
             const std::string& moment) {
    ++lines_;
    engine::SceneObject* snowman = nullptr;
    for (const engine::RaycastHit& hit : engine::physics::RaycastAll(ray, kReach)) {
      if (hit.collider.Get() == &zone) {
        if (!snowman) return;
        const engine::Vec3 at = snowman->Position();
        auto& [count, first] = blocked_[Format("the snowman at ({0:F2}, {1:F2}) hides mob {2}",
                                               at.x, at.z, mob.Entry ? mob.Entry->Id : 0)];
        if (count++ == 0) {
          const engine::Vec3 feet = mob.Instance()->Position();
          first = Format("{0}: his {1}, at ({2:F1}, {3:F1})", moment, zone.Object().Name(), feet.x,
                         feet.z);
        }
        return;
      }
      if (hit.collider->IsTrigger() || hit.collider->Object().GetComponentInParent<MobHierarchy>())
        continue;
      engine::SceneObject* thing = ThingOf(hit.collider->Object());
      if (!thing || thing->Name() != "Snowman") return;
      snowman = thing;
    }
  }

  static constexpr float kLattice = 0.1f;
  int lines_ = 0;
  /// For each snowman and enemy that it hides, on how many lines, and the first.
  std::map<std::string, std::pair<int, std::string>> blocked_;
};

TEST_P(SnowmanSightTest, NoSnowmanStandsBetweenTheStandAndAnEnemy) {
  ASSERT_NO_FATAL_FAILURE(PlayTheLevel());
  ASSERT_NO_FATAL_FAILURE(
      PlayTheWaves([this](const std::string& moment) { WatchTheEnemies(moment); }));
  EXPECT_GT(lines_, 10000) << "lines to the enemies";
  for (const auto& [fault, lines] : blocked_)
    ADD_FAILURE() << fault << " on " << lines.first << " lines, first " << lines.second;
  TakeReports();
}

/// What becomes of the shots along sight lines to a kind of target that pass by a wall on their
/// way: of the lines on which nothing solid is drawn before the target, how many a wall stops; of
/// those on which a wall is drawn before it, how many reach it all the same, and how many the wall
/// stops.
struct WallLines {
  int seen = 0, stopped = 0, through = 0, covered = 0;
};

/// Within this of a wall's drawn stones, a sight line passes by it.
constexpr float kByAWall = 0.1f;
/// A wall may stop or let by a shot on this many sight lines on the barrels of a level, and on one
/// line in `kOneIn` on its enemies, watched on many moments: each a graze along an edge of its
/// stones.
constexpr int kGrazes = 2;
constexpr int kOneIn = 500;

// In each level with walls, from each stand, as the level plays: a shot along a sight line that
// passes a wall's end or its top, on which a barrel or a part of an enemy is drawn first, strikes
// it and not the wall; and one on which the wall is drawn before an enemy stops on the wall.
class WallSightTest : public EnemySightTest {
 protected:
  /// The boxes round the drawn stones of the walls, widened by `kByAWall`.
  void FindTheWalls() {
    std::map<engine::SceneObject*, engine::Bounds> walls;
    for (const Patch& patch : patches_) {
      if (!IsWall(patch.thing)) continue;
      auto [at, added] = walls.try_emplace(patch.thing, patch.bounds);
      if (!added) at->second.Encapsulate(patch.bounds);
    }
    for (auto& [wall, box] : walls) walls_.push_back({box.min - kByAWall, box.max + kByAWall});
  }

  /// Whether `ray` passes by a wall within `reach` of the eye.
  bool PassesAWall(const engine::Ray& ray, float reach) const {
    return std::ranges::any_of(walls_, [&](const engine::Bounds& wall) {
      const std::optional<float> at = Enter(ray, wall);
      return at && *at < reach;
    });
  }

  /// Lines two centimetres apart across the head of every living enemy, and four across each of
  /// his other zones, his weapons aside.
  void WatchTheEnemies() {
    LinesToTheEnemies(
        [](const MobController& mob, const engine::Collider& zone) {
          return Weapon(mob, zone) ? 0 : Head(mob, zone) ? 0.02f : 0.04f;
        },
        [&](const engine::Ray& ray, const engine::Collider& zone, const MobController& mob) {
          const float reach = glm::length(zone.WorldBounds().Center() - ray.origin);
          if (!PassesAWall(ray, reach)) return;
          const std::vector<engine::RaycastHit> hits = Hits(ray);
          const auto on = std::ranges::find_if(
              hits, [&](const engine::RaycastHit& hit) { return hit.collider.Get() == &zone; });
          if (on == hits.end() || !PassesAWall(ray, on->distance)) return;
          const auto [seen, distance] = Seen(ray);
          Count(enemies_, seen && distance < on->distance ? seen : nullptr, distance,
                Under(&hits.front().collider->Object(), mob.Instance()), hits.front());
        });
  }

  /// Lines from the stand, unless it has been watched from already, to points two centimetres
  /// apart across and five up each barrel.
  void WatchTheBarrels() {
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    if (std::ranges::any_of(stands_, [&](engine::Vec3 at) { return glm::distance(at, eye) < 1; }))
      return;
    stands_.push_back(eye);
    for (const Exploder* exploder : engine::FindComponents<Exploder>()) {
      engine::SceneObject* barrel = ThingOf(const_cast<engine::SceneObject&>(exploder->Object()));
      const engine::Vec3 at = exploder->Object().Position();
      for (float dx = -0.6f; dx <= 0.6f; dx += 0.02f)
        for (float dy = 0.0f; dy <= 1.2f; dy += 0.05f) {
          const engine::Ray ray(eye, glm::normalize(at + engine::Vec3(dx, dy, 0) - eye));
          const std::vector<engine::RaycastHit> hits = Hits(ray);
          const auto on = std::ranges::find_if(hits, [&](const engine::RaycastHit& hit) {
            return ThingOf(hit.collider->Object()) == barrel;
          });
          if (on == hits.end() || !PassesAWall(ray, on->distance) ||
              hits.front().collider->Object().GetComponentInParent<MobHierarchy>())
            continue;
          const auto [seen, distance] = Seen(ray);
          if (seen == barrel)
            Count(barrels_, nullptr, distance, on == hits.begin(), hits.front());
          else if (seen && distance < on->distance)
            Count(barrels_, seen, distance, on == hits.begin(), hits.front());
        }
    }
  }

  /// The hits of a shot along `ray`, nearest first.
  std::vector<engine::RaycastHit> Hits(const engine::Ray& ray) const {
    ShotArgs shot{.originalRay = ray};
    if (!physics_->Raycast(shot)) return {};
    std::erase_if(shot.raycastHits, [](const engine::RaycastHit& hit) { return !hit.collider; });
    return shot.raycastHits;
  }

  /// Counts a line on a target: `drawnBefore` is the thing drawn before it, if any, `drawn` how
  /// far off that is, `reached` whether the shot strikes the target first, and `first` the first
  /// hit of the shot. A shot that strikes a part of an enemy that stands out before the wall has
  /// not gone through it.
  void Count(WallLines& lines, const engine::SceneObject* drawnBefore, float drawn, bool reached,
             const engine::RaycastHit& first) const {
    const bool wall = IsWall(ThingOf(first.collider->Object()));
    if (!drawnBefore) {
      lines.seen += reached || wall;
      lines.stopped += wall;
    } else if (IsWall(drawnBefore)) {
      lines.through += reached && first.distance > drawn + kMarkLift;
      lines.covered += !reached && wall;
    }
  }

  std::vector<engine::Bounds> walls_;
  std::vector<engine::Vec3> stands_;
  WallLines barrels_, enemies_;
};

TEST_P(WallSightTest, ATargetSeenPastAWallTakesTheShotAndOneBehindItDoesNot) {
  ASSERT_NO_FATAL_FAILURE(PlayTheLevel());
  physics_ = Root().TryFindServiceDebug<PhysicsController>();
  CollectPatches();
  FindTheWalls();
  ASSERT_FALSE(walls_.empty());
  // The barrels stand through the blasts that make each wave fall, to be seen from the next stand.
  for (Exploder* exploder : engine::FindComponents<Exploder>())
    if (auto* prop = exploder->Object().GetComponent<InteractiveObject>())
      prop->AffectedByExplosion = false;
  ASSERT_NO_FATAL_FAILURE(PlayTheWaves([this](const std::string&) { WatchTheEnemies(); },
                                       [this] { WatchTheBarrels(); }));
  const auto figures = [](const WallLines& lines) {
    return Format("{0} seen, {1} stopped, {2} through, {3} covered", lines.seen, lines.stopped,
                  lines.through, lines.covered);
  };
  SCOPED_TRACE(Format("barrels: {0}; enemies: {1}", figures(barrels_), figures(enemies_)));
  EXPECT_LE(barrels_.stopped, kGrazes) << "lines on a barrel that a wall stops";
  EXPECT_LE(barrels_.through, kGrazes) << "lines on a wall that set off the barrel behind it";
  EXPECT_GT(enemies_.seen, 1000) << "lines on the enemies past the walls";
  EXPECT_LE(enemies_.stopped * kOneIn, enemies_.seen) << "lines on an enemy that a wall stops";
  EXPECT_GT(enemies_.covered, 10000) << "lines on a wall before an enemy";
  EXPECT_LE(enemies_.through * kOneIn, enemies_.covered)
      << "lines on a wall that reach the enemy behind it";
  TakeReports();
}

INSTANTIATE_TEST_SUITE_P(Campaign, SolidWorldTest, ::testing::Range(0, 12),
                         [](const auto& info) { return Format("after_{0}_won", info.param); });
// Every level with walls: the barn yard, the mill road and the boss's yard of each chapter, and
// the canyon's patrol.
INSTANTIATE_TEST_SUITE_P(Campaign, WallSightTest,
                         ::testing::Values(1, 2, 3, 5, 6, 7, 9, 10, 11, 13),
                         [](const auto& info) { return Format("after_{0}_won", info.param); });
// The summit's four levels.
INSTANTIATE_TEST_SUITE_P(Campaign, SnowmanSightTest, ::testing::Range(8, 12),
                         [](const auto& info) { return Format("after_{0}_won", info.param); });

}  // namespace
}  // namespace zavudu::testing
