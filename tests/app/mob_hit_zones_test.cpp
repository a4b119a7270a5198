#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <glm/geometric.hpp>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "assets/tables/graphics_tables.h"
#include "engine/images/image.h"
#include "engine/models/mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/text/format.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "support/app/game_test.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/item_tables.h"

// The real game, in each level of the campaign: every enemy and critter is laid under a grid of
// parallel shots a centimetre and a half apart, seen from the player's stand, from below and above
// and from either side, in the poses that it takes as the wave plays. Wherever its body is drawn,
// its weapons aside, a shot meets one of its zones, but for the grazes of an edge; and no zone
// stands a hand's breadth out of what is drawn. A shot on what the head draws and wears, its neck
// aside, counts as a head shot, but for the grazes of an edge. What the head and the hat draw, and
// where a shot meets a zone of the other part first, is measured and printed beside. With
// ZAVUDU_SHOTS naming a folder, a picture of each enemy's faults is kept there.

namespace zavudu::testing {
namespace {

/// The side of a cell of the grid of parallel shots laid over an enemy.
constexpr float kCell = 0.015f;
/// How far a zone stands out of what is drawn where the picture marks it, and how far it may.
constexpr float kStandOut = 0.045f;
constexpr float kFarOut = 0.12f;
/// Drawn cells of the body that no zone takes are the grazes of a shot along an edge when they
/// are fewer than these, a patch a few centimetres across; zones that stand out, when fewer than
/// those.
constexpr int kBodyGrazes = 12;
constexpr int kFewestCells = 3;
/// Drawn cells of the head, its neck aside, that a shot takes as a body hit or as none are the
/// grazes of an edge when they are fewer than these.
constexpr int kHeadGrazes = 12;
/// The neck that every human body draws on its head bone: within this distance of the bone's
/// axis and below this height over it, at rest.
constexpr float kNeckRadius = 0.08f;
constexpr float kNeckTop = 0.055f;

/// What is drawn, or struck, along one shot. The neck, which hangs on the head's bone, and a hat
/// are drawn only: they count with the head, save where what the head itself draws and wears is
/// judged.
enum class Part { None, Body, Head, Neck, Hat };

/// What a drawn part counts as wherever a zone of either part may take it.
Part Counted(Part drawn) { return drawn == Part::Neck || drawn == Part::Hat ? Part::Head : drawn; }

struct Triangle {
  engine::Vec3 a, b, c;
  Part part;
};

/// Whether `object` is `top` or lies under it.
bool Under(const engine::SceneObject* object, const engine::SceneObject* top) {
  for (; object && top; object = object->Parent())
    if (object == top) return true;
  return false;
}

/// Whether `object` is one of the weapons that `mob` holds, or a part of one.
bool InWeapon(const MobController& mob, const engine::SceneObject* object) {
  return Under(object, mob.RightWeapon.Get()) || Under(object, mob.LeftWeapon.Get());
}

/// The triangles of its body that `mob` draws where they are now, its weapons aside: the head's,
/// its neck's and the hat's, and the rest as the body.
std::vector<Triangle> DrawnTriangles(MobController& mob) {
  engine::SceneObject* instance = mob.Instance();
  const auto under = Under;
  std::vector<Triangle> triangles;
  for (engine::MeshRenderer* renderer : instance->GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!renderer->IsActiveAndEnabled() || !renderer->GetMesh()) continue;
    const engine::SceneObject* object = &renderer->Object();
    if (InWeapon(mob, object)) continue;
    const engine::Mesh& mesh = *renderer->GetMesh();
    const auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer);
    const bool hat = under(object, mob.Hat.Get());
    const auto place = [&](uint32_t vertex) {
      if (!skinned || mesh.influences.empty())
        return engine::TransformPoint(object->WorldMatrix(), mesh.positions[vertex]);
      const engine::Mesh::Influence& influence = mesh.influences[vertex];
      engine::Vec3 point(0);
      for (int k = 0; k < 4; ++k) {
        const engine::SceneObject* bone = skinned->Bones()[influence.bones[k]].Get();
        const engine::Mat4 matrix =
            bone ? bone->WorldMatrix() * mesh.bones[influence.bones[k]].inverseBind
                 : object->WorldMatrix();
        point += influence.weights[k] * engine::TransformPoint(matrix, mesh.positions[vertex]);
      }
      return point;
    };
    const auto partOf = [&](uint32_t vertex) {
      if (hat) return Part::Hat;
      if (!skinned || mesh.influences.empty())
        return under(object, mob.Head.Get()) ? Part::Head : Part::Body;
      const engine::Mesh::Influence& influence = mesh.influences[vertex];
      const engine::SceneObject* bone = skinned->Bones()[influence.bones[0]].Get();
      return under(bone, mob.Head.Get()) ? Part::Head : Part::Body;
    };
    // Whether a vertex of the head lies in its neck, in its bone's frame at rest.
    const auto inNeck = [&](uint32_t vertex) {
      if (!skinned || mesh.influences.empty()) return false;
      const engine::Vec3 rest = engine::TransformPoint(
          mesh.bones[mesh.influences[vertex].bones[0]].inverseBind, mesh.positions[vertex]);
      return glm::length(engine::Vec2(rest.x, rest.z)) <= kNeckRadius && rest.y <= kNeckTop;
    };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
      Part part = partOf(a);
      if (part == Part::Head && inNeck(a) && inNeck(b) && inNeck(c)) part = Part::Neck;
      triangles.push_back({place(a), place(b), place(c), part});
    }
  }
  return triangles;
}

