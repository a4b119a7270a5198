#include <stdexcept>
#include <string>

#include "drive_session.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "player/journal_count.h"
#include "player/wave_player.h"
#include "scenario.h"
#include "services/ads/ad_placeholder_view.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "ui/battle/failed/ui_level_failed.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/views.h"

// Loses the campaign's first level that is not a wave of the hero line, on a data folder where the
// chapters of heroes have been played (as `campaign --levels 12` leaves it; before, it plays waves
// as a player does until such a level comes): the scope held up out of cover, without a shot, until
// the enemies win. The plain defeat screen must offer its Continue; the finger takes it, watches
// the ad to its end, and the level plays on, with the player's health full and "resurrect" in the
// analytics journal, until it is won. With `--shots`: "defeat-lost" (the screen, its buttons faded
// in), "defeat-ad" (the ad that pays for the continue) and "defeat-continued" (the level back in
// play). Facts: "level" is the number of the level lost (from 1, over all chapters), "continue" the
// continue button's text, "health" the player's health share once back in play, "resurrect" the
// events journaled.

namespace zavudu::drive::scenarios {
namespace {

/// Frames that the defeat screen's buttons take to fade in before its picture: two seconds and
/// a half, so that the restart button has come too.
constexpr int kScreenReadFrames = 150;
/// How long the scope is held up at a time, and how long the finger waits for the enemies to win.
constexpr int kHoldFrames = 600;
constexpr int kMaxLoseFrames = 120 * 60;

int Resurrections() { return JournalCount("event resurrect"); }

/// The plain defeat screen, when it is on screen.
UILevelFailedHierarchy* ShownPlainScreen() {
  UILevelFailedHierarchy* failed = engine::FindComponent<UILevelFailedHierarchy>();
  return failed && failed->Object().ActiveInHierarchy() ? failed : nullptr;
}

class Defeat final : public Scenario {
 public:
  ScenarioStep Update(DriveSession& session) override {
    if (won_ > 0) return player_.Won() >= won_ ? ScenarioStep::Done : player_.Play(session);
    if (continued_) return PlayOn(session);
    if (!InPlainLevel(session)) return player_.Play(session);
    if (UILevelFailedHierarchy* failed = ShownPlainScreen()) return Continue(session, *failed);
    return HoldFire(session);
  }

  int LevelsComplete() const override { return player_.Won(); }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    return {{"level", std::to_string(level_)},
            {"continue", label_},
            {"health", health_},
            {"resurrect", std::to_string(Resurrections())}};
  }

 private:
  /// A campaign level plays whose chapter has no heroes.
  bool InPlainLevel(DriveSession& session) {
    const auto scene = session.Game().Root().TryFindServiceDebug<LevelSceneController>();
    if (!scene || scene->levelArgs.type != GameStateEnum::Campaign ||
        IsHeroLineLevel(scene->levelArgs))
      return false;
    level_ = scene->levelArgs.globalLevelIndex + 1;
    return true;
  }

  /// Out of cover with the scope up and no shot, ten seconds at a time.
  ScenarioStep HoldFire(DriveSession& session) {
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    if (!aim || !aim->Button || !engine::TouchPointOf(*aim->Button, true))
      return player_.Play(session);
    if (heldFrames_ >= kMaxLoseFrames) throw std::runtime_error("the enemies never won");
    engine::Input& input = engine::Get<engine::Input>();
    input.PressTouch(0, *engine::TouchPointOf(*aim->Button, true));
    for (int frame = 0; frame < kHoldFrames && !ShownPlainScreen(); ++frame, ++heldFrames_)
      session.Step();
    input.ReleaseTouch(0);
    return ScenarioStep::Progress;
  }

  /// Takes the screen's Continue, which must be offered, and watches its ad.
  ScenarioStep Continue(DriveSession& session, UILevelFailedHierarchy& failed) {
    for (int frame = 0; frame < kScreenReadFrames; ++frame) session.Step();
    session.Shot("defeat-lost");
    const Ref<TicketsRewardedButtonHierarchy>& button = failed.continueButton;
    if (!button || !button->Button || !engine::TouchPointOf(*button->Button, true))
      throw std::runtime_error("the campaign's defeat screen offers no continue");
    label_ = button->Label ? button->Label->GetText() : std::string();
    resurrections_ = Resurrections();
    session.Tap(*button->Button, "the continue button");
    for (int frame = 0; frame < 60; ++frame) session.Step();
    if (!engine::FindComponent<AdPlaceholderView>())
      throw std::runtime_error("the continue shows no ad");
    session.Shot("defeat-ad");
    continued_ = true;
    return ScenarioStep::Progress;
  }

  /// Once the ad has paid and the level plays again, checks what the continue gave back.
  ScenarioStep PlayOn(DriveSession& session) {
    const auto states = session.Game().Root().TryFindServiceDebug<GameStateManager>();
    const auto mobs = session.Game().Root().TryFindServiceDebug<MobsManager>();
    if (engine::FindComponent<AdPlaceholderView>() || ShownPlainScreen() || !states ||
        states->GetProgress() != LevelProgress::Play || !mobs || !mobs->Player())
      return ScenarioStep::Waiting;
    const float health = mobs->Player()->Progress();
    health_ = std::to_string(health);
    if (health < 1) throw std::runtime_error("the player came back without full health");
    if (Resurrections() != resurrections_ + 1)
      throw std::runtime_error("the continue sent no \"resurrect\"");
    for (int frame = 0; frame < 30; ++frame) session.Step();
    session.Shot("defeat-continued");
    won_ = player_.Won() + 1;
    return ScenarioStep::Progress;
  }

  WavePlayer player_;
  int level_ = 0;
  int heldFrames_ = 0;
  /// The continue has been taken; the ad and then the level follow.
  bool continued_ = false;
  int resurrections_ = 0;
  std::string label_;
  std::string health_;
  /// The wins after which the run is done: one more than when the level came back.
  int won_ = 0;
};

}  // namespace

std::unique_ptr<Scenario> Makedefeat() { return std::make_unique<Defeat>(); }

}  // namespace zavudu::drive::scenarios
