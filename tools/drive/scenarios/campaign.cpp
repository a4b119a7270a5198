#include <algorithm>
#include <glm/geometric.hpp>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "core/errors/exception_args.h"
#include "drive_session.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/world_text.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/stats/stat_model.h"
#include "meta/energy/player_energy_controller.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "player/journal_count.h"
#include "player/level_end_windows.h"
#include "player/sight.h"
#include "player/trial.h"
#include "player/wave_player.h"
#include "scenario.h"
#include "shop/ads/ad_booster_controller.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "shop/offer_window/offer_views.h"
#include "shop/offers/zavudu_offer_model.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/economy/shop_tables.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/chests/ui_three_chests.h"
#include "ui/battle/failed/ui_level_failed.h"
#include "ui/battle/failed/ui_marlo_level_failed.h"
#include "ui/battle/heroes/ui_hero_selection.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/battle/rewards/ui_level_reward_multiplier_ads_button.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/system/exception_dialog_controller.h"
#include "ui/framework/views.h"

// Plays the campaign by touches until `--levels N` more levels are complete, as a player would:
// takes the consent, presses play on the chapters map and the hero's screen, then holds the aim
// button, drags the view onto a visible enemy's head (or chest) and lifts the finger once the scope
// is up and the crosshair is on him; claims each wave's rewards, presses on through the stage
// transition, and on a lost wave restores the hero once, then gives the stage up (a lost level of
// a chapter without heroes it continues for an ad once, then starts again). Where the ad button
// carries the reward wheel, it watches the swing for a moment and takes the ad. Out of energy, it
// plays the chapter for an ad, or while none can be shown waits on the map as time restores
// energy. On the first hero screen it goes back to the map once with the back key, and plays on
// from there. With `--shots`, it saves a picture of each new screen and of each level's raised
// scope.
//
// Facts: "first_level" is the number of the first level played (from 1, over all chapters),
// "claims" the rewards claimed, "chests" the chests opened after a level, "shots" the shots fired,
// "aimed_frames" the held frames with an enemy to drag onto, "lost" the waves lost, "energy_ads"
// the chapters played for an ad, "energy_wait_s" the seconds waited for energy, "wheels" the ads
// taken on the wheel, "reviews" the store reviews asked for in this data folder's journal,
// "health_lost" the health that the hero lost in each level, as "level:lost" pairs, out of his
// full health "hero_health", "back_energy" the energy on the hero screen where the back key was
// pressed and on the next one, as "before:after" (-1 before each came).

namespace zavudu::drive::scenarios {
namespace {

/// The most frames the finger holds the aim button before it fires anyway: 4 seconds.
constexpr int kMaxHoldFrames = 240;
constexpr int kFramesPerSecond = 60;
/// The longest burst of a gun that fires while held: 3 seconds.
constexpr int kMaxBurstFrames = 180;
/// Frames that the window after a level stays up before it is closed: a second.
constexpr int kWindowReadFrames = kFramesPerSecond;
/// Frames of a wave's countdown before its picture: its panels have faded in.
constexpr int kCountdownReadFrames = kFramesPerSecond / 2;
/// Frames for a button that has become reachable to fade in: half a second.
constexpr int kFadeFrames = 30;
/// From a tap on the hero's upgrade button to the middle of its burst, once the level's label has
/// stopped punching.
constexpr int kBurstFrames = 33;
/// Frames between two shots, for the weapon to recover.
constexpr int kRecoverFrames = 10;
/// Frames for a hit's number to grow to its full size, which it reaches in 0.7 seconds.
constexpr int kNumberGrowFrames = kFramesPerSecond * 7 / 10;
/// The share of the enemy's offset by which the finger moves each frame.
constexpr float kDragShare = 0.15f;
/// How near the middle of the screen a hidden enemy's point must be to fire at his cover.
constexpr float kCentredPixels = 4;

/// The screen's control, when a finger can reach it.
bool Reachable(const Ref<UILabeledButton>& button) {
  return button && button->Button && engine::TouchPointOf(*button->Button, true);
}

class Campaign final : public Scenario {
 public:
  void Begin(DriveSession& session) override {
    target_ = session.Options().levels > 0 ? session.Options().levels : 1;
  }

