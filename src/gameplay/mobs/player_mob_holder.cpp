/*
 * Owns the player's mob and dresses it from the inventory, the building settings or a hero change.
 * An equipped item goes through TryEquipOnMob and EquipOnMob to AddItem, which updates the mob and
 * then its view; a weapon first has the body that suits it put on. UpdateHero rebinds the mob to
 * another hero, and DressMob puts the player's items back on it. The scene's weapon decides the
 * inventory tab and whether the scene is first person.
 */
#include "gameplay/mobs/player_mob_holder.h"

#include "animation/views/mob_view_controller.h"
#include "content/store/content.h"
#include "core/events/safe_invoke.h"
#include "gameplay/mobs/fp_player_mob_controller.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "meta/inventory/inventory_manager.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/battle/mob_tables.h"
#include "tables/battle/weapon_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/ids/battle_ids.h"
#include "tables/ids/economy_ids.h"
#include "tables/levels/city_tables.h"

namespace zavudu {

namespace {

constexpr int32_t kWeaponSlot = 2;
constexpr int32_t kSkinSlot = 3;
constexpr int32_t kMaskSlot = 4;
constexpr int32_t kBodySlot = 6;

}  // namespace

PlayerMobHolder::PlayerMobHolder() = default;
PlayerMobHolder::~PlayerMobHolder() = default;

// mob_ owns the mob and Mob is the reference that others read. The earlier mob goes through
// DisposeMob first, or the assignment would destroy it without Dispose and Retire.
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

PlayerMobHolder::ItemsBySlot PlayerMobHolder::GetInitialItems(bool visualOnly) const {
  // Mask and skin are left out in one case only: a visual request in a first-person scene. A
  // request that is not visual keeps them there too.
  return GetInitialItemsWithParams(!(visualOnly && FirstPersonScene()),
                                   GetCurrentSceneWeaponInventoryTab());
}

PlayerMobHolder::ItemsBySlot PlayerMobHolder::GetInitialItemsWithParams(bool maskAndSkin,
                                                                        int32_t weaponTab) const {
  ItemsBySlot items;
  if (maskAndSkin) {
    if (const auto mask = GetEquippedSlotItem(kMaskSlot, 0)) items[kMaskSlot] = mask;
    if (const auto skin = GetEquippedSlotItem(kSkinSlot, 0)) items[kSkinSlot] = skin;
  }
  RowRef<ItemEntry> weapon;
  // On a city builder level the weapon comes from the building settings and not from the
  // inventory. Its skin goes into whatever slot the skin's row names, replacing an equipped item
  // already there.
  if (CityBuilderLevel()) {
    const auto content = context->FindContent();
    const auto settings = content ? content->GetSettings<ZavuduBuildingSettingsEntry>() : nullptr;
    if (settings) weapon = settings->Item.Entry();
    if (const RowRef<ItemEntry> skin = settings ? settings->ItemSkin.Entry() : nullptr)
      items[skin->Slot.Id()] = skin;
  } else {
    weapon = GetEquippedSlotItem(kWeaponSlot, weaponTab);
  }
  if (weapon) items[kWeaponSlot] = weapon;
  // Asked even with no weapon, since TryGetBodyForWeapon then looks for the body of type 1.
  if (const auto body = TryGetBodyForWeapon(weapon)) items[kBodySlot] = body;
  return items;
}

// Builds two sets: the mob receives the carried one, for its values, and the caller gets the shown
// one, for the view. In a first-person scene an equipped mask is thus on the mob but not in the
// returned items.
PlayerMobHolder::ItemsBySlot PlayerMobHolder::DressMob(const RowRef<ItemEntry>& weapon) {
  ItemsBySlot shown = GetInitialItems(true);
  ItemsBySlot carried = GetInitialItems(false);
  if (weapon) {
    for (ItemsBySlot* items : {&shown, &carried}) {
      (*items)[kWeaponSlot] = weapon;
      // Without a body for this weapon, the one chosen by GetInitialItems stays.
      if (const auto body = TryGetBodyForWeapon(weapon)) (*items)[kBodySlot] = body;
    }
  }
  if (!Mob) return shown;
  for (const auto& [slot, item] : carried) Mob->AddItem(item, false);
  // Runs once, after the last item is on, so the values cover the whole set.
  Mob->CollectValues();
  return shown;
}

// Gives a weapon only when it is not among the base row's own items, compared by id. Null tells
// DressMob to keep the weapon that GetInitialItems finds.
RowRef<ItemEntry> PlayerMobHolder::WeaponPutInHands() const {
  const RowRef<ItemEntry>* weapon = Mob ? Mob->Items.Find(kWeaponSlot) : nullptr;
  if (!weapon || !*weapon || !Mob->BaseEntry()) return nullptr;
  for (const RowRef<ItemEntry>& own : Mob->BaseEntry()->Items)
    if (own.Id() == weapon->Id()) return nullptr;
  return *weapon;
}

RowRef<ItemEntry> PlayerMobHolder::GetEquippedSlotItem(int32_t slot, int32_t tab) const {
  const InventoryItemModel* item =
      inventoryManager_ ? inventoryManager_->GetEquippedSlotItem(slot, InventoryTabEnum(tab))
                        : nullptr;
  return item ? item->ItemEntry : nullptr;
}

void PlayerMobHolder::Initialize() {
  inventoryManager_ = GetSharedObject<InventoryManager>();
  AddDisposable(inventoryManager_->OnEquip.Subscribe(this, &PlayerMobHolder::EquipEventHandler));
}

// A weapon is put on only when its tab is the scene's; items of other slots pass from any tab. A
// refused item still runs the action, so a caller waiting for it goes on.
void PlayerMobHolder::TryEquipOnMob(InventoryItemModel* item, Action action) {
  if (!item || !item->ItemEntry) return SafeInvoke(action);
  const bool weapon = item->ItemEntry->Slot.Id() == kWeaponSlot;
  if (weapon && item->TabId() != GetCurrentSceneWeaponInventoryTab()) return SafeInvoke(action);
  EquipOnMob(item->ItemEntry, item->IsCosmetic(), std::move(action));
}

int32_t PlayerMobHolder::GetSelectedHero() const {
  const auto models = TryGetSharedObject<ISharedModelManager>();
  return models ? models->GetNode<ZavuduCampaignSharedModel>()->SelectedHero() : 0;
}

RowRef<ItemEntry> PlayerMobHolder::TryGetBodyForWeapon(const RowRef<ItemEntry>& weapon) const {
  const int32_t wanted = weapon ? weapon->ItemType.Id() : 1;
  const auto content = context->FindContent();
  if (!content) return nullptr;
  // The first body of that item type in sorted order wins.
  for (const RowRef<PlayerBodiesEntry>& body : content->GetSorted<PlayerBodiesEntry>())
    if (body->ItemType.Id() == wanted) return body->Item.Entry();
  return nullptr;
}

void PlayerMobHolder::EquipOnMob(const RowRef<ItemEntry>& item, bool cosmetic, Action action) {
  if (!item) return SafeInvoke(action);
  if (item->Slot.Id() != kWeaponSlot) return AddItem(item, cosmetic, std::move(action));
  // The weapon is added from the callback of the body's change, so the body comes first.
  UpdateBodyForWeapon(
      item, Action(this, [this, item, cosmetic, action] { AddItem(item, cosmetic, action); }));
}

void PlayerMobHolder::UpdateBodyForWeapon(const RowRef<ItemEntry>& item, Action action) {
  const RowRef<ItemEntry> body = TryGetBodyForWeapon(item);
  // Compares with the type the mob has before the new weapon is added, which is why this must run
  // ahead of AddItem. For the same type, or with no body to put on, the weapon follows at once.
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
                                 // Mob is tested again because it may be gone by the time the view
                                 // answers. The set-up can mirror the view into a new first-person
                                 // one, so it must run after the view has the weapon. The event
                                 // and then the action come last, when the mob is ready.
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
  // Rebinding gives the mob the new hero's own items alone: the player's are put on again, or a
  // revived hero would fire his own gun rather than the one bought and equipped for him.
  const RowRef<ItemEntry> inHands = WeaponPutInHands();
  MobSpawnData record = Mob->SpawnConfig;
  // In first person the eyes stay mob 9's; only the hero seen through changes.
  if (auto* firstPerson = dynamic_cast<FPPlayerMobController*>(Mob.Get()))
    firstPerson->SetHero(heroId);
  else
    record.mobId = heroId;
  // WeaponPutInHands has to be read before this call and DressMob has to run after it, so that the
  // items go on the rebound mob.
  Mob->Set(std::move(record));
  // Set before Load, so the callback is in place however soon the view arrives. Here the action
  // runs before the event, the reverse of AddItem.
  Mob->MobViewLoaded = Action(this, [this, action] {
    SafeInvoke(action);
    context->InvokeEvent<WeaponChangedEvent>(false, false);
  });
  Mob->Load(DressMob(inHands));
}

void PlayerMobHolder::EquipOnMobDebug(int32_t itemId) {
  const auto content = context->FindContent();
  if (content) EquipOnMob(content->Get<ItemEntry>(itemId), false);
}

bool PlayerMobHolder::FirstPersonScene() const {
  // A scene without a weapon does not count as first person.
  const auto weapon = Scene ? Scene->GetWeapon() : nullptr;
  return weapon && (weapon->TechTitle == WeaponTypes::Pistols ||
                    weapon->TechTitle == WeaponTypes::PistolsSelective);
}

bool PlayerMobHolder::CityBuilderLevel() const {
  const Ref<GameStateManager> states = TryGetSharedObject<GameStateManager>();
  return states && states->GetLevelType() == GameStateEnum::CityBuilder;
}

int32_t PlayerMobHolder::GetCurrentSceneWeaponInventoryTab() const {
  const auto weapon = Scene ? Scene->GetWeapon() : nullptr;
  // With no scene weapon the tab is 2, so TryEquipOnMob then accepts only weapons of that tab.
  return weapon ? weapon->InventoryTab.Id() : 2;
}

}  // namespace zavudu
