/*
 * Draws one camera's picture in fixed steps: gather a queue, clear the target, then opaque meshes,
 * sky, blended meshes and lists. The queue and the working lists are shared by all cameras and
 * refilled in turn, so one Paint must end before the next begins. Lists meant to go over the
 * interface are only kept by Paint, with their camera's matrix. PaintOverScreen draws and empties
 * them, so it must follow the Paint of the frame's screen cameras.
 */
#include "engine/backend/gl/camera_painter.h"

#include "engine/render/camera.h"
#include "engine/render/planning/frustum.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// `items` by rising key, which is worked out once for each.
template <class T, class KeyOf>
std::vector<const T*> Ordered(const std::vector<T>& items, KeyOf keyOf) {
  std::vector<std::pair<decltype(keyOf(items[0])), const T*>> keyed;
  for (const T& item : items) keyed.emplace_back(keyOf(item), &item);
  // Equal keys fall back to the address, which keeps them in the order of `items`. The pointers
  // hold only while `items` is left unchanged.
  std::sort(keyed.begin(), keyed.end());
  std::vector<const T*> ordered;
  for (const auto& entry : keyed) ordered.push_back(entry.second);
  return ordered;
}

bool IsBlended(const MeshDraw& draw) { return draw.surface->shader->blend != BlendMode::Opaque; }

}  // namespace

CameraPainter::CameraPainter(GlResources& resources, ListPainter& lists)
    : meshes_(resources), lists_(lists) {}

void CameraPainter::Paint(const Camera& camera, GlTarget target) {
  Collect(camera);
  meshes_.Begin(camera, queue_.meshes, target.framebuffer != 0);

  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, target.width, target.height);
  const Color back = camera.Background();
  // The colour is multiplied by its alpha: red 1 at alpha 0.5 clears to 0.5, 0, 0, 0.5.
  glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
  const bool clearsColor = camera.Clear() == CameraClear::Color || camera.TargetTexture();
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (clearsColor ? GL_COLOR_BUFFER_BIT : 0));
  PaintMeshes(camera);
  PaintLists(camera);
}

void CameraPainter::Collect(const Camera& camera) {
  queue_.camera = &camera;
  queue_.meshes.clear();
  queue_.lists.clear();
  // A camera that is only blinded for a while keeps its merged meshes.
  if (camera.CullingMask() == 0) return;

  Graphics& graphics = Get<Graphics>();
  for (Renderer* renderer : graphics.renderers) {
    if (camera.CullingMask() & renderer->Object().LayerBit()) renderer->Collect(queue_);
  }
  // Raised before the merging, so that meshes added by listeners take part in it.
  graphics.CollectingWorld.Raise(queue_);
  if (!camera.TargetTexture()) BatcherOf(camera).Merge(queue_.meshes);
}

StaticBatcher& CameraPainter::BatcherOf(const Camera& camera) {
  // Entries of cameras that are gone are dropped first. The list never moves its entries, so the
  // reference returned stays good while others come and go.
  batchers_.remove_if([](const auto& entry) { return !entry.first; });
  for (auto& [owner, batcher] : batchers_) {
    if (owner == &camera) return batcher;
  }
  return batchers_.emplace_back(camera, StaticBatcher()).second;
}

void CameraPainter::PaintMeshes(const Camera& camera) {
  const Vec3 eye = camera.Object().Position();
  // Opaque meshes go from near to far, so that hidden pixels are not shaded; equal ones go
  // together, where the nearest of them is.
  const auto ordered = Ordered(queue_.meshes, [&](const MeshDraw& draw) {
    const float distance = glm::distance(eye, draw.bounds.Center());
    // Blended meshes go from far to near within one order and queue: distances 3 and 8 give -3 and
    // -8, so 8 is first. Each pass below skips the other kind, so it does not matter how the two
    // mix here.
    return IsBlended(draw) ? std::tuple(draw.sortingOrder, draw.surface->renderQueue, -distance)
                           : std::tuple(0, 0, distance);
  });
  const Frustum frustum(meshes_.WorldToClip());
  seen_.clear();
  for (const MeshDraw* draw : ordered) {
    if (!IsBlended(*draw) && frustum.Touches(draw->bounds)) seen_.push_back(draw);
  }
  GroupInstances(seen_, RunKind::Shaded, MeshPainter::kMaxInstances, runs_);
  for (const InstanceRun& run : runs_) meshes_.Paint(run);
  // The sky must be there before the blended meshes, which mix with what is behind them.
  if (camera.Clear() == CameraClear::Sky) meshes_.PaintSky();
  InstanceRun single;
  for (const MeshDraw* draw : ordered) {
    if (!IsBlended(*draw) || !frustum.Touches(draw->bounds)) continue;
    // One draw to a run, since grouping equal meshes would break the order from far to near.
    single.draws.assign(1, draw);
    meshes_.Paint(single);
  }
}

void CameraPainter::PaintLists(const Camera& camera) {
  const Vec3 forward = camera.Object().Forward();
  const auto ordered = Ordered(queue_.lists, [&](const ListDraw& draw) {
    // A list that is already in the world's space has no origin to go by.
    const Vec3 place =
        draw.world == Mat4() ? draw.list->Vertices().front().base.position : Vec3(draw.world[3]);
    // Far lists come first. The eye's own position is left out, as it would shift every key by the
    // same amount.
    return std::pair(draw.sortingOrder, -glm::dot(place, forward));
  });
  // A camera that draws into a texture of its own has no interface to go over.
  const bool toScreen = !camera.TargetTexture();
  for (const bool onTop : {false, true}) {
    for (const ListDraw* draw : ordered) {
      const bool later = toScreen && draw->overScreen;
      // On a camera with its own texture, lists for over the screen join the second pass;
      // otherwise they wait for the loop below.
      if (!later && (draw->onTop || draw->overScreen) == onTop)
        joined_.Append(*draw->list, draw->world);
    }
    lists_.PaintInWorld(joined_, meshes_.WorldToClip(), !onTop);
    joined_.Clear();
  }
  if (!toScreen) return;
  for (const ListDraw* draw : ordered) {
    if (!draw->overScreen) continue;
    if (overScreenUsed_ == overScreen_.size()) overScreen_.emplace_back();
    // The count moves on only after the loop, so all of this camera's lists share one entry, with
    // the opening of the first.
    OverScreen& kept = overScreen_[overScreenUsed_];
    // The screen is drawn upright, whatever target the camera's own picture went to.
    if (kept.list.IsEmpty()) {
      kept.worldToClip = camera.ProjectionMatrix() * camera.ViewMatrix();
      kept.opening = draw->opening;
    }
    kept.list.Append(*draw->list, draw->world);
  }
  // An entry left empty is not counted and serves the next camera. The size is checked first
  // because there may be no entry at this index yet.
  if (overScreenUsed_ < overScreen_.size() && !overScreen_[overScreenUsed_].list.IsEmpty())
    ++overScreenUsed_;
}

void CameraPainter::PaintOverScreen(GlTarget screen) {
  if (overScreenUsed_ == 0) return;
  glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
  glViewport(0, 0, screen.width, screen.height);
  for (size_t i = 0; i < overScreenUsed_; ++i) {
    lists_.PaintInWorld(overScreen_[i].list, overScreen_[i].worldToClip, false,
                        overScreen_[i].opening);
    // Emptied but not removed: PaintLists takes an empty list as the sign that the matrix and
    // opening must be set anew.
    overScreen_[i].list.Clear();
  }
  overScreenUsed_ = 0;
}

}  // namespace engine