  ScenarioStep Update(DriveSession& session) override {
    if (!consented_) return TryConsent(session);
    NoteLevel(session);
    NoteHealth(session);
    if (CloseErrorDialog(session)) return ScenarioStep::Progress;
    // The window of a new item or an invitation after a won level is closed.
    if (const Ref<engine::Button> close = LevelEndWindowClose()) {
      // A player reads it once its picture has come.
      if (++windowFrames_ < kWindowReadFrames) return ScenarioStep::Progress;
      windowFrames_ = 0;
      session.Shot("campaign-after-" + std::to_string(level_));
      NoteWindow("after", level_, LevelEndWindowKind());
      session.Tap(*close, "the close button of the window after a level");
      return ScenarioStep::Progress;
    }
    if (const auto result = engine::FindComponent<UIWaveCompleteHierarchy>())
      return Result(session, *result);
    claimed_ = false;
    chestsTapped_.clear();
    // Done once the last level's rewards are claimed: its screen comes a moment after its win.
    if (LevelsComplete() >= target_ && resultAt_ >= target_) return ScenarioStep::Done;
    if (const auto failed = engine::FindComponent<UIMarloLevelFailedHierarchy>())
      return Failed(session, *failed);
    if (const auto failed = engine::FindComponent<UILevelFailedHierarchy>())
      return PlainFailed(session, *failed);
    // An offer that opens by itself as a level starts is declined.
    if (const auto offer = engine::FindComponent<UIZavuduOfferMainHierarchy>())
      return DeclineOffer(session, *offer);
    if (DeclineTrial(session, "campaign-trial-" + std::to_string(level_ + 1))) {
      NoteWindow("before", NextLevel(), "trial");
      return ScenarioStep::Progress;
    }
    if (const auto map = engine::FindComponent<UIChaptersMapHierarchy>()) {
      // A paid entry, after a step back from the hero, plays on without energy.
      const bool paid = map->playButton && map->playButton->Object().ActiveSelf();
      if (!paid && OutOfEnergy(session)) return PlayWithoutEnergy(session, *map);
      if (steppedBack_ && !mapAfterBackShot_) ShotBackOnMap(session, *map);
      return Press(session, map->playButton, "campaign-map", "the map's play button");
    }
    if (const auto hero = engine::FindComponent<UIHeroSelectionHierarchy>()) {
      if (!upgraded_ && Upgrade(session, *hero)) return ScenarioStep::Progress;
      if (!steppedBack_) return StepBack(session, *hero);
      if (energyAfterBack_ < 0) NoteEnergyAfterBack(session, *hero);
      return Press(session, hero->playButton, "campaign-hero", "the hero's play button");
    }
    restoreTapped_ = false;
    // A player waits out the count before the next wave, rather than aim through it.
    if (engine::FindComponent<UIWaveCountdownHierarchy>()) {
      NoteCountdown(session);
      return ScenarioStep::Waiting;
    }
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    if (!aim || !aim->Button || !engine::TouchPointOf(*aim->Button, true))
      return ScenarioStep::Waiting;
    return Fire(session, *aim->Button);
  }

  /// How far the campaign's count of complete levels has risen since the first level began.
  int LevelsComplete() const override {
    const auto campaign = CampaignModel();
    return campaign && firstLevel_ > 0 ? campaign->TotalLevelsComplete() - (firstLevel_ - 1) : 0;
  }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    return {
        {"first_level", std::to_string(firstLevel_)},
        {"claims", std::to_string(claims_)},
        {"shots", std::to_string(shots_)},
        {"aimed_frames", std::to_string(aimedFrames_)},
        {"lost", std::to_string(lost_)},
        {"energy_ads", std::to_string(energyAds_)},
        {"chests", std::to_string(chests_)},
        {"energy_wait_s", std::to_string(energyWaitSeconds_)},
        {"wheels", std::to_string(wheels_)},
        {"reviews", std::to_string(ReviewsRequested())},
        {"health_lost", HealthLost()},
        {"hero_health", std::to_string(static_cast<int>(heroHealth_))},
        {"back_energy", std::to_string(energyBeforeBack_) + ":" + std::to_string(energyAfterBack_)},
        {"windows", windows_}};
  }

