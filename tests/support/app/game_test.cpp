/*
 * Drives the whole game from a test by stepping frames, looking up live components and tapping
 * them where a finger would reach. A test starts the game and gives consent, then uses helpers
 * that step until a condition holds or a frame limit runs out. Some helpers write the campaign
 * progress straight into the permanent context and relaunch, carrying the window size over to the
 * new run. Errors that the game reports are gathered under a lock, and those that a test does not
 * take fail it at the end.
 */
#include "support/app/game_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "app/game_types.h"
#include "content/deploy/deploy_patch_storage.h"
#include "content/localisation/localisation.h"
#include "core/errors/exc.h"
#include "engine/backend/offscreen_display.h"
#include "engine/data/data_node.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "gameplay/ai/enemy_shooting_controller.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/mobs_utils.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/interactive_object.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "meta/city/city_builder_controller.h"
#include "meta/contracts/contract_take_rule.h"
#include "meta/inventory/ui_inventory_views.h"
#include "meta/invite/ui_invite_views.h"
#include "meta/items/item_window_views.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
#include "model/money/money_utils.h"
#include "model/store/shared_model_manager.h"
#include "shop/offer_window/offer_views.h"
#include "support/app/reachable.h"
#include "support/app/wave_result.h"
#include "support/engine/touches.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/ids/economy_ids.h"
#include "tables/ids/stat_ids.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/heroes/ui_hero_selection.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/battle/weapons/ui_try_weapon.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/views.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu::testing {

GameTest::GameTest() {
  // What the game keeps for its process, each test starts without: the language, and the patch
  // that an earlier test's servers named.
  Localisation::Reset();
  DeployPatchStorage::Url.reset();
  options_.packageFolder = engine::DefaultPackageFolder();
  RestartEngine();
  // Subscribed before a game starts, so that reports from its startup are gathered too.
  Exc::ExceptionReceived::Subscribe({this, &GameTest::HandleReport});
  RegisterGameComponents();
}

// The game ends first, while the handler is still subscribed, so reports raised during the
// shutdown count as well. What is left in reports_ after that fails the test.
GameTest::~GameTest() {
  EndGame();
  Exc::ExceptionReceived::Unsubscribe({this, &GameTest::HandleReport});
  for (const ExceptionArgs& report : reports_) ADD_FAILURE() << report.ToString();
}

void GameTest::StartGame(std::string server) {
  executor_ = std::make_unique<Executor>(std::move(server));
  executor_->Start();
}

// The old game has to be gone before the engine restarts, and the components are registered again
// for the new run as the constructor did for the first. Reports gathered so far are kept, since
// only TakeReports empties them.
void GameTest::RelaunchGame(std::string server) {
  EndGame();
  RestartEngine();
  RegisterGameComponents();
  StartGame(std::move(server));
}

// A sibling of the package folder: /game/package gives /game/hosting. A trailing slash on the
// package folder would put it inside that folder instead, because parent_path would then only drop
// the slash.
std::string GameTest::HostingFolder() {
  return std::filesystem::path(engine::DefaultPackageFolder()).parent_path() / "hosting";
}

// Fills the cache in the data folder from the hosting folder, as if the packs had been downloaded
// already. Assets whose "s" is true are passed over. Without a manifest, the text "{}" has no
// assets and nothing is written; a pack that is not in the hosting folder becomes an empty file.
void GameTest::HoldDownloadedPacks() {
  const engine::DataNode list = engine::DataNode::Parse(
      engine::ReadFileIfPresent(options_.packageFolder + "/AssetsModel.txt").value_or("{}"),
      "AssetsModel");
  const engine::DataNode* assets = list.Find("assets");
  if (!assets) return;
  for (const engine::DataNode& asset : assets->Items()) {
    if (asset.At("s").AsBool()) continue;
    const std::string path = asset.At("p").AsText();
    dataFolder_.Write("cache/" + path,
                      engine::ReadFileIfPresent(HostingFolder() + "/" + path).value_or(""));
  }
}

// Does nothing when no game was started or it has already ended, so the destructor can call it in
// either case. The engine quits while the executor still exists, and retired objects are freed
// only once the executor is gone.
void GameTest::EndGame() {
  if (!executor_) return;
  engine_->Quit();
  executor_.reset();
  engine::FreeRetired();
}