/// Parallel shots along `direction` laid over an enemy, in cells of `kCell`.
struct Grid {
  engine::Vec3 center, direction, right, up;
  int width = 0, height = 0;
  float left = 0, bottom = 0;
  /// For each cell: what is drawn nearest, and which zone the shot meets first.
  std::vector<Part> drawn, struck;
  std::vector<float> depth;

  engine::Vec3 Start(int x, int y) const {
    return center + right * (left + (x + 0.5f) * kCell) + up * (bottom + (y + 0.5f) * kCell) -
           direction * 5.0f;
  }
  Part& Drawn(int x, int y) { return drawn[static_cast<size_t>(y) * width + x]; }
  Part& Struck(int x, int y) { return struck[static_cast<size_t>(y) * width + x]; }
};

/// The grid round the triangles, with a margin for zones that stand out, and what each cell draws.
Grid Rasterize(const std::vector<Triangle>& triangles, engine::Vec3 center,
               engine::Vec3 direction) {
  Grid grid{.center = center, .direction = direction};
  grid.right = glm::normalize(glm::cross(engine::kUp, direction));
  if (!std::isfinite(grid.right.x)) grid.right = engine::Vec3(1, 0, 0);
  grid.up = glm::cross(direction, grid.right);
  const auto project = [&](engine::Vec3 point) {
    const engine::Vec3 at = point - center;
    return engine::Vec3(glm::dot(at, grid.right), glm::dot(at, grid.up), glm::dot(at, direction));
  };
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (const Triangle& t : triangles)
    for (const engine::Vec3& corner : {t.a, t.b, t.c}) {
      const engine::Vec3 p = project(corner);
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
  const float margin = 0.3f;
  grid.left = minX - margin, grid.bottom = minY - margin;
  grid.width = static_cast<int>((maxX - minX + 2 * margin) / kCell) + 1;
  grid.height = static_cast<int>((maxY - minY + 2 * margin) / kCell) + 1;
  const size_t cells = static_cast<size_t>(grid.width) * grid.height;
  grid.drawn.assign(cells, Part::None);
  grid.struck.assign(cells, Part::None);
  grid.depth.assign(cells, 1e9f);
  for (const Triangle& t : triangles) {
    const engine::Vec3 a = project(t.a), b = project(t.b), c = project(t.c);
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::abs(area) < 1e-12f) continue;
    const int x0 = std::max(0, static_cast<int>((std::min({a.x, b.x, c.x}) - grid.left) / kCell));
    const int x1 =
        std::min(grid.width - 1, static_cast<int>((std::max({a.x, b.x, c.x}) - grid.left) / kCell));
    const int y0 = std::max(0, static_cast<int>((std::min({a.y, b.y, c.y}) - grid.bottom) / kCell));
    const int y1 = std::min(grid.height - 1,
                            static_cast<int>((std::max({a.y, b.y, c.y}) - grid.bottom) / kCell));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float px = grid.left + (x + 0.5f) * kCell, py = grid.bottom + (y + 0.5f) * kCell;
        const float u = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
        const float v = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
        const float w = 1 - u - v;
        if (u < 0 || v < 0 || w < 0) continue;
        const float z = u * a.z + v * b.z + w * c.z;
        const size_t cell = static_cast<size_t>(y) * grid.width + x;
        if (z >= grid.depth[cell]) continue;
        grid.depth[cell] = z;
        grid.drawn[cell] = t.part;
      }
  }
  return grid;
}

/// The part that the first zone of `mob` along a shot from `start` counts as a hit on, its
/// weapons' aside.
Part FirstZone(MobController& mob, engine::Vec3 start, engine::Vec3 direction) {
  engine::SceneObject* instance = mob.Instance();
  for (const engine::RaycastHit& hit :
       engine::physics::RaycastAll(engine::Ray(start, direction), 10.0f)) {
    engine::SceneObject* object = &hit.collider->Object();
    bool ours = false;
    for (engine::SceneObject* at = object; at && !ours; at = at->Parent()) ours = at == instance;
    if (!ours || InWeapon(mob, object)) continue;
    return object == mob.Head.Get() || object == mob.Hat.Get() ? Part::Head : Part::Body;
  }
  return Part::None;
}