 private:
  std::shared_ptr<ZavuduCampaignSharedModel> CampaignModel() const {
    const auto models =
        permanent_ ? permanent_->TryGetSharedObject<ISharedModelManager>() : nullptr;
    return models ? models->GetNode<ZavuduCampaignSharedModel>() : nullptr;
  }

  static int ReviewsRequested() { return JournalCount("review: request"); }

  ScenarioStep TryConsent(DriveSession& session) {
    permanent_ = session.Game().Permanent();
    const Ref<GDPRController> gdpr =
        permanent_ ? permanent_->TryGetSharedObject<GDPRController>() : nullptr;
    if (!gdpr) return ScenarioStep::Waiting;
    if (const Ref<UIGDPRHierarchy> screen = gdpr->Hierarchy()) {
      session.Step();
      session.Tap(*screen->toggle, "the consent box");
      session.Tap(*screen->acceptButton, "the continue button");
    }
    consented_ = true;
    return ScenarioStep::Progress;
  }

  /// Takes a picture of each level once, as it starts, and notes the first level's number: one
  /// more than the levels complete (chapters after the last are the content's again, so the
  /// level's own index does not tell).
  void NoteLevel(DriveSession& session) {
    const auto states = permanent_ ? permanent_->TryGetSharedObject<GameStateManager>() : nullptr;
    const auto campaign = CampaignModel();
    if (!states || states->GetProgress() != LevelProgress::Play || !campaign) return;
    if (!session.Game().Root().TryFindServiceDebug<LevelSceneController>()) return;
    const int number = campaign->TotalLevelsComplete() + 1;
    if (number == level_) return;
    level_ = number;
    if (firstLevel_ == 0) firstLevel_ = number;
    session.Shot("campaign-level-" + std::to_string(number));
  }

  /// Adds each fall of the hero's health to the level being played; a rise (a restore, a new
  /// wave's hero) only moves the mark.
  void NoteHealth(DriveSession& session) {
    const auto mobs = session.Game().Root().TryFindServiceDebug<MobsManager>();
    const PlayerMobController* player = mobs ? mobs->Player() : nullptr;
    const std::shared_ptr<StatModel> health = player ? player->Health() : nullptr;
    if (!health || level_ == 0) return;
    const float now = health->Value();
    heroHealth_ = health->InitialValue();
    if (healthMark_ && *healthMark_ > now) healthLost_[level_] += *healthMark_ - now;
    healthMark_ = now;
  }

  std::string HealthLost() const {
    std::string pairs;
    for (const auto& [level, lost] : healthLost_) {
      if (!pairs.empty()) pairs += ",";
      pairs += std::to_string(level) + ":" + std::to_string(static_cast<int>(lost));
    }
    return pairs;
  }

  /// Takes a picture of each wave's countdown once, a moment after it has come up.
  void NoteCountdown(DriveSession& session) {
    if (countdownLevel_ == level_ || ++countdownFrames_ < kCountdownReadFrames) return;
    countdownFrames_ = 0;
    countdownLevel_ = level_;
    session.Shot("campaign-countdown-" + std::to_string(level_ + 1));
  }

  /// The expected report of the missing atlas is closed, as a player would.
  static bool CloseErrorDialog(DriveSession& session) {
    const auto dialog = engine::FindComponent<ExceptionDialogHierarchy>();
    if (!dialog || !dialog->closeButton || !engine::TouchPointOf(*dialog->closeButton, true))
      return false;
    session.Shot("campaign-error");
    session.Tap(*dialog->closeButton, "the error's close button");
    return true;
  }

