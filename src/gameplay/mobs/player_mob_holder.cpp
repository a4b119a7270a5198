#include "gameplay/mobs/player_mob_holder.h"

#include "animation/views/mob_view_controller.h"
#include "content/store/content.h"
#include "core/events/safe_invoke.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/battle/weapon_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/ids/battle_ids.h"

namespace zavudu {

namespace {

constexpr int32_t kWeaponSlot = 2;

}  // namespace

PlayerMobHolder::PlayerMobHolder() = default;
PlayerMobHolder::~PlayerMobHolder() = default;

void PlayerMobHolder::SetMob(std::unique_ptr<PlayerMobController> mob) {
  DisposeMob();
  mob_ = std::move(mob);
  Mob = mob_.get();
}

void PlayerMobHolder::DisposeMob() {
  if (!mob_) return;
  mob_->Dispose();
  Retire(std::move(mob_));
}

void PlayerMobHolder::OnDispose() { DisposeMob(); }

int32_t PlayerMobHolder::GetSelectedHero() const {
  const auto models = TryGetSharedObject<ISharedModelManager>();
  return models ? models->GetNode<ZavuduCampaignSharedModel>()->SelectedHero() : 0;
}

RowRef<ItemEntry> PlayerMobHolder::TryGetBodyForWeapon(const RowRef<ItemEntry>& weapon) const {
  const int32_t wanted = weapon ? weapon->ItemType.Id() : 1;
  const auto content = context->FindContent();
  if (!content) return nullptr;
  for (const RowRef<PlayerBodiesEntry>& body : content->GetSorted<PlayerBodiesEntry>())
    if (body->ItemType.Id() == wanted) return body->Item.Entry();
  return nullptr;
}

void PlayerMobHolder::EquipOnMob(const RowRef<ItemEntry>& item, bool cosmetic, Action action) {
  if (!item) return SafeInvoke(action);
  if (item->Slot.Id() != kWeaponSlot) return AddItem(item, cosmetic, std::move(action));
  UpdateBodyForWeapon(item, Action(this, [this, item, cosmetic, action] {
    AddItem(item, cosmetic, action);
  }));
}

void PlayerMobHolder::UpdateBodyForWeapon(const RowRef<ItemEntry>& item, Action action) {
  const RowRef<ItemEntry> body = TryGetBodyForWeapon(item);
  if (!Mob || item->ItemType.Id() == Mob->WeaponItemType || !body) return SafeInvoke(action);
  Mob->AddItem(body, true);
  Mob->ViewController->AddItem(body, true, true, std::move(action));
}

void PlayerMobHolder::AddItem(const RowRef<ItemEntry>& item, bool cosmetic, Action action) {
  if (!Mob) return SafeInvoke(action);
  Mob->AddItem(item, true);
  if (FirstPersonScene() && cosmetic) return;
  const bool weapon = item->Slot.Id() == kWeaponSlot;
  Mob->ViewController->AddItem(item, true, true, Action(this, [this, weapon, action] {
    if (weapon && Mob) {
      Mob->PutOnSpawnPoint();
      Mob->RerunViewLoaded();
      context->InvokeEvent<WeaponChangedEvent>(false, false);
    }
    SafeInvoke(action);
  }));
}

void PlayerMobHolder::UpdateHero(int32_t heroId, Action action) {
  if (!Mob) return SafeInvoke(action);
  MobSpawnData record = Mob->SpawnConfig;
  record.mobId = heroId;
  Mob->Set(std::move(record));
  Mob->MobViewLoaded = Action(this, [this, action] {
    SafeInvoke(action);
    context->InvokeEvent<WeaponChangedEvent>(false, false);
  });
  Mob->Load();
}

void PlayerMobHolder::EquipOnMobDebug(int32_t itemId) {
  const auto content = context->FindContent();
  if (content) EquipOnMob(content->Get<ItemEntry>(itemId), false);
}

bool PlayerMobHolder::FirstPersonScene() const {
  const auto weapon = Scene ? Scene->GetWeapon() : nullptr;
  return weapon &&
         (weapon->TechTitle == WeaponTypes::Pistols || weapon->TechTitle == WeaponTypes::PistolsSelective);
}

int32_t PlayerMobHolder::GetCurrentSceneWeaponInventoryTab() const {
  const auto weapon = Scene ? Scene->GetWeapon() : nullptr;
  return weapon ? weapon->InventoryTab.Id() : 2;
}

}  // namespace zavudu
