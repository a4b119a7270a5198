#pragma once

#include <map>
#include <memory>

#include "core/context/context_instance.h"
#include "core/events/subscription.h"
#include "engine/math/vector.h"
#include "meta/inventory/inventory_item_model.h"
#include "tables/row_types.h"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
class SceneObject;
}  // namespace engine

namespace zavudu {

/// The layer that the snapshot camera alone sees.
inline constexpr int kInventorySnapshotLayer = 12;

/// One preview. The caller of a live preview owns it and disposes it once it is no longer shown.
struct InventoryItemSnapshotArgs {
  /// Stops the live rendering on the next frame, and destroys the turning container.
  void Dispose();

  RowRef<ItemEntry> item;
  /// 512 x 512 with a depth buffer, new for each preview.
  std::shared_ptr<engine::RenderTexture> texture;
  /// Of the model under the camera.
  engine::Vec3 offset{};
  /// Euler degrees given to the model.
  engine::Vec3 rotation{};
  /// The camera's orthographic size for this preview.
  float distance = 1;
  bool live = false;
  bool autoRotate = false;
  /// Degrees of tilt of the turning container about z.
  float autoRotateZAngle = 0;
  /// Degrees of turn about y; set from outside while `manualRotation`.
  float targetAngle = 0;
  /// -1 or +1.
  int32_t direction = -1;
  bool manualRotation = false;
  Ref<engine::SceneObject> container;
  Subscription liveSubscription;
};

/// Renders items' 3D models into textures through one offscreen camera. A still shot is rendered
/// once per item row and kept until the service is disposed; a live preview renders every frame.
class InventorySnapshotManager final : public SharedObjectWithDisposeFlagCheck {
 public:
  using Callback = Action;

  /// The image gets the texture and then `callback` runs. Answers the preview's args, or null when
  /// a still shot came from the cache or no controller serves the item's type (then nothing
  /// happens). A live preview always renders anew, whatever the cache holds.
  std::shared_ptr<InventoryItemSnapshotArgs> ApplySnapshot(const RowRef<ItemEntry>& item,
                                                           engine::RawImage& image,
                                                           Callback callback, bool live,
                                                           bool forContracts);
  std::shared_ptr<InventoryItemSnapshotArgs> ApplySnapshot(const InventoryItemModel& item,
                                                           engine::RawImage& image,
                                                           Callback callback, bool live,
                                                           bool forContracts);
  /// A still shot, with inventory framing, of a model of `item` made elsewhere (the 3D object of a
  /// reward), which the service owns from then on. Without a camera or a controller for the item's
  /// type the model is destroyed and nothing else happens.
  void ApplySnapshot(engine::SceneObject& model, const RowRef<ItemEntry>& item,
                     engine::RawImage& image, Callback callback);
  /// Hides the image's object until a still shot with inventory framing is on it.
  void ApplySnapshotAndActivateImage(const InventoryItemModel& item, engine::RawImage& image);
  /// The cached still shot of an item row; null when none.
  std::shared_ptr<engine::RenderTexture> CachedShot(int32_t itemId) const;

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  void HandleModelLoaded(engine::SceneObject& model,
                         std::shared_ptr<InventoryItemSnapshotArgs> args,
                         Ref<engine::RawImage> image, Callback callback);
  void MakeContainer(engine::SceneObject& model, InventoryItemSnapshotArgs& args);
  void Render(InventoryItemSnapshotArgs& args);
  void FinishRender(InventoryItemSnapshotArgs& args);
  void LiveFrame(InventoryItemSnapshotArgs& args);

  Ref<engine::Camera> snapshotCamera_;
  std::map<int32_t, std::shared_ptr<engine::RenderTexture>> cachedShots_;
};

}  // namespace zavudu