  /// Holds the aim button and drags the view onto an enemy; lifts the finger to fire once the
  /// scope is up and the crosshair is on him.
  ScenarioStep Fire(DriveSession& session, const engine::Control& button) {
    const engine::Vec2 start = *engine::TouchPointOf(button, true);
    engine::Input& input = engine::Get<engine::Input>();
    input.PressTouch(0, start);
    engine::Vec2 finger = start;
    Ref<MobController> enemy;
    for (int frame = 0; frame < kMaxHoldFrames; ++frame) {
      session.Step();
      // A countdown that comes up over the field is waited out, the finger lifted.
      if (engine::FindComponent<UIWaveCountdownHierarchy>()) {
        input.ReleaseTouch(0);
        session.Step();
        return ScenarioStep::Progress;
      }
      const std::optional<SightTarget> target = FindTarget(session.Game().Root(), enemy.Get());
      if (!target) continue;
      enemy = target->mob;
      ++aimedFrames_;
      const std::optional<engine::Vec2> offset = OffsetFromCentre(target->point);
      const bool centred = offset && glm::length(*offset) < kCentredPixels;
      // A hidden enemy's cover is shot at, to knock it away.
      if (Aimed(session) && (target->seen ? OnTarget(*enemy) : centred)) break;
      if (!offset) continue;
      finger += *offset * kDragShare;
      input.MoveTouch(0, finger);
    }
    // The first raised scope of each level is pictured.
    if (scopeLevel_ != level_ && Aimed(session)) {
      session.Shot("campaign-scope-" + std::to_string(level_));
      scopeLevel_ = level_;
    }
    if (enemy && ContinuousFire(session)) KeepFiring(session, finger, *enemy);
    ++shots_;
    input.ReleaseTouch(0);
    for (int frame = 0; frame < kRecoverFrames; ++frame) session.Step();
    // The first shot of each level that leaves the scope up is pictured with its hit number.
    if (hitLevel_ != level_ && Aimed(session)) {
      session.Shot("campaign-hit-" + std::to_string(level_));
      hitLevel_ = level_;
    }
    // And the first that lowers it, with its number over the field as the plain camera shows it.
    if (fieldHitLevel_ != level_ && !Aimed(session) && DamageNumberShown()) {
      for (int frame = kRecoverFrames; frame < kNumberGrowFrames; ++frame) session.Step();
      session.Shot("campaign-hit-field-" + std::to_string(level_));
      fieldHitLevel_ = level_;
    }
    return ScenarioStep::Progress;
  }

  /// A hit's number is in flight.
  static bool DamageNumberShown() {
    return std::ranges::any_of(engine::FindComponents<engine::WorldText>(), [](auto* text) {
      const engine::SceneObject* parent = text->Object().Parent();
      return parent && parent->Name() == "DamageLabelContainer" && text->Alpha() > 0;
    });
  }

  /// A sight that fires for as long as the finger stays down, as the machine gun's does.
  static bool ContinuousFire(DriveSession& session) {
    const auto mobs = session.Game().Root().TryFindServiceDebug<MobsManager>();
    const PlayerMobController* player = mobs ? mobs->Player() : nullptr;
    return player && player->AimSights && player->AimSights->Continuous;
  }

  /// Holds the finger down on `enemy`, following him, until he falls, the gun reloads or the
  /// burst has lasted its longest.
  void KeepFiring(DriveSession& session, engine::Vec2& finger, MobController& enemy) {
    engine::Input& input = engine::Get<engine::Input>();
    const Ref<ShootingController> shooting =
        session.Game().Root().TryFindServiceDebug<ShootingController>();
    for (int frame = 0; frame < kMaxBurstFrames; ++frame) {
      session.Step();
      if (enemy.IsDead() || (shooting && shooting->Gun().IsReloading())) return;
      const std::optional<SightTarget> target = FindTarget(session.Game().Root(), &enemy);
      if (!target || target->mob.Get() != &enemy) return;
      ++aimedFrames_;
      if (const std::optional<engine::Vec2> offset = OffsetFromCentre(target->point)) {
        finger += *offset * kDragShare;
        input.MoveTouch(0, finger);
      }
    }
  }

  /// On the map, energy is out when a level context has its controller and it says so.
  static bool OutOfEnergy(DriveSession& session) {
    const auto energy = session.Game().Root().TryFindServiceDebug<PlayerEnergyController>();
    return energy && !energy->CanPlay();
  }