// Returns false when the consent screen does not appear within maxFrames. The lookup starts from
// the permanent context on each call, because neither the context nor the controller need exist in
// the first frames.
bool GameTest::GiveConsent(int maxFrames) {
  const auto screen = [this]() -> Ref<UIGDPRHierarchy> {
    const Ref<Context> permanent = Permanent();
    const auto consent = permanent ? permanent->TryGetSharedObject<GDPRController>() : nullptr;
    return consent ? consent->Hierarchy() : nullptr;
  };
  if (!StepUntil([&] { return bool(screen()); }, maxFrames)) return false;
  Step();
  // The toggle goes before the accept button, and the screen is looked up afresh for each tap.
  engine::testing::Tap(*screen()->toggle);
  engine::testing::Tap(*screen()->acceptButton);
  return true;
}

namespace {

/// The close button of a window that follows a won level (the new item's or an invitation), when a
/// finger reaches it.
const engine::Button* LevelEndWindowClose() {
  // Only the first kind of window found is considered: while an item window is in the scene, an
  // invitation's button is not tried, even if the item's cannot be reached. The caller asks again
  // on the next frame.
  const engine::Button* close = nullptr;
  if (const auto item = engine::FindComponent<UIItemPurchaseWindowHierarchy>())
    close = item->closeButton.Get();
  else if (const auto ads = engine::FindComponent<UIItemBuyForAdsWindowHierarchy>())
    close = ads->closeButton.Get();
  else if (const auto invite = engine::FindComponent<UIContractsInviteHierarchy>())
    close = invite->closeButton ? invite->closeButton->Button.Get() : nullptr;
  return close && engine::TouchPointOf(*close) ? close : nullptr;
}

}  // namespace

// The condition is tested before the taps, so nothing is touched once it holds, and once more
// after the last step, so a limit of 0 still tests it. It runs once per frame, which lets callers
// put taps of their own inside it. A button is tapped only when a finger reaches it, because a
// component can be found while something covers it.
bool GameTest::PlayUntil(const std::function<bool()>& ready, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (ready()) return true;
    const auto map = engine::FindComponent<UIChaptersMapHierarchy>();
    const engine::Control* play = map && map->playButton ? map->playButton->Button.Get() : nullptr;
    if (play && engine::TouchPointOf(*play)) engine::testing::Tap(*play);
    const auto trial = engine::FindComponent<UITryWeaponHierarchy>();
    const engine::Control* no =
        trial && trial->declineButton ? trial->declineButton->mainButton.Get() : nullptr;
    if (no && engine::TouchPointOf(*no)) engine::testing::Tap(*no);
    if (const engine::Button* close = LevelEndWindowClose()) engine::testing::Tap(*close);
    Step();
  }
  return ready();
}

engine::Control* GameTest::ResultClaim() {
  const auto result = engine::FindComponent<UIWaveCompleteHierarchy>();
  return result ? ClaimButton(*result) : nullptr;
}

// Polled from the first frames of a launch and between levels, when the context, the holder or the
// hero may be absent, so each is checked before it is used. The hero has to be loaded as well as
// the level in its Play state.
bool GameTest::Playing() {
  const Ref<Context> permanent = Permanent();
  const auto states = permanent ? permanent->TryGetSharedObject<GameStateManager>() : nullptr;
  const auto holder = Root().TryFindServiceDebug<PlayerMobHolder>();
  return states && holder && holder->Mob && holder->Mob->IsMobLoaded &&
         states->GetProgress() == LevelProgress::Play;
}

// Gives -1 unless the level is being played, so waiting for a level's number also waits for its
// play to begin.
int GameTest::LevelNumber() {
  const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
  return scene && scene->SceneEntry() && Playing() ? scene->levelArgs.globalLevelIndex : -1;
}

