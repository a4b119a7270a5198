#include "meta/items/item_snapshot_controllers.h"

#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "assets/graphics/render_hierarchy_utils.h"
#include "assets/tables/graphics_tables.h"
#include "core/context/context.h"
#include "core/registry/assembly_scanner_utils.h"
#include "core/scene/scene_object_utils.h"
#include "engine/scene/scene_object.h"
#include "tables/economy/item_tables.h"

namespace zavudu {

namespace {

InventoryItemSnapshotArgs Framing(engine::Vec3 offset, engine::Vec3 rotation, float distance,
                                  float autoRotateZAngle) {
  InventoryItemSnapshotArgs args;
  args.offset = offset;
  args.rotation = rotation;
  args.distance = distance;
  args.autoRotateZAngle = autoRotateZAngle;
  return args;
}

/// The bundle request of an item's model; none without a model row.
std::optional<LoadFileArgs> ModelRequest(const ItemEntry& item) {
  const RowRef<ItemModelEntry> model = item.ModelId.Entry();
  if (!model) return std::nullopt;
  return LoadFileArgs(model->GetFullBundlePath(), FileType::UncompressedBundle);
}

/// Both halves of a pair of pistols, whichever arrives last.
struct PistolsLoad {
  std::shared_ptr<FileHolder> main;
  std::shared_ptr<FileHolder> connected;
  int pending = 2;
};

}  // namespace

void InventoryItemSnapshotController::Init(Context& context) {
  context_ = &context;
  filesManager_ = context.GetSharedObject<FilesManager>();
}

void WeaponSnapshotController::PrepareModel(const ItemEntry& item, ModelCallback callback) {
  std::optional<LoadFileArgs> request = ModelRequest(item);
  if (!request) return;
  request->callback = {this, [this, callback](const std::shared_ptr<FileHolder>& holder) {
                         if (engine::SceneObject* model = CreateInstance(holder)) callback(*model);
                       }};
  filesManager_->AddLoadTask(std::move(*request));
}

engine::SceneObject* WeaponSnapshotController::CreateInstance(
    const std::shared_ptr<FileHolder>& holder) const {
  if (!holder) return nullptr;
  engine::SceneObject* made = RenderHierarchyUtils::TryInstantiate(*holder);
  if (!made) return nullptr;
  SceneObjectUtils::SetLayerRecursive(*made, kInventorySnapshotLayer);
  made->SetEuler(GetBaseArgs().rotation);
  return made;
}

void PistolsSnapshotController::PrepareModel(const ItemEntry& item, ModelCallback callback) {
  const RowRef<ItemEntry> connected = item.ConnectedItem.Entry();
  std::optional<LoadFileArgs> main = ModelRequest(item);
  std::optional<LoadFileArgs> second = connected ? ModelRequest(*connected) : std::nullopt;
  if (!main || !second) return WeaponSnapshotController::PrepareModel(item, callback);
  auto load = std::make_shared<PistolsLoad>();
  auto arrived = [this, load, callback] {
    if (--load->pending > 0) return;
    engine::SceneObject* first = CreateInstance(load->main);
    engine::SceneObject* other = CreateInstance(load->connected);
    if (!first) {
      if (other) other->Destroy();
      return;
    }
    if (other) {
      other->SetParent(first, engine::Keep::World);
      other->SetLocalPosition({0.5f, 0.5f, 0});
    }
    callback(*first);
  };
  main->callback = {this, [load, arrived](const std::shared_ptr<FileHolder>& holder) {
                      load->main = holder;
                      arrived();
                    }};
  second->callback = {this, [load, arrived](const std::shared_ptr<FileHolder>& holder) {
                        load->connected = holder;
                        arrived();
                      }};
  filesManager_->AddLoadTask(std::move(*main));
  filesManager_->AddLoadTask(std::move(*second));
}

InventoryItemSnapshotArgs RifleSnapshotController::GetBaseArgs() const {
  return Framing({-0.6f, -0.1f, 4}, {-90, 0, 90}, 1.1f, 25);
}

InventoryItemSnapshotArgs BowsSnapshotController::GetBaseArgs() const {
  return Framing({0.2f, -0.1f, 4}, {-36, -46, 250}, 1.3f, 25);
}

InventoryItemSnapshotArgs MachineGunSnapshotController::GetBaseArgs() const {
  return Framing({-0.7f, -0.15f, 4}, {0, 90, 0}, 1.2f, 25);
}

InventoryItemSnapshotArgs PistolsSnapshotController::GetBaseArgs() const {
  return Framing({-0.2f, 0, 4}, {-90, 0, 90}, 1.0f, 25);
}

InventoryItemSnapshotArgs PistolsSnapshotController::GetArgsForContracts() const {
  return Framing({-0.2f, -0.04f, 4}, {-110, 90, 0}, 1.0f, 0);
}

void InventoryItemsGraphicsController::Initialize() {
  for (auto& [type, controller] :
       AssemblyScannerUtils::CreateInstancesMap<InventoryItemSnapshotController>(
           *context->assemblyScanner)) {
    AddDisposable(*controller);
    controller->Init(*context);
    controllers_[type] = std::move(controller);
  }
}

InventoryItemSnapshotController* InventoryItemsGraphicsController::TryGetController(
    const ItemEntry& item) const {
  const auto found = controllers_.find(item.ItemType.Id());
  return found == controllers_.end() ? nullptr : found->second.get();
}

bool InventoryItemsGraphicsController::TryPrepareModel(const ItemEntry& item,
                                                       ModelCallback callback) {
  InventoryItemSnapshotController* controller = TryGetController(item);
  if (!controller) return false;
  controller->PrepareModel(item, std::move(callback));
  return true;
}

}  // namespace zavudu