  /// Presses the map's button that plays for an ad, or else waits for energy.
  ScenarioStep PlayWithoutEnergy(DriveSession& session, UIChaptersMapHierarchy& map) {
    const Ref<TicketsRewardedButtonHierarchy>& ads = map.adsButton;
    if (!ads || !ads->Button || !engine::TouchPointOf(*ads->Button, true))
      return WaitForEnergy(session);
    session.Shot("campaign-map-ad-" + std::to_string(level_ + 1));
    session.Tap(*ads->Button, "the map's play-for-an-ad button");
    ++energyAds_;
    return ScenarioStep::Progress;
  }

  /// Lets a second of the game's time pass, as a player who waits for energy; a purposeful wait.
  ScenarioStep WaitForEnergy(DriveSession& session) {
    if (energyWaitSeconds_++ == 0) session.Shot("campaign-out-of-energy");
    for (int frame = 0; frame < kFramesPerSecond; ++frame) session.Step();
    return ScenarioStep::Progress;
  }

  /// Claims once a showing; after the last wave of a stage, waits for the next-stage button.
  ScenarioStep Result(DriveSession& session, UIWaveCompleteHierarchy& result) {
    resultAt_ = LevelsComplete();
    if (Reachable(result.nextStageButton)) {
      for (int frame = 0; frame < kFadeFrames; ++frame) session.Step();
      session.Shot("campaign-stage-" + std::to_string(level_));
      session.Tap(*result.nextStageButton->Button, "the next-stage button");
      return ScenarioStep::Progress;
    }
    if (claimed_) return ScenarioStep::Waiting;
    if (result.chests) {
      if (const std::optional<ScenarioStep> step = OpenChests(session, *result.chests))
        return *step;
    }
    if (WheelShown(result)) return SpinTheWheel(session, *result.adsButton);
    // Beside an ad that multiplies the rewards, the plain claim is the "no, thanks" button.
    for (const Ref<UILabeledButton>& button : {result.claimButton, result.claimAdditionalButton}) {
      if (!Reachable(button)) continue;
      // The button has faded in before the picture, as a player sees it.
      for (int frame = 0; frame < kFadeFrames; ++frame) session.Step();
      session.Shot("campaign-won-" + std::to_string(level_));
      session.Tap(*button->Button, "the claim button");
      claimed_ = true;
      ++claims_;
      return ScenarioStep::Progress;
    }
    return ScenarioStep::Waiting;
  }

  /// Opens every chest in front of the claim, the first for free and the others for an ad, then
  /// goes on once all show their rewards; none while no chest can be reached.
  std::optional<ScenarioStep> OpenChests(DriveSession& session, UIThreeChestsHierarchy& chests) {
    if (Reachable(chests.continueButton)) {
      // The last chest's reward comes into view before the picture.
      for (int frame = 0; frame < kWindowReadFrames * 2; ++frame) session.Step();
      session.Shot("campaign-chests-opened-" + std::to_string(level_));
      session.Tap(*chests.continueButton->Button, "the chests' next button");
      return ScenarioStep::Progress;
    }
    for (const Ref<UIThreeChestsItemHierarchy>& chest : chests.items) {
      // A chest opens once; its buttons stay until its animation ends.
      if (!chest || chestsTapped_.contains(chest.Get())) continue;
      if (Reachable(chest->freeButton)) {
        // The chests have come in before the picture.
        for (int frame = 0; frame < kWindowReadFrames; ++frame) session.Step();
        session.Shot("campaign-chests-" + std::to_string(level_));
        session.Tap(*chest->freeButton->Button, "a chest's free button");
        chestsTapped_.insert(chest.Get());
        ++chests_;
        return ScenarioStep::Progress;
      }
      const Ref<TicketsRewardedButtonHierarchy>& ad = chest->adButton;
      if (ad && ad->Button && engine::TouchPointOf(*ad->Button, true)) {
        session.Tap(*ad->Button, "a chest's ad button");
        chestsTapped_.insert(chest.Get());
        ++chests_;
        return ScenarioStep::Progress;
      }
    }
    return std::nullopt;
  }

  static bool WheelShown(const UIWaveCompleteHierarchy& result) {
    const Ref<UILevelRewardMultiplierAdsButtonHierarchy>& ad = result.adsButton;
    return ad && ad->AdBooster && ad->AdBooster->Object().ActiveInHierarchy() && ad->Button &&
           ad->Button->IsUsable() && engine::TouchPointOf(*ad->Button, true);
  }