void GameTest::StartAndPlay() {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  // Taking the reports here fails the test at once for a bad start and keeps the destructor from
  // adding the same ones again.
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// Kills the monsters at intervals until a claim button shows, and returns null if none does in
// time. The claim is a control of the live result screen, so it is to be used before that screen
// goes.
engine::Control* GameTest::KillUntilTheClaim(int maxFrames) {
  engine::Control* claim = nullptr;
  int frame = 0;
  const bool shown = StepUntil(
      [&] {
        if ((claim = ResultClaim())) return true;
        // The count moves only while the level plays, because && stops before the increment
        // otherwise. The kills fall on playing frames 30, 60, 90 and so on.
        if (Playing() && ++frame % 30 == 0)
          Root().TryFindServiceDebug<PhysicsController>()->MonsterKill();
        return false;
      },
      maxFrames);
  return shown ? claim : nullptr;
}

// Waits for the given level, then kills its monsters until the result screen offers a claim or a
// free chest. The first wait also closes an item window, which PlayUntil does not do by itself.
UIWaveCompleteHierarchy& GameTest::WinLevel(int level) {
  EXPECT_TRUE(PlayUntil([&] {
    const auto item = engine::FindComponent<UIItemWindowHierarchy>();
    if (item && Reachable(item->closeButton)) engine::testing::Tap(*item->closeButton);
    return LevelNumber() == level;
  }));
  const auto windows = [this] { return Root().TryFindServiceDebug<WindowsManager>(); };
  UIWaveCompleteHierarchy* result = nullptr;
  int frame = 0;
  // Windows opened over the level are closed as they come, and the result screen is looked up
  // again each frame. If time runs out with the screen there but no button on it, the failure is
  // recorded and the screen is still returned; only a missing screen throws.
  EXPECT_TRUE(StepUntil([&] {
    if (windows() && windows()->CurrentWindow() != 0) windows()->CloseWindow();
    result = engine::FindComponent<UIWaveCompleteHierarchy>();
    if (result && (ClaimButton(*result) || AnyFreeChest(*result))) return true;
    if (Playing() && ++frame % 30 == 0)
      Root().TryFindServiceDebug<PhysicsController>()->MonsterKill();
    return false;
  }));
  // A reference cannot be none: the test ends here, reported as failed, rather than crash.
  if (!result) throw std::runtime_error(fmt::format("no result screen for level {}", level));
  return *result;
}

const engine::Control* GameTest::AimButton() {
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  const engine::Control* button = aim && aim->Button ? aim->Button.Get() : nullptr;
  return button && engine::TouchPointOf(*button) ? button : nullptr;
}

// Waits until the item is among the hero's Items, whose entries may be null for empty slots.
void GameTest::EquipTheHero(int32_t itemId) {
  const auto holder = Root().TryFindServiceDebug<PlayerMobHolder>();
  holder->EquipOnMobDebug(itemId);
  ASSERT_TRUE(StepUntil([&] {
    for (const auto& [slot, item] : holder->Mob->Items)
      if (item && item->Id == itemId) return true;
    return false;
  }));
}

// Returns with touch 0 still held down, which keeps the scope up. The caller has to release it, as
// AimOnce does.
void GameTest::RaiseTheScope() {
  const engine::Control* button = AimButton();
  ASSERT_TRUE(button) << "a finger reaches the aim button";
  engine::Get<engine::Input>().PressTouch(0, *engine::TouchPointOf(*button));
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  ASSERT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, 120)) << "the scope is up";
}

void GameTest::AimOnce() {
  // An ASSERT inside RaiseTheScope returns only from that function, so this wrapper is what stops
  // AimOnce as well.
  ASSERT_NO_FATAL_FAILURE(RaiseTheScope());
  engine::Get<engine::Input>().ReleaseTouch(0);
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  ASSERT_TRUE(StepUntil([&] { return !aiming->IsAiming(); }, 120));
}

// Shoots directly until one round is left, waits until the fire rate allows another shot, then
// aims and lets go once. The reload has to begin within 60 frames of that.
void GameTest::StartAReload() {
  GunModel& gun = Root().TryFindServiceDebug<ShootingController>()->Gun();
  while (gun.GetStat(GameStats::Ammo) > 1) gun.Shoot();
  ASSERT_TRUE(StepUntil([&] { return gun.FireRateProgress() >= 1; }, 600));
  ASSERT_NO_FATAL_FAILURE(AimOnce());
  ASSERT_TRUE(StepUntil([&] { return gun.IsReloading(); }, 60)) << "the reload began";
}

