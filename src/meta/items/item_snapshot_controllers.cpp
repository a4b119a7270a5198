/*
 * Supplies the snapshot service with models and framing, through one controller for each item
 * type. The registry creates the controllers, gives them the context and finds them by the item's
 * type id. Weapon controllers instantiate a bundle, pistols join two of them, and outfits and
 * masks are shown on a loaded mob. Each way ends by putting the model on the snapshot layer and
 * handing it to the callback; when something needed is absent, the callback is not run.
 */
#include "meta/items/item_snapshot_controllers.h"

#include "animation/views/mob_view_controller.h"
#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "assets/graphics/render_hierarchy_utils.h"
#include "assets/tables/graphics_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/registry/assembly_scanner_utils.h"
#include "core/scene/scene_object_utils.h"
#include "core/tasks/fork_helper.h"
#include "engine/animator/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "meta/items/inventory_settings.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/item_tables.h"

namespace zavudu {

namespace {

/// The slot of weapons, which the preview mob puts down.
constexpr int32_t kWeaponSlot = 2;

/// An empty object at the root of a weapon's model whose turn takes the model's own space into the
/// one that the framing of its item type expects.
constexpr std::string_view kPreviewBasis = "PreviewBasis";

/// Hangs the rest of the model under its preview basis, when it has one, keeping their local
/// placement: the framing then turns the model as if it had been made in the framing's space.
void ApplyPreviewBasis(engine::SceneObject& model) {
  engine::SceneObject* basis = nullptr;
  for (engine::SceneObject* child : model.Children()) {
    if (child->Name() == kPreviewBasis) basis = child;
  }
  if (!basis) return;
  for (engine::SceneObject* child : model.Children()) {
    if (child != basis) child->SetParent(basis);
  }
}

// Fills in the framing alone; the snapshot manager adds the item, the texture and the live flags
// to its own copy.
InventoryItemSnapshotArgs Framing(engine::Vec3 offset, engine::Vec3 rotation, float distance,
                                  float autoRotateZAngle) {
  InventoryItemSnapshotArgs args;
  args.offset = offset;
  args.rotation = rotation;
  args.distance = distance;
  args.autoRotateZAngle = autoRotateZAngle;
  return args;
}

/// The bundle request of an item's model, run by `fork`; none without a model row.
std::optional<LoadFileArgs> ModelRequest(const ItemEntry& item, ForkHelper& fork) {
  const RowRef<ItemModelEntry> model = item.ModelId.Entry();
  if (!model) return std::nullopt;
  LoadFileArgs request(model->GetFullBundlePath(), FileType::UncompressedBundle);
  request.queue = &fork;
  return request;
}

/// Both halves of a pair of pistols, whichever arrives last.
struct PistolsLoad {
  std::shared_ptr<FileHolder> main;
  std::shared_ptr<FileHolder> connected;
  int pending = 2;
};

}  // namespace

// Has to run before PrepareModel, which relies on both fields; the registry calls it right after
// creating the controller.
void InventoryItemSnapshotController::Init(Context& context) {
  context_ = &context;
  filesManager_ = context.GetSharedObject<FilesManager>();
}

ForkHelper& WeaponSnapshotController::NewFork() {
  return *AddDisposable(std::make_unique<ForkHelper>(context_));
}

void WeaponSnapshotController::PrepareModel(const ItemEntry& item, ModelCallback callback) {
  std::optional<LoadFileArgs> request = ModelRequest(item, NewFork());
  // An item without a model row starts no load, and the callback is dropped.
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
  ApplyPreviewBasis(*made);
  SceneObjectUtils::SetLayerRecursive(*made, kInventorySnapshotLayer);
  // Gives both halves of a pair of pistols the same world turn before one is hung under the other.
  // For the final picture the snapshot manager sets the local rotation again.
  made->SetEuler(GetBaseArgs().rotation);
  return made;
}

void PistolsSnapshotController::PrepareModel(const ItemEntry& item, ModelCallback callback) {
  const RowRef<ItemEntry> connected = item.ConnectedItem.Entry();
  // Both halves load in the same fork.
  ForkHelper& fork = NewFork();
  std::optional<LoadFileArgs> main = ModelRequest(item, fork);
  std::optional<LoadFileArgs> second = connected ? ModelRequest(*connected, fork) : std::nullopt;
  // With no connected item, or no model row for either half, the base class takes over and shows
  // the item's own model if it has one.
  if (!main || !second) return WeaponSnapshotController::PrepareModel(item, callback);
  auto load = std::make_shared<PistolsLoad>();
  auto arrived = [this, load, callback] {
    // The count starts at 2: the first arrival leaves 1 and returns, the second leaves 0 and
    // builds the pair. A null holder counts as an arrival too, so one failed half does not hold up
    // the other.
    if (--load->pending > 0) return;
    engine::SceneObject* first = CreateInstance(load->main);
    engine::SceneObject* other = CreateInstance(load->connected);
    // The item's own pistol is the root, so without it the other half is destroyed and nothing is
    // delivered. If only the connected one fails, the preview shows a single pistol.
    if (!first) {
      if (other) other->Destroy();
      return;
    }
    if (other) {
      // Both have the same world turn here, so keeping it leaves them parallel, whatever rotation
      // the root is given later. The offset follows in the root's local space.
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
  // Loading starts once both callbacks are set, and the count already expects two arrivals, so a
  // load that answers at once cannot build the pair early.
  filesManager_->AddLoadTask(std::move(*main));
  filesManager_->AddLoadTask(std::move(*second));
}

InventoryItemSnapshotArgs RifleSnapshotController::GetBaseArgs() const {
  // The view is orthographic, so the z offset of 4 sets the model away from the camera without
  // changing its size in the picture; that comes from the 1.1, where a smaller number shows the
  // model larger. The last value tilts the turning container by 25 degrees.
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
  // Compared with the inventory framing, the pair is turned differently and sits slightly lower,
  // at the same scale and without tilt.
  return Framing({-0.2f, -0.04f, 4}, {-110, 90, 0}, 1.0f, 0);
}

InventoryItemSnapshotArgs MobSkinSnapshotController::GetBaseArgs() const {
  return Framing({0, -1.2f, 4}, {0, 180, 0}, 1.2f, 0);
}

InventoryItemSnapshotArgs MobMaskSnapshotController::GetBaseArgs() const {
  // Set against the outfit framing, the mob is lowered by 1.6 instead of 1.2 and the view size
  // drops from 1.2 to 0.7, so the picture closes in on a higher part of the body.
  return Framing({0, -1.6f, 4}, {0, 180, 0}, 0.7f, 0);
}

void MobSnapshotController::PrepareModel(const ItemEntry& item, ModelCallback callback) {
  const auto settings = context_->content->TryGetSettings<ZavuduInventorySettingsEntry>();
  const int32_t mobId = settings ? settings->inventoryPreviewMobId : 2;
  const RowRef<ZavuduMobsEntry> mob = context_->content->Get<ZavuduMobsEntry>(mobId);
  if (!mob) return;
  auto view = std::make_unique<MobViewController>(context_, RowRef<IMobEntry>(mob));
  // The callback tests this Ref because the view may be gone by the time the load ends.
  Ref<MobViewController> loading = *view;
  MobLoadArgs args;
  args.items = {context_->content->Get<ItemEntry>(item.Id)};
  args.replaceItems = true;
  args.callback = {this, [loading, callback] {
                     if (!loading) return;
                     // The preview shows what is worn, not what is held.
                     loading->RemoveItem(kWeaponSlot, false);
                     engine::SceneObject* root = loading->SceneObject();
                     if (!root) return;
                     // Navigation and animation are switched off so that neither moves the mob out
                     // of its framing.
                     if (auto agent = root->GetComponentInChildren<engine::NavMeshAgent>())
                       agent->SetEnabled(false);
                     if (auto animator = root->GetComponentInChildren<engine::Animator>())
                       animator->SetEnabled(false);
                     SceneObjectUtils::SetLayerRecursive(*root, kInventorySnapshotLayer);
                     callback(*root);
                   }};
  // Load comes before the move below, which leaves `view` empty.
  view->Load(args);
  AddDisposable(std::move(view));
}

void InventoryItemsGraphicsController::Initialize() {
  for (auto& [type, controller] :
       AssemblyScannerUtils::CreateInstancesMap<InventoryItemSnapshotController>(
           *context->assemblyScanner)) {
    // The disposable list gets a reference, while the map keeps ownership. Moving the pointer into
    // the map does not move the controller, so the reference stays good.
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
  // True says only that a controller took the request; the callback may still not come, for
  // instance when the item has no model row.
  InventoryItemSnapshotController* controller = TryGetController(item);
  if (!controller) return false;
  controller->PrepareModel(item, std::move(callback));
  return true;
}

}  // namespace zavudu