  /// Lets the pointer swing for a second, then stops it with the ad button.
  ScenarioStep SpinTheWheel(DriveSession& session, UILevelRewardMultiplierAdsButtonHierarchy& ad) {
    for (int frame = 0; frame < kWindowReadFrames; ++frame) session.Step();
    if (!ad.Button || !engine::TouchPointOf(*ad.Button, true)) return ScenarioStep::Progress;
    session.Shot("campaign-wheel-" + std::to_string(level_));
    session.Tap(*ad.Button, "the reward wheel's ad button");
    claimed_ = true;
    ++claims_;
    ++wheels_;
    return ScenarioStep::Progress;
  }

  /// Presses a screen's button once it can be reached.
  ScenarioStep Press(DriveSession& session, const Ref<UILabeledButton>& button,
                     const std::string& shot, std::string_view what) {
    if (!Reachable(button)) return ScenarioStep::Waiting;
    session.Shot(shot + "-" + std::to_string(level_ + 1));
    session.Tap(*button->Button, what);
    return ScenarioStep::Progress;
  }

  /// Declines an offer that opened by itself, and notes it by its row's title.
  ScenarioStep DeclineOffer(DriveSession& session, UIZavuduOfferMainHierarchy& offer) {
    const auto offers = session.Game().Root().TryFindServiceDebug<ZavuduOffersManager>();
    const Ref<ZavuduOfferModel> shown = offers ? offers->SelectedOffer() : nullptr;
    const std::string name = shown ? "offer " + shown->Entry()->AdminTitle : "offer";
    const ScenarioStep step =
        Press(session, offer.closeButton, "campaign-offer", "the offer's no-thanks button");
    if (step == ScenarioStep::Progress) NoteWindow("before", NextLevel(), name);
    return step;
  }

  /// The level that starts next, by the campaign's count: a window before a level opens while the
  /// level is loading, after `NoteLevel` has moved on to it or not.
  int NextLevel() const {
    const auto campaign = CampaignModel();
    return campaign ? campaign->TotalLevelsComplete() + 1 : level_ + 1;
  }

  /// Adds a window met between levels to the list that the facts report, as "after 2: for sale".
  void NoteWindow(std::string_view when, int level, std::string_view what) {
    if (!windows_.empty()) windows_ += "; ";
    windows_ += std::string(when) + " " + std::to_string(level) + ": " + std::string(what);
  }

  /// On the first hero screen, goes back to the map once with the back key, as a player who wants
  /// another look at the stage; notes the energy there.
  ScenarioStep StepBack(DriveSession& session, UIHeroSelectionHierarchy& hero) {
    if (!Reachable(hero.playButton)) return ScenarioStep::Waiting;
    session.Shot("campaign-hero-before-back-" + std::to_string(level_ + 1));
    energyBeforeBack_ = Energy(session);
    engine::Input& input = engine::Get<engine::Input>();
    input.SetKey(engine::Key::Escape, true);
    session.Step();
    input.SetKey(engine::Key::Escape, false);
    steppedBack_ = true;
    return ScenarioStep::Progress;
  }

  /// Pictures the map that the back key showed, once its play button can be pressed.
  void ShotBackOnMap(DriveSession& session, UIChaptersMapHierarchy& map) {
    if (!Reachable(map.playButton)) return;
    for (int frame = 0; frame < kFadeFrames; ++frame) session.Step();
    session.Shot("campaign-map-after-back-" + std::to_string(level_ + 1));
    mapAfterBackShot_ = true;
  }

  /// The energy on the hero screen again, once it can be left: the step back cost nothing.
  void NoteEnergyAfterBack(DriveSession& session, UIHeroSelectionHierarchy& hero) {
    if (Reachable(hero.playButton)) energyAfterBack_ = Energy(session);
  }

  static int Energy(DriveSession& session) {
    const auto energy = session.Game().Root().TryFindServiceDebug<PlayerEnergyController>();
    return energy ? energy->GetEnergyAmount() : 0;
  }