// Gives four points for each living, loaded level target, left and right of the feet and of the
// head, and two for each barrel, its foot and barrelHeight above it. Two such mobs and one barrel
// make 10 points. The sideways offset follows the camera's right axis, so the width lies across
// the view whichever way a mob faces.
std::vector<std::pair<std::string, engine::Vec3>> GameTest::TargetScreenPoints(float halfWidth,
                                                                               float barrelHeight) {
  std::vector<std::pair<std::string, engine::Vec3>> points;
  const engine::Camera& camera = *Root().TryFindServiceDebug<LevelSceneController>()->MainCamera;
  const engine::Vec3 side = camera.Object().Right() * halfWidth;
  for (const auto& mob : Root().TryFindServiceDebug<MobsManager>()->EnemyMobs()) {
    if (!mob || mob->IsDead() || !mob->IsMobLoaded || !mob->Entry || !mob->Instance()) continue;
    if (!mob->Instance()->ActiveInHierarchy() || !MobsUtils::IsLevelTarget(*mob->Entry)) continue;
    // Without a head shot target or a head, the mob's own position is used, and the head points
    // then equal the feet points.
    const engine::SceneObject* head = mob->HeadShotTarget ? mob->HeadShotTarget.Get()
                                      : mob->Head         ? mob->Head.Get()
                                                          : mob->Instance();
    const engine::Vec3 feet = mob->Instance()->Position();
    for (const engine::Vec3& world :
         {feet - side, feet + side, head->Position() - side, head->Position() + side})
      points.emplace_back(Format("mob {0}", mob->Entry->Id), camera.WorldToScreenPoint(world));
  }
  for (const Exploder* barrel : engine::FindComponents<Exploder>()) {
    const engine::Vec3 foot = barrel->Object().Position();
    for (const engine::Vec3& world : {foot, foot + engine::Vec3(0, barrelHeight, 0)})
      points.emplace_back("a barrel", camera.WorldToScreenPoint(world));
  }
  return points;
}

// Returns a pointer, so it records failures with ADD_FAILURE and returns null; an ASSERT needs a
// void function.
MobController* GameTest::PlayTheBossLevel() {
  StartGame();
  if (!GiveConsent()) {
    ADD_FAILURE() << "consent given";
    return nullptr;
  }
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 3);
  if (!PlayUntil([this] {
        PassTheScreensBefore();
        // The order matters: LoadedBoss uses the level's MobsManager without a check, and Playing
        // is false until a level is there.
        return Playing() && LoadedBoss();
      })) {
    ADD_FAILURE() << "the boss level plays";
    return nullptr;
  }
  StepSeconds(1);
  // Looked up again after the pause instead of keeping the mob found before it.
  return LoadedBoss();
}

MobController* GameTest::LoadedBoss() {
  for (const auto& mob : Root().TryFindServiceDebug<MobsManager>()->EnemyMobs())
    if (mob->Boss() && mob->IsMobLoaded && mob->Instance()) return mob.get();
  return nullptr;
}

// Casts the game's own shot from the main camera towards the point and gives the object of the
// first hit, or null when nothing is hit. The point must differ from the camera's position, or the
// direction has no length to normalize.
const engine::SceneObject* GameTest::FirstStruck(engine::Vec3 point) {
  const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
  ShotArgs shot{.originalRay = {eye, glm::normalize(point - eye)}};
  if (!Root().TryFindServiceDebug<PhysicsController>()->Raycast(shot)) return nullptr;
  const engine::RaycastHit& first = shot.raycastHits.front();
  return first.collider ? &first.collider->Object() : nullptr;
}

// Asks for the point again each frame, so a moving target is followed, and stops when there is
// none. It returns after 240 frames even if the scope is still off the point, without recording a
// failure.
void GameTest::SteerTheScopeTo(const std::function<std::optional<engine::Vec3>()>& point) {
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const engine::ScreenSize size = engine::Engine::Current().Screen();
  const engine::Vec2 middle(size.width / 2.0f, size.height / 2.0f);
  // Each frame a drag of the same share of the way in every window, which the view's easing
  // follows without swinging past.
  const float share = 0.3f * ShootingCameraController::DragWidth() / static_cast<float>(size.width);
  // An offset of 54 pixels in a window 540 wide and one of 108 in a window 1080 wide both turn the
  // view by 0.03 of DragWidth.
  for (int frame = 0; frame < 240; ++frame) {
    const std::optional<engine::Vec3> at = point();
    if (!at) return;
    const engine::Vec2 off = engine::Vec2(engine::Camera::Main()->WorldToScreenPoint(*at)) - middle;
    // At least 31 drags are made before half a pixel counts as arrived, so a view that crosses the
    // point early while still easing does not end the loop.
    if (glm::length(off) < 0.5f && frame > 30) return;
    camera->Rotate(off.x * share, off.y * share);
    Step();
  }
}

// The bounds hold a start in x and a width in z: with x = -40 and z = 80, a negative side turns to
// -40 and any other to 40. The other angle of the target stays as it was.
void GameTest::FaceTheViewsBound(int side) {
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const engine::Vec4 bounds = camera->ViewBounds();
  camera->SetTargetEuler({camera->TargetEuler().x, side < 0 ? bounds.x : bounds.x + bounds.z});
  StepSeconds(0.5);
}

