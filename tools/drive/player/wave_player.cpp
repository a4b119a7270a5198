#include "player/wave_player.h"

#include <glm/geometric.hpp>

#include "drive_session.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "player/level_end_windows.h"
#include "player/sight.h"
#include "player/trial.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "shop/offer_window/offer_views.h"
#include "ui/battle/chapters/ui_chapter_start.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/chests/ui_three_chests.h"
#include "ui/battle/failed/ui_level_failed.h"
#include "ui/battle/failed/ui_marlo_level_failed.h"
#include "ui/battle/heroes/ui_hero_selection.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/system/exception_dialog_controller.h"
#include "ui/framework/views.h"

namespace zavudu::drive {

namespace {

/// The most frames the finger holds the aim button before it fires anyway: 4 seconds.
constexpr int kMaxHoldFrames = 240;
/// Frames between two shots, for the weapon to recover.
constexpr int kRecoverFrames = 10;
/// Long enough for the panels of a result, and a chest's reward, to have come in.
constexpr int kSettleFrames = 60;

/// A picture of the screen once its panels are all in.
void SettledShot(DriveSession& session, const std::string& name) {
  for (int frame = 0; frame < kSettleFrames; ++frame) session.Step();
  session.Shot(name);
}
/// The share of the enemy's offset by which the finger moves each frame.
constexpr float kDragShare = 0.15f;
/// How near the middle of the screen a hidden enemy's point must be to fire at his cover.
constexpr float kCentredPixels = 4;
/// How near the middle of the screen a losing player lets an enemy come before turning away, and
/// how far the finger moves each frame to turn away.
constexpr float kClearPixels = 80;
constexpr float kAwayPixels = 6;

bool Reachable(const Ref<UILabeledButton>& button) {
  return button && button->Button && engine::TouchPointOf(*button->Button, true);
}

/// The play button of the first start screen that shows one: the chapters map, the plain chapter
/// start or the hero before a stage.
Ref<UILabeledButton> PlayButton() {
  if (const auto map = engine::FindComponent<UIChaptersMapHierarchy>()) return map->playButton;
  if (const auto start = engine::FindComponent<UIChapterStartHiearchy>()) return start->playButton;
  if (const auto hero = engine::FindComponent<UIHeroSelectionHierarchy>()) return hero->playButton;
  return nullptr;
}

}  // namespace

bool LookingAround() {
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  return !engine::FindComponent<UIWaveCountdownHierarchy>() && aim && aim->Button &&
         engine::TouchPointOf(*aim->Button, true);
}

bool Aimed(DriveSession& session) {
  const auto aiming = session.Game().Root().TryFindServiceDebug<PlayerAimingController>();
  return aiming && aiming->IsAiming() && aiming->Progress() >= 1;
}

void DragOntoTarget(DriveSession& session, engine::Vec2& finger, bool atCover) {
  engine::Input& input = engine::Get<engine::Input>();
  Ref<MobController> enemy;
  for (int frame = 0; frame < kMaxHoldFrames; ++frame) {
    session.Step();
    const std::optional<SightTarget> target = FindTarget(session.Game().Root(), enemy.Get());
    if (!target) continue;
    enemy = target->mob;
    const std::optional<engine::Vec2> offset = OffsetFromCentre(target->point);
    const bool centred = offset && glm::length(*offset) < kCentredPixels;
    if (Aimed(session) && (target->seen ? OnTarget(*enemy) : atCover && centred)) return;
    if (!offset) continue;
    finger += *offset * kDragShare;
    input.MoveTouch(0, finger);
  }
}

bool WavePlayer::TryConsent(DriveSession& session) {
  const Ref<Context> permanent = session.Game().Permanent();
  const Ref<GDPRController> gdpr =
      permanent ? permanent->TryGetSharedObject<GDPRController>() : nullptr;
  if (!gdpr) return false;
  if (const Ref<UIGDPRHierarchy> screen = gdpr->Hierarchy()) {
    session.Step();
    session.Tap(*screen->toggle, "the consent box");
    session.Tap(*screen->acceptButton, "the continue button");
  }
  consented_ = true;
  return true;
}

ScenarioStep WavePlayer::Play(DriveSession& session) {
  if (!LookingAround()) LetGo();
  if (!consented_) return TryConsent(session) ? ScenarioStep::Progress : ScenarioStep::Waiting;
  if (const auto dialog = engine::FindComponent<ExceptionDialogHierarchy>()) {
    if (dialog->closeButton && engine::TouchPointOf(*dialog->closeButton, true)) {
      session.Tap(*dialog->closeButton, "the error's close button");
      return ScenarioStep::Progress;
    }
  }
  // An offer that opens by itself as a level starts is declined.
  if (const auto offer = engine::FindComponent<UIZavuduOfferMainHierarchy>();
      offer && Reachable(offer->closeButton)) {
    session.Tap(*offer->closeButton->Button, "the offer's no-thanks button");
    return ScenarioStep::Progress;
  }
  if (DeclineTrial(session, shotPrefix + "-trial-" + std::to_string(won_ + 1)))
    return ScenarioStep::Progress;
  // What follows a won level is declined, and the next level comes.
  if (const Ref<engine::Button> close = LevelEndWindowClose()) {
    // The item's picture is a render, drawn only while frames are.
    session.DrawEachFrame(true);
    for (int frame = 0; frame < 30; ++frame) session.Step();
    session.Shot(shotPrefix + "-after-" + std::to_string(won_));
    session.DrawEachFrame(false);
    session.Tap(*close, "the close button of the window after a level");
    return ScenarioStep::Progress;
  }
  if (const auto result = engine::FindComponent<UIWaveCompleteHierarchy>())
    return Result(session, *result);
  claimed_ = false;
  chestOpened_ = false;
  if (const auto failed = engine::FindComponent<UIMarloLevelFailedHierarchy>())
    return Failed(session, *failed);
  if (const auto failed = engine::FindComponent<UILevelFailedHierarchy>())
    return PlainFailed(session, *failed);
  restoreTapped_ = false;
  if (PressPlay(session)) return ScenarioStep::Progress;
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  if (!aim || !aim->Button || !engine::TouchPointOf(*aim->Button, true)) {
    woken_ = false;
    LetGo();
    return ScenarioStep::Waiting;
  }
  if (!losing || !woken_) {
    woken_ = losing;
    return Fire(session, *aim->Button);
  }
  return StayOutOfCover(session, *aim->Button);
}

bool WavePlayer::PressPlay(DriveSession& session) {
  const Ref<UILabeledButton> play = PlayButton();
  if (!Reachable(play) || !play->Button->Interactable()) return false;
  session.Shot(shotPrefix + "-start-" + std::to_string(won_ + 1));
  session.Tap(*play->Button, "the play button");
  for (int frame = 0; frame < 30; ++frame) session.Step();
  return true;
}

ScenarioStep WavePlayer::Fire(DriveSession& session, const engine::Control& button) {
  const engine::Vec2 start = *engine::TouchPointOf(button, true);
  engine::Input& input = engine::Get<engine::Input>();
  input.PressTouch(0, start);
  engine::Vec2 finger = start;
  // A hidden enemy's cover is shot at, to knock it away.
  DragOntoTarget(session, finger, true);
  ++shots_;
  input.ReleaseTouch(0);
  for (int frame = 0; frame < kRecoverFrames; ++frame) session.Step();
  return ScenarioStep::Progress;
}

ScenarioStep WavePlayer::StayOutOfCover(DriveSession& session, const engine::Control& button) {
  engine::Input& input = engine::Get<engine::Input>();
  if (!holding_) {
    finger_ = *engine::TouchPointOf(button, true);
    input.PressTouch(0, finger_);
    holding_ = true;
    return ScenarioStep::Progress;
  }
  const std::optional<SightTarget> target = FindTarget(session.Game().Root(), nullptr);
  const std::optional<engine::Vec2> offset =
      target ? OffsetFromCentre(target->point) : std::nullopt;
  if (!offset || glm::length(*offset) >= kClearPixels) return ScenarioStep::Progress;
  // An enemy right in the middle is passed on the right.
  finger_ +=
      (glm::length(*offset) > 1 ? -glm::normalize(*offset) : engine::Vec2(1, 0)) * kAwayPixels;
  input.MoveTouch(0, finger_);
  return ScenarioStep::Progress;
}

void WavePlayer::LetGo() {
  if (!holding_) return;
  engine::Get<engine::Input>().ReleaseTouch(0);
  holding_ = false;
}

ScenarioStep WavePlayer::Result(DriveSession& session, UIWaveCompleteHierarchy& result) {
  if (Reachable(result.nextStageButton)) {
    session.Tap(*result.nextStageButton->Button, "the next-stage button");
    return ScenarioStep::Progress;
  }
  if (claimed_) return ScenarioStep::Waiting;
  // The chests' view stays in place, faded out, on the results that have none.
  if (result.chests && result.chests->canvasGroup && result.chests->canvasGroup->Alpha() > 0)
    return Chests(session, *result.chests);
  for (const Ref<UILabeledButton>& button : {result.claimButton, result.claimAdditionalButton}) {
    if (!Reachable(button)) continue;
    SettledShot(session, shotPrefix + "-won-" + std::to_string(won_ + 1));
    session.Tap(*button->Button, "the claim button");
    claimed_ = true;
    ++won_;
    return ScenarioStep::Progress;
  }
  return ScenarioStep::Waiting;
}

ScenarioStep WavePlayer::Chests(DriveSession& session, UIThreeChestsHierarchy& chests) {
  if (Reachable(chests.declineButton)) {
    SettledShot(session, shotPrefix + "-chests-" + std::to_string(won_ + 1));
    session.Tap(*chests.declineButton->Button, "the chests' no-thanks button");
    claimed_ = true;
    ++won_;
    return ScenarioStep::Progress;
  }
  if (chestOpened_) return ScenarioStep::Waiting;
  for (const Ref<UIThreeChestsItemHierarchy>& chest : chests.items) {
    if (!chest || !Reachable(chest->freeButton)) continue;
    session.Tap(*chest->freeButton->Button, "a chest's free button");
    chestOpened_ = true;
    return ScenarioStep::Progress;
  }
  return ScenarioStep::Waiting;
}

ScenarioStep ContinueOrRestart(DriveSession& session, UILevelFailedHierarchy& failed,
                               const std::string& shot, bool& continued, int& lost) {
  const Ref<TicketsRewardedButtonHierarchy>& again = failed.continueButton;
  if (!continued && again && again->Button && engine::TouchPointOf(*again->Button, true)) {
    // The offer and its buttons have come in before the picture.
    for (int frame = 0; frame < 30; ++frame) session.Step();
    session.Shot(shot);
    session.Tap(*again->Button, "the continue button");
    continued = true;
    ++lost;
    return ScenarioStep::Progress;
  }
  if (!failed.restartButton || !engine::TouchPointOf(*failed.restartButton, true))
    return ScenarioStep::Waiting;
  if (!continued) ++lost;
  session.Tap(*failed.restartButton, "the restart button");
  return ScenarioStep::Progress;
}

ScenarioStep WavePlayer::PlainFailed(DriveSession& session, UILevelFailedHierarchy& failed) {
  return ContinueOrRestart(session, failed, shotPrefix + "-lost-" + std::to_string(won_ + 1),
                           restoreTapped_, lost_);
}

ScenarioStep WavePlayer::Failed(DriveSession& session, UIMarloLevelFailedHierarchy& failed) {
  if (!restoreTapped_ && Reachable(failed.restoreButton)) {
    session.Tap(*failed.restoreButton->Button, "the restore button");
    restoreTapped_ = true;
    ++lost_;
    return ScenarioStep::Progress;
  }
  for (const Ref<UILabeledButton>& button : {failed.fadedButton, failed.mainButton}) {
    if (!Reachable(button)) continue;
    if (!restoreTapped_) ++lost_;
    session.Tap(*button->Button, "the lose-progress button");
    return ScenarioStep::Progress;
  }
  return ScenarioStep::Waiting;
}

}  // namespace zavudu::drive