  /// Upgrades the hero once, the first time that the coins allow, and pictures the upgrade's burst
  /// and the screen after it. False when the button cannot be pressed.
  bool Upgrade(DriveSession& session, UIHeroSelectionHierarchy& hero) {
    if (!Reachable(hero.upgradeButton) || !hero.upgradeButton->Button->Interactable()) return false;
    session.Tap(*hero.upgradeButton->Button, "the hero's upgrade button");
    upgraded_ = true;
    for (int frame = 0; frame < kBurstFrames; ++frame) session.Step();
    session.Shot("campaign-hero-upgrade");
    for (int frame = 0; frame < kFadeFrames * 2; ++frame) session.Step();
    session.Shot("campaign-hero-upgraded");
    return true;
  }

  /// Restores the hero for an ad once a showing, else gives the stage up.
  ScenarioStep Failed(DriveSession& session, UIMarloLevelFailedHierarchy& failed) {
    if (!restoreTapped_ && Reachable(failed.restoreButton)) {
      for (int frame = 0; frame < kFadeFrames; ++frame) session.Step();
      session.Shot("campaign-lost-" + std::to_string(level_));
      session.Tap(*failed.restoreButton->Button, "the restore button");
      restoreTapped_ = true;
      ++lost_;
      return ScenarioStep::Progress;
    }
    for (const Ref<UILabeledButton>& button : {failed.fadedButton, failed.mainButton}) {
      if (!Reachable(button)) continue;
      if (!restoreTapped_) ++lost_;
      for (int frame = 0; frame < kFadeFrames; ++frame) session.Step();
      session.Shot("campaign-gave-up-" + std::to_string(level_));
      session.Tap(*button->Button, "the lose-progress button");
      return ScenarioStep::Progress;
    }
    return ScenarioStep::Waiting;
  }

  /// A lost level of a chapter without heroes: continues for an ad once a showing, else starts the
  /// level again.
  ScenarioStep PlainFailed(DriveSession& session, UILevelFailedHierarchy& failed) {
    return ContinueOrRestart(session, failed, "campaign-lost-" + std::to_string(level_),
                             restoreTapped_, lost_);
  }

  int target_ = 1;
  int claims_ = 0;
  /// The count of complete levels when a level's result screen last showed.
  int resultAt_ = 0;
  int lost_ = 0;
  int shots_ = 0;
  int aimedFrames_ = 0;
  int energyAds_ = 0;
  int chests_ = 0;
  int wheels_ = 0;
  int energyWaitSeconds_ = 0;
  int level_ = 0;
  int firstLevel_ = 0;
  /// The hero's health when last seen, and what he lost in each level.
  std::optional<float> healthMark_;
  std::map<int, float> healthLost_;
  float heroHealth_ = 0;
  bool consented_ = false;
  /// The level whose scope was pictured last.
  int scopeLevel_ = 0;
  int countdownLevel_ = 0;
  int hitLevel_ = 0;
  int fieldHitLevel_ = 0;
  int countdownFrames_ = 0;
  /// The windows met between levels, in order (`NoteWindow`).
  std::string windows_;
  /// Frames that the window after a level has been up.
  int windowFrames_ = 0;
  Ref<Context> permanent_;
  /// The showing of the result screen has been claimed.
  bool claimed_ = false;
  /// The chests of the result screen shown that have been tapped open.
  std::set<const UIThreeChestsItemHierarchy*> chestsTapped_;
  /// The showing of the defeat screen has had its restore.
  bool restoreTapped_ = false;
  /// The hero has been upgraded once.
  bool upgraded_ = false;
  /// The back key has been pressed on a hero screen once.
  bool steppedBack_ = false;
  /// The map that the key went back to has been pictured.
  bool mapAfterBackShot_ = false;
  /// The energy on the hero screen where the key was pressed, and on the one that followed; -1
  /// before each came.
  int energyBeforeBack_ = -1;
  int energyAfterBack_ = -1;
};

}  // namespace

std::unique_ptr<Scenario> Makecampaign() { return std::make_unique<Campaign>(); }

}  // namespace zavudu::drive::scenarios
