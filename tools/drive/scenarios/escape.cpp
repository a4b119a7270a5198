#include <stdexcept>
#include <string>

#include "drive_session.h"
#include "engine/behaviour/variables.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/game_state_variables.h"
#include "player/trial.h"
#include "player/wave_player.h"
#include "scenario.h"
#include "shop/offer_window/offer_views.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/heroes/ui_hero_selection.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/views.h"

// Lets a boss get away, as a player who gives himself away with one shot and then only watches:
// plays the campaign's next level by touches up to its first aim (the consent, the map's and the
// hero's play buttons, an offer and a trial declined), fires until the enemies have heard it, and
// waits until a boss reaches his exit and the level is lost. With `--shots`, it saves the level as
// it starts, the look at the exit a second after the escape, and the screen that follows. It needs
// a data folder whose next level has a boss: `campaign --levels 3` on a fresh folder brings the
// campaign to the meadow's.
//
// Facts: "boss_exit" is 1 once the level was lost to the boss's escape.

namespace zavudu::drive::scenarios {
namespace {

constexpr int kFramesPerSecond = 60;
/// How long the finger holds the aim button before it lifts it to fire: a second.
constexpr int kHoldFrames = kFramesPerSecond;
/// The longest the boss may take to reach his exit once he is alerted: three minutes.
constexpr int kMaxWaitSeconds = 180;
/// How long the aim button stays in reach before the finger goes for it: two seconds.
constexpr int kSettleFrames = 2 * kFramesPerSecond;

bool Reachable(const Ref<UILabeledButton>& button) {
  return button && button->Button && engine::TouchPointOf(*button->Button, true);
}

class Escape final : public Scenario {
 public:
  ScenarioStep Update(DriveSession& session) override {
    if (!wavePlayer_.Consented()) {
      permanent_ = session.Game().Permanent();
      return wavePlayer_.TryConsent(session) ? ScenarioStep::Progress : ScenarioStep::Waiting;
    }
    const Ref<GameStateManager> states = permanent_->TryGetSharedObject<GameStateManager>();
    if (states && states->GetEnd() == EndScreenType::BossExit) return Watch(session);
    if (const auto offer = engine::FindComponent<UIZavuduOfferMainHierarchy>())
      return Press(session, offer->closeButton, "the offer's no-thanks button");
    if (DeclineTrial(session, "escape-trial")) return ScenarioStep::Progress;
    if (const auto map = engine::FindComponent<UIChaptersMapHierarchy>())
      return Press(session, map->playButton, "the map's play button");
    if (const auto hero = engine::FindComponent<UIHeroSelectionHierarchy>())
      return Press(session, hero->playButton, "the hero's play button");
    if (Alerted()) return Wait(session);
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    if (!aim || !aim->Button || !engine::TouchPointOf(*aim->Button, true))
      return ScenarioStep::Waiting;
    // The windows that open as a level starts come first.
    if (++aimFrames_ < kSettleFrames) return ScenarioStep::Waiting;
    return FireOnce(session, *aim->Button);
  }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    return {{"boss_exit", watched_ > 0 ? "1" : "0"}};
  }

  int FramesNeeded() const override { return (kMaxWaitSeconds + 60) * kFramesPerSecond; }

 private:
  static ScenarioStep Press(DriveSession& session, const Ref<UILabeledButton>& button,
                            std::string_view what) {
    if (!Reachable(button)) return ScenarioStep::Waiting;
    session.Tap(*button->Button, what);
    return ScenarioStep::Progress;
  }

  /// One shot, wherever the view points; the enemies hear it.
  ScenarioStep FireOnce(DriveSession& session, const engine::Control& button) {
    RequireBoss(session);
    session.Shot("escape-level");
    engine::Input& input = engine::Get<engine::Input>();
    input.PressTouch(0, *engine::TouchPointOf(button, true));
    for (int frame = 0; frame < kHoldFrames; ++frame) session.Step();
    input.ReleaseTouch(0);
    aimFrames_ = 0;
    return ScenarioStep::Progress;
  }

  /// The enemies know where the player is.
  static bool Alerted() {
    return engine::Get<engine::GlobalVariables>().Value<bool>(GameStateVariables::PlayerDetected);
  }

  /// The scenario means nothing without a boss, so a level without one fails the run.
  static void RequireBoss(DriveSession& session) {
    const auto mobs = session.Game().Root().TryFindServiceDebug<MobsManager>();
    if (mobs) {
      for (const auto& mob : mobs->EnemyMobs())
        if (mob->Boss()) return;
    }
    throw std::runtime_error("the level has no boss; play campaign --levels 3 on the folder first");
  }

  /// A second of the game's time, as a player who only watches; a purposeful wait, up to its end.
  ScenarioStep Wait(DriveSession& session) {
    if (++waitedSeconds_ > kMaxWaitSeconds)
      throw std::runtime_error("the boss never reached his exit");
    for (int frame = 0; frame < kFramesPerSecond; ++frame) session.Step();
    return ScenarioStep::Progress;
  }

  /// Pictures the look at the exit once it has come in, then the screen that follows.
  ScenarioStep Watch(DriveSession& session) {
    for (int frame = 0; frame < kFramesPerSecond; ++frame) session.Step();
    if (++watched_ == 1) {
      session.Shot("escape-exit-camera");
      return ScenarioStep::Progress;
    }
    if (watched_ < 4) return ScenarioStep::Progress;
    session.Shot("escape-lost");
    return ScenarioStep::Done;
  }

  /// Takes the consent, as every player of the battles does.
  WavePlayer wavePlayer_;
  Ref<Context> permanent_;
  /// Frames that the aim button has been in reach since the last shot.
  int aimFrames_ = 0;
  int waitedSeconds_ = 0;
  /// Seconds watched since the boss got away.
  int watched_ = 0;
};

}  // namespace

std::unique_ptr<Scenario> Makeescape() { return std::make_unique<Escape>(); }

}  // namespace zavudu::drive::scenarios