// More than one menu bar may be in the scene, so the first matching button that a finger reaches
// is taken, not merely the first match.
Ref<engine::Button> GameTest::TabButton(MainUiModel::Tab tab) {
  for (UIMainMenuHierarchy* bar : engine::FindComponents<UIMainMenuHierarchy>())
    for (const auto& each : bar->buttons)
      if (each->tab == tab && each->button && engine::TouchPointOf(*each->button))
        return each->button;
  return nullptr;
}

void GameTest::TapTab(MainUiModel::Tab tab) {
  Ref<engine::Button> button;
  // The single = is meant: the condition stores the button that it has just found.
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(button = TabButton(tab)); }, 600))
      << "no reachable tab " << static_cast<int>(tab);
  engine::testing::Tap(*button);
  StepSeconds(0.5);
}

// Leaves out inactive tabs, so an index into the result counts only those shown. The inventory has
// to be in the scene.
std::vector<UIInventoryTabHierarchy*> GameTest::ArmoryTabs() {
  std::vector<UIInventoryTabHierarchy*> tabs;
  for (const auto& tab : engine::FindComponent<UIInventoryHierarchy>()->tabs->tabs)
    if (tab->Object().ActiveInHierarchy()) tabs.push_back(tab.Get());
  return tabs;
}

void GameTest::TapTheArmoryTab(size_t index) {
  const auto bus = Root().TryFindServiceDebug<ActionsBusController>();
  UIInventoryTabHierarchy& tab = *ArmoryTabs().at(index);
  std::optional<engine::Vec2> point;
  // The touch point is taken in the same frame in which the actions bus is found unlocked, so the
  // tap does not use a stale place.
  ASSERT_TRUE(StepUntil([&] {
    point = engine::TouchPointOf(*tab.button, true);
    return !bus->Locked() && point;
  }));
  engine::testing::Tap(*point);
  ASSERT_TRUE(StepUntil([&] { return tab.activeState->Object().ActiveSelf(); }, 60))
      << tab.inactiveState->Title->GetText() << " is selected";
  StepSeconds(0.3);
}

// Returns 0 both when the contracts have not arrived and when each of them requires a level or
// needs an item.
int32_t GameTest::FirstPlainContract() {
  const auto contracts = Permanent()->GetSharedObject<ContractLevelsProvider>();
  if (!contracts->Contracts()) return 0;
  for (const auto& [id, each] : *contracts->Contracts())
    if (!each.isLevelRequired && !each.NeedItem()) return id;
  return 0;
}

ContractData* GameTest::TakeTheFirstContract() {
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 5);
  // Looked up on each call, because the relaunch below replaces the game that the provider belongs
  // to.
  const auto contracts = [this] { return Permanent()->GetSharedObject<ContractLevelsProvider>(); };
  // In the same window, as a player's relaunch is.
  const engine::ScreenSize window = engine::Engine::Current().Screen();
  RelaunchGame();
  engine::Engine::Current().SetScreen(window);
  // Playing alone is not enough: the contracts may arrive after the level has begun.
  if (!PlayUntil([&] { return Playing() && contracts()->Contracts(); })) return nullptr;
  ContractData* contract = contracts()->FindContract(FirstPlainContract());
  if (!contract) return nullptr;
  TakeContract(*Root().TryFindServiceDebug<MobsManager>()->Player()->GetContext(), *contract);
  const bool playing = PlayUntil([&] {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return Playing() && scene && scene->levelArgs.type == GameStateEnum::Contract;
  });
  return playing ? contract : nullptr;
}

// Returns false when no enemy with an instance appears. True means that the shot was fired, not
// that the game has already reacted to it.
bool GameTest::LetAnEnemyKillThePlayer() {
  const auto mobs = Root().TryFindServiceDebug<MobsManager>();
  const bool shown = mobs && StepUntil([&] {
                       return std::ranges::any_of(mobs->EnemyMobs(),
                                                  [](const auto& mob) { return mob->Instance(); });
                     });
  if (!shown) return false;
  mobs->Player()->GetContext()->GetSharedObject<EnemyShootingController>()->ShootPlayer(1e6f);
  return true;
}

// Hands the reports over and leaves the list empty, so the destructor does not fail the test for
// them.
std::vector<ExceptionArgs> GameTest::TakeReports() {
  const std::lock_guard lock(reportsMutex_);
  return std::exchange(reports_, {});
}

