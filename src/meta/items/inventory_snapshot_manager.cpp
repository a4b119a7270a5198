/*
 * Turns item models into pictures with one offscreen camera shared by every preview. A request for
 * a still first tries the cache; otherwise the item type's controller supplies the framing and
 * loads the model. The loaded model is hung under the camera and rendered into the preview's own
 * texture, which then goes on the image. A still ends there, its texture cached and its model
 * destroyed, while a live preview is rendered again on each engine update until its args are
 * disposed.
 */
#include "meta/items/inventory_snapshot_manager.h"

#include <algorithm>

#include "core/context/context.h"
#include "core/errors/exc.h"
#include "core/events/safe_invoke.h"
#include "core/scene/scene_object_utils.h"
#include "core/time/engine_events.h"
#include "engine/assets/asset_source.h"
#include "engine/images/texture.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/templates/template.h"
#include "engine/ui/graphics/raw_image.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/items/item_snapshot_controllers.h"
#include "tables/economy/item_tables.h"

namespace zavudu {

namespace {

constexpr int kTextureSize = 512;

}  // namespace

// Clears the flag and destroys the container with the model under it; the subscription stays until
// the next LiveFrame sees the flag and ends it through FinishRender.
void InventoryItemSnapshotArgs::Dispose() {
  live = false;
  if (container) container->Destroy();
}

void InventorySnapshotManager::Initialize() {
  const auto source = engine::Resources().Find<engine::Template>("InventorySnapshotCamera");
  if (!source) {
    Exc::Report(ExcMap::CONTENT_MISSING_DATA, "No snapshot camera", context,
                "InventorySnapshotCamera");
    return;
  }
  engine::SceneObject& object = engine::Instantiate(*source);
  engine::MakePersistent(object);
  snapshotCamera_ = object.GetComponentInChildren<engine::Camera>(engine::Inactive::Include);
  // Without a camera the service stays idle: the ApplySnapshot overloads that load or take a model
  // test snapshotCamera_ first.
  if (!snapshotCamera_) return;
  // The component stays disabled, so pictures come from the explicit calls in Render, which also
  // switches the object on.
  snapshotCamera_->SetEnabled(false);
  snapshotCamera_->Object().SetActive(false);
}

void InventorySnapshotManager::OnDispose() {
  cachedShots_.clear();
  if (snapshotCamera_) snapshotCamera_->Object().Destroy();
}

std::shared_ptr<engine::RenderTexture> InventorySnapshotManager::CachedShot(int32_t itemId) const {
  const auto found = cachedShots_.find(itemId);
  return found == cachedShots_.end() ? nullptr : found->second;
}

std::shared_ptr<InventoryItemSnapshotArgs> InventorySnapshotManager::ApplySnapshot(
    const InventoryItemModel& item, engine::RawImage& image, Callback callback, bool live,
    bool forContracts) {
  return ApplySnapshot(item.ItemEntry, image, std::move(callback), live, forContracts);
}

std::shared_ptr<InventoryItemSnapshotArgs> InventorySnapshotManager::ApplySnapshot(
    const RowRef<ItemEntry>& item, engine::RawImage& image, Callback callback, bool live,
    bool forContracts) {
  if (!item || !snapshotCamera_) return nullptr;
  // A live preview renders its own model: the cached still cannot turn.
  if (const auto cached = live ? nullptr : CachedShot(item->Id)) {
    image.SetTexture(cached);
    SafeInvoke(callback);
    return nullptr;
  }
  InventoryItemSnapshotController* controller =
      GetSharedObject<InventoryItemsGraphicsController>()->TryGetController(*item);
  if (!controller) return nullptr;
  auto args = std::make_shared<InventoryItemSnapshotArgs>(
      forContracts ? controller->GetArgsForContracts() : controller->GetBaseArgs());
  // FinishRender files the still under this row's id.
  args->item = item;
  args->texture = std::make_shared<engine::RenderTexture>(kTextureSize, kTextureSize);
  args->live = args->autoRotate = live;
  // The model may arrive after the image is gone, so the callback holds a Ref that
  // HandleModelLoaded can test.
  Ref<engine::RawImage> target(&image);
  controller->PrepareModel(*item,
                           {this, [this, args, target, callback](engine::SceneObject& model) {
                              HandleModelLoaded(model, args, target, callback);
                            }});
  return args;
}

void InventorySnapshotManager::ApplySnapshot(engine::SceneObject& model,
                                             const RowRef<ItemEntry>& item, engine::RawImage& image,
                                             Callback callback) {
  InventoryItemSnapshotController* controller =
      item && snapshotCamera_
          ? GetSharedObject<InventoryItemsGraphicsController>()->TryGetController(*item)
          : nullptr;
  // The model already belongs to this service, so leaving early has to destroy it.
  if (!controller) return model.Destroy();
  auto args = std::make_shared<InventoryItemSnapshotArgs>(controller->GetBaseArgs());
  args->item = item;
  args->texture = std::make_shared<engine::RenderTexture>(kTextureSize, kTextureSize);
  HandleModelLoaded(model, std::move(args), Ref<engine::RawImage>(&image), std::move(callback));
}

void InventorySnapshotManager::ApplySnapshotAndActivateImage(const InventoryItemModel& item,
                                                             engine::RawImage& image) {
  // Hidden before the request, because a cached still runs the callback at once, inside
  // ApplySnapshot.
  image.Object().SetActive(false);
  Ref<engine::RawImage> target(&image);
  ApplySnapshot(item, image,
                {this,
                 [target] {
                   if (target) target->Object().SetActive(true);
                 }},
                false, false);
}

void InventorySnapshotManager::HandleModelLoaded(engine::SceneObject& model,
                                                 std::shared_ptr<InventoryItemSnapshotArgs> args,
                                                 Ref<engine::RawImage> image, Callback callback) {
  // Offset and rotation are local to the camera, so the parent is set first.
  model.SetParent(&snapshotCamera_->Object());
  model.SetLocalPosition(args->offset);
  model.SetLocalEuler(args->rotation);
  Render(*args);
  if (args->live) {
    if (args->autoRotate) MakeContainer(model, *args);
    // The handler shares ownership of args, and args hold the subscription, so the preview lives
    // on until FinishRender disposes the subscription.
    args->liveSubscription =
        context->events.Subscribe<EngineUpdateEvent>(this, [this, args] { LiveFrame(*args); });
  } else if (!InventoryDeveloperSettings::snapshotsDebugMode) {
    model.SetActive(false);
    model.Destroy();
  }
  // The still has been rendered by now, so a vanished image only skips the texture's assignment
  // and the callback.
  if (!image) return;
  image->SetTexture(args->texture);
  SafeInvoke(callback);
}

void InventorySnapshotManager::MakeContainer(engine::SceneObject& model,
                                             InventoryItemSnapshotArgs& args) {
  const std::optional<engine::Bounds> bounds = SceneObjectUtils::GetBounds(model);
  // Without bounds there is no pivot: the preview is still rendered every frame but does not turn.
  if (!bounds) return;
  engine::SceneObject& container =
      engine::SceneObject::Create("Container", &snapshotCamera_->Object());
  container.SetPosition(bounds->Center());
  // Keeping the world placement leaves the model where it was framed, while the centre of its
  // bounds becomes the point it turns about.
  model.SetParent(&container, engine::Keep::World);
  container.SetLocalEuler({0, 0, args.autoRotateZAngle});
  args.container = &container;
}

void InventorySnapshotManager::Render(InventoryItemSnapshotArgs& args) {
  snapshotCamera_->Object().SetActive(true);
  // Target and size are set for each render because previews take turns on the one camera.
  snapshotCamera_->SetTargetTexture(args.texture);
  snapshotCamera_->SetOrthographicSize(args.distance);
  snapshotCamera_->Render();
  if (args.live) return;
  FinishRender(args);
}

// Reached from Render for a still, which has no subscription, and from LiveFrame once `live` has
// been cleared.
void InventorySnapshotManager::FinishRender(InventoryItemSnapshotArgs& args) {
  snapshotCamera_->Object().SetActive(false);
  if (args.liveSubscription) {
    // A live preview that was disposed ends here, uncached.
    args.liveSubscription.Dispose();
    return;
  }
  if (!InventoryDeveloperSettings::snapshotsDebugMode) cachedShots_[args.item->Id] = args.texture;
}

void InventorySnapshotManager::LiveFrame(InventoryItemSnapshotArgs& args) {
  if (!args.live) return FinishRender(args);
  if (args.container && !args.manualRotation) {
    // At 60 frames a second the step is 5 / 60, about 0.083, so the angle moves about 0.83 degrees
    // a frame, or 50 a second. The clamp limits a frame longer than 0.2 seconds to 10 degrees.
    const float step = std::clamp(5 * EngineEventInfo::deltaTime, 0.0f, 1.0f);
    args.targetAngle += 10.0f * static_cast<float>(args.direction) * step;
  }
  // Applied under manual rotation too, when the angle comes from outside. Keeping x and z
  // preserves the container's tilt.
  if (args.container) {
    const engine::Vec3 euler = args.container->LocalEuler();
    args.container->SetLocalEuler({euler.x, args.targetAngle, euler.z});
  }
  Render(args);
}

}  // namespace zavudu