/// The faults of one grid, by kind: drawn cells of the body or the head that no zone takes, drawn
/// cells that a zone of the other part takes first, zones that stand out of what is drawn, and
/// drawn cells of the head, its neck aside, that give no head shot.
struct Faults {
  int missedBody = 0, missedHead = 0, wrongPart = 0, standsOut = 0, standsFarOut = 0;
  int headNoHeadShot = 0;
  int Total() const { return missedBody + missedHead + wrongPart + standsOut + headNoHeadShot; }
  /// The worse of each kind.
  void Worst(const Faults& other) {
    missedBody = std::max(missedBody, other.missedBody);
    missedHead = std::max(missedHead, other.missedHead);
    wrongPart = std::max(wrongPart, other.wrongPart);
    standsOut = std::max(standsOut, other.standsOut);
    standsFarOut = std::max(standsFarOut, other.standsFarOut);
    headNoHeadShot = std::max(headNoHeadShot, other.headNoHeadShot);
  }
};

Faults Judge(Grid& grid) {
  Faults faults;
  const auto drawnNear = [&](int x, int y, float distance) {
    const int reach = static_cast<int>(distance / kCell);
    for (int j = std::max(0, y - reach); j <= std::min(grid.height - 1, y + reach); ++j)
      for (int i = std::max(0, x - reach); i <= std::min(grid.width - 1, x + reach); ++i)
        if (grid.Drawn(i, j) != Part::None) return true;
    return false;
  };
  const auto drawnAt = [&](int x, int y) { return Counted(grid.Drawn(x, y)); };
  const auto inside = [&](int x, int y, Part part) {
    return drawnAt(x - 1, y) == part && drawnAt(x + 1, y) == part && drawnAt(x, y - 1) == part &&
           drawnAt(x, y + 1) == part;
  };
  const auto insideHead = [&](int x, int y) {
    return grid.Drawn(x - 1, y) == Part::Head && grid.Drawn(x + 1, y) == Part::Head &&
           grid.Drawn(x, y - 1) == Part::Head && grid.Drawn(x, y + 1) == Part::Head;
  };
  for (int y = 1; y + 1 < grid.height; ++y)
    for (int x = 1; x + 1 < grid.width; ++x) {
      const Part drawn = drawnAt(x, y), struck = grid.Struck(x, y);
      if (grid.Drawn(x, y) == Part::Head && struck != Part::Head)
        faults.headNoHeadShot += insideHead(x, y);
      if (drawn == Part::None) {
        if (struck == Part::None || drawnNear(x, y, kStandOut)) continue;
        ++faults.standsOut;
        faults.standsFarOut += !drawnNear(x, y, kFarOut);
      } else if (struck == Part::None) {
        (drawn == Part::Body ? faults.missedBody : faults.missedHead) += inside(x, y, drawn);
      } else if (struck != drawn) {
        faults.wrongPart += inside(x, y, drawn);
      }
    }
  return faults;
}

/// The grid as a picture, top up: the drawn body grey and head pale, a drawn cell that no zone
/// takes red, one that counts as the other part magenta, and a zone that stands out blue.
void Keep(Grid& grid, const std::string& name) {
  const char* folder = std::getenv("ZAVUDU_SHOTS");
  if (!folder || !*folder) return;
  const int scale = 3;
  engine::Image image(grid.width * scale, grid.height * scale, {255, 255, 255, 255});
  const int reach = static_cast<int>(kStandOut / kCell);
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x) {
      const Part drawn = Counted(grid.Drawn(x, y)), struck = grid.Struck(x, y);
      engine::Color32 color{255, 255, 255, 255};
      if (drawn == Part::Body) color = {150, 150, 150, 255};
      if (drawn == Part::Head) color = {235, 210, 150, 255};
      if (drawn != Part::None && struck == Part::None) color = {230, 20, 20, 255};
      if (drawn != Part::None && struck != Part::None && struck != drawn)
        color = {220, 0, 220, 255};
      if (drawn == Part::None && struck != Part::None) {
        bool near = false;
        for (int j = std::max(0, y - reach); j <= std::min(grid.height - 1, y + reach); ++j)
          for (int i = std::max(0, x - reach); i <= std::min(grid.width - 1, x + reach); ++i)
            near = near || grid.Drawn(i, j) != Part::None;
        color = near ? engine::Color32{200, 220, 255, 255} : engine::Color32{20, 60, 230, 255};
      }
      for (int j = 0; j < scale; ++j)
        for (int i = 0; i < scale; ++i)
          image.At(x * scale + i, (grid.height - 1 - y) * scale + j) = color;
    }
  std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary) << image.ToPng();
}