void GameTest::HandleReport(ExceptionArgs args) {
  // Reports may come from a thread other than the test's.
  const std::lock_guard lock(reportsMutex_);
  reports_.push_back(std::move(args));
}

void GameTest::SaveShot(const std::string& file) {
  // Without the variable no frame is stepped either, while DrawShot always steps one.
  if (std::getenv("ZAVUDU_SHOTS")) DrawShot(file);
}

engine::Image GameTest::DrawShot(const std::string& file) {
  // In the window that the game is played in, which a test may have set.
  engine::OffscreenDisplay display(engine::Engine::Current().Screen());
  // The display has to exist before this step, which draws the frame that Capture reads.
  Step();
  engine::Image picture = display.Capture();
  if (const char* folder = std::getenv("ZAVUDU_SHOTS"))
    engine::WriteFileAtomically(std::string(folder) + "/" + file + ".png", picture.ToPng());
  return picture;
}

// Taps at most once on each screen found and does not wait for it to close, so callers that must
// get past them call it every frame.
void GameTest::PassTheScreensBefore() {
  const auto reach = [](const engine::Control* control) {
    if (control && engine::TouchPointOf(*control)) engine::testing::Tap(*control);
  };
  if (const auto offer = engine::FindComponent<UIZavuduOfferMainHierarchy>())
    reach(offer->closeButton ? offer->closeButton->Button.Get() : nullptr);
  if (const auto trial = engine::FindComponent<UITryWeaponHierarchy>())
    reach(trial->declineButton ? trial->declineButton->mainButton.Get() : nullptr);
  if (const auto hero = engine::FindComponent<UIHeroSelectionHierarchy>())
    reach(hero->playButton ? hero->playButton->Button.Get() : nullptr);
}

// The progress is written before the relaunch, so that the new run starts from it: after 4 won
// levels it enters the fifth.
void GameTest::PlayOnFrom(int32_t levels) {
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), levels);
  // In the same window, as a player's relaunch is.
  const engine::ScreenSize window = engine::Engine::Current().Screen();
  RelaunchGame();
  engine::Engine::Current().SetScreen(window);
  ASSERT_TRUE(PlayUntil([&] {
    PassTheScreensBefore();
    return Playing();
  })) << "the wave after "
      << levels << " won levels starts";
}

void GameTest::WinTheFirstStage() {
  ASSERT_NO_FATAL_FAILURE(StartAndPlay());
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 4);
  const engine::ScreenSize window = engine::Engine::Current().Screen();
  RelaunchGame();
  engine::Engine::Current().SetScreen(window);
  // Waits a fixed time rather than for play to begin, so a caller that needs a running level has
  // to wait for it.
  StepSeconds(3);
  PassTheScreensBefore();  // the offer that a relaunch brings
  StepSeconds(1);
}

int32_t GameTest::Coins() {
  return MoneyUtils::GetValue(*Permanent()->GetSharedObject<ISharedModelManager>(),
                              ZavuduRewardsContentMoney::Bucks);
}

// Adds the difference as a command: from 120 coins, asking for 50 adds -70.
void GameTest::SetCoins(int32_t coins) {
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = ZavuduRewardsContentMoney::Bucks, .Value = coins - Coins()});
  Step();
  ASSERT_EQ(Coins(), coins);
}

void GameTest::PlayTheLevelAfter(int32_t won) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  // Written after consent and before the wait for play, so the level is reached without the
  // relaunch that PlayOnFrom makes.
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), won);
  ASSERT_TRUE(PlayUntil([this] {
    PassTheScreensBefore();
    return Playing();
  })) << "the level after "
      << won << " won ones plays";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

void GameTest::EnterTheTown() {
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 3);
  const engine::ScreenSize window = engine::Engine::Current().Screen();
  RelaunchGame();
  engine::Engine::Current().SetScreen(window);
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  // Switches the tab through its model, so the menu's button does not have to be reachable.
  Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::CityBuilder);
  ASSERT_TRUE(StepUntil(
      [this] {
        const auto city = Root().TryFindServiceDebug<CityBuilderController>();
        // The controller can exist before its buildings do, so both are waited for.
        return city && !city->Buildings().empty() && Playing();
      },
      1200))
      << "the town opens";
}

// The key stays down for one whole frame. Without the step between, no frame would see it pressed.
void GameTest::PressBack() {
  engine::Input& input = engine::Get<engine::Input>();
  input.SetKey(engine::Key::Escape, true);
  Step();
  input.SetKey(engine::Key::Escape, false);
  StepSeconds(0.5);
}

}  // namespace zavudu::testing