/// A view of the enemies: turned from the player's line of sight by these angles.
struct View {
  const char* name;
  float pitch, yaw;
};
constexpr View kViews[] = {
    {"stand", 0, 0}, {"below", -35, 0}, {"above", 35, 0}, {"left", 0, -75}, {"right", 0, 75}};

class MobHitZonesTest : public GameTest, public ::testing::WithParamInterface<int32_t> {
 protected:
  /// Lays the views' grids over every living enemy and keeps the worst faults of each kind under
  /// the enemy's look and the view's name.
  void JudgeTheEnemies(const std::string& moment) {
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    for (const auto& mob : Root().TryFindServiceDebug<MobsManager>()->EnemyMobs()) {
      if (!mob->Instance() || mob->IsDead() || !mob->Instance()->ActiveInHierarchy()) continue;
      const std::vector<Triangle> triangles = DrawnTriangles(*mob);
      if (triangles.empty()) continue;
      engine::Vec3 center(0);
      for (const Triangle& t : triangles) center += t.a;
      center /= static_cast<float>(triangles.size());
      const engine::Vec3 sight = glm::normalize(center - eye);
      const engine::Vec3 side = glm::normalize(glm::cross(engine::kUp, sight));
      for (const View& view : kViews) {
        const engine::Quat turn = glm::angleAxis(glm::radians(view.yaw), engine::kUp) *
                                  glm::angleAxis(glm::radians(view.pitch), side);
        Grid grid = Rasterize(triangles, center, glm::normalize(turn * sight));
        for (int y = 0; y < grid.height; ++y)
          for (int x = 0; x < grid.width; ++x)
            grid.Struck(x, y) = FirstZone(*mob, grid.Start(x, y), grid.direction);
        const Faults faults = Judge(grid);
        const std::string look = Look(*mob);
        const std::string key = Format("{0} {1}", look, view.name);
        faults_[key].Worst(faults);
        if (faults.Total() >= kFewestCells)
          Keep(grid, Format("zones-{0}-{1}-{2}-{3}-{4}", GetParam(), look, view.name, moment,
                            mob->Hash()));
      }
    }
  }

  /// The enemy's outfit, hat and weapon, as the models of its items.
  static std::string Look(const MobController& mob) {
    std::vector<RowRef<ItemEntry>> items;
    if (mob.BaseEntry())
      for (const auto& item : mob.BaseEntry()->Items) items.push_back(item);
    if (mob.MobData.generatedItems)
      std::ranges::copy(*mob.MobData.generatedItems, std::back_inserter(items));
    std::string look;
    for (const auto& item : items) {
      const auto model = item ? item->ModelId.Entry() : nullptr;
      if (!model || model->Bundle.empty()) continue;
      // The bundle's name, without the stamp of its build.
      const std::string name = std::regex_replace(model->Bundle, std::regex("_[0-9_]+\\..*$"), "");
      if (!name.ends_with("_rig")) look += (look.empty() ? "" : "+") + name;
    }
    return look.empty() && mob.BaseEntry() ? mob.BaseEntry()->AdminTitle : look;
  }

  std::map<std::string, Faults> faults_;
};

TEST_P(MobHitZonesTest, AShotOnWhatAnEnemyDrawsHitsTheZoneOfThatPart) {
  ASSERT_NO_FATAL_FAILURE(PlayTheLevelAfter(GetParam()));
  StepSeconds(0.5f);
  JudgeTheEnemies("idle");
  Root().TryFindServiceDebug<MobsManager>()->DetectPlayer();
  for (const char* moment : {"1", "2", "3"}) {
    StepSeconds(1.5f);
    JudgeTheEnemies(moment);
  }
  for (const auto& [key, faults] : faults_) {
    std::printf(
        "%s: missed body %d, head %d, wrong part %d, stands out %d, far out %d, no head shot %d\n",
        key.c_str(), faults.missedBody, faults.missedHead, faults.wrongPart, faults.standsOut,
        faults.standsFarOut, faults.headNoHeadShot);
    EXPECT_LT(faults.missedBody, kBodyGrazes)
        << key << ": drawn cells of the body that no zone takes";
    EXPECT_LT(faults.standsFarOut, kFewestCells)
        << key << ": cells of a zone far out of what is drawn";
    EXPECT_LT(faults.headNoHeadShot, kHeadGrazes)
        << key << ": drawn cells of the head that give a body hit or none";
  }
}

INSTANTIATE_TEST_SUITE_P(Campaign, MobHitZonesTest, ::testing::Range(0, 12),
                         [](const auto& info) { return Format("after_{0}_won", info.param); });

}  // namespace
}  // namespace zavudu::testing
