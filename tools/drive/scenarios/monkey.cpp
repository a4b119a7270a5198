#include <algorithm>
#include <array>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

#include "core/context/context.h"
#include "drive_session.h"
#include "engine/base/console.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/input/pointer_router.h"
#include "gameplay/states/game_state_enums.h"
#include "gameplay/states/game_state_manager.h"
#include "player/wave_player.h"
#include "scenario.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/windows/windows_manager.h"

// Plays as a careless player would, for `--frames` frames from `--seed`: random taps, buttons,
// drags, the back key and a few other keys, focus lost and regained, long frames and clock jumps,
// mixed with stretches of skilled play that win and lose waves: a losing stretch wakes the enemies
// with one shot and then stays out of cover without firing until the hero falls. On a defeat
// screen a stretch plays as a finger would, with the screen's buttons at random and the back key.
// It never touches the developer console or the level's developer buttons, and presses none of the
// keys that developer tools listen for. The run fails on any error report, error or exception that
// the game only logged, or crash, and on a screen that cannot be left: when nothing on screen has
// changed for the watchdog's span outside a battle, although it pressed the back key and tried
// buttons. The facts count the screens seen and the actions of each kind; "won" and "lost" count
// the levels that ended in a win and in a defeat (the hero down, or the boss away), whoever played
// them.

namespace zavudu::drive::scenarios {
namespace {

/// The share of frames in which the monkey does something.
constexpr double kActionChance = 0.08;
/// The share of frames that start a stretch of skilled play, and how long one lasts.
constexpr double kSkilledChance = 0.0005;
constexpr int kSkilledFrames = 1200;
/// The share of stretches that play to lose, and how long one may take to fall: an early wave
/// takes a hero out of cover some twelve minutes, one hit for each of his team's safe spans.
constexpr double kLosingChance = 0.2;
constexpr int kLosingFrames = 54000;
/// On a defeat screen, the share of a stretch's frames that press something, and the share of
/// those that are the back key.
constexpr double kDefeatActionChance = 0.02;
constexpr double kDefeatBackChance = 0.2;
/// Frames in a row that a stretch of skilled play waits on a screen it cannot play.
constexpr int kSkilledPatience = 120;
/// Frames that one step may take, which the run keeps in hand at its end: a skilled shot holds
/// the aim for up to 240 frames and recovers, then the watchdog may press and tap.
constexpr int kLongestAction = 300;
/// The phone's screen, in pixels.
constexpr float kWidth = 540;
constexpr float kHeight = 960;

enum class Action { Button, Point, Drag, Back, Key, Focus, LongFrame, ClockJump, Count };
/// How often each action is chosen, relatively, in the order above.
constexpr int kWeights[] = {40, 15, 15, 8, 5, 5, 6, 6};

/// Keys a player's keyboard may send that no developer tool listens for.
constexpr engine::Key kKeys[] = {engine::Key::Return,    engine::Key::Space,
                                 engine::Key::LeftArrow, engine::Key::RightArrow,
                                 engine::Key::Alpha1,    engine::Key::Tab};

class Monkey final : public Scenario, public Tracked {
 public:
  Monkey() { engine::console::AddListener({this, &Monkey::HandleLine}); }
  ~Monkey() override { engine::console::RemoveListener({this, &Monkey::HandleLine}); }

  void Begin(DriveSession& session) override { random_.seed(session.Options().seed); }

  ScenarioStep Update(DriveSession& session) override {
    ThrowOnLoggedError();
    Tally(session);
    if (!player_.Consented()) return player_.TryConsent(session) ? Progress() : Waiting();
    if (session.Frame() + kLongestAction >= session.Options().frames) return ScenarioStep::Done;
    if (session.Frame() < skilledUntil_) {
      PlaySkilfully(session);
      return Judge(session);
    }
    player_.LetGo();
    if (Chance(kSkilledChance)) {
      player_.losing = Chance(kLosingChance);
      skilledUntil_ = session.Frame() + (player_.losing ? kLosingFrames : kSkilledFrames);
    } else if (Chance(kActionChance)) {
      Act(session, static_cast<Action>(std::discrete_distribution<int>(
                       std::begin(kWeights), std::end(kWeights))(random_)));
    }
    return Judge(session);
  }

  /// The levels that ended in a win, as "won" counts them.
  int LevelsComplete() const override { return won_; }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    std::vector<std::pair<std::string, std::string>> facts = {
        {"screens", std::to_string(screens_.size())},
        {"won", std::to_string(won_)},
        {"lost", std::to_string(lost_)}};
    static constexpr const char* kNames[] = {"buttons", "points", "drags",       "backs",
                                             "keys",    "focus",  "long_frames", "clock_jumps"};
    for (size_t kind = 0; kind < std::size(kNames); ++kind)
      facts.emplace_back(kNames[kind], std::to_string(actions_[kind]));
    return facts;
  }

 private:
  /// Any thread may log; an error or an exception that the game only logged is a finding.
  void HandleLine(engine::LogLevel level, std::string_view line) {
    if (level < engine::LogLevel::Error) return;
    const std::lock_guard lock(loggedMutex_);
    if (firstLogged_.empty()) firstLogged_ = line;
  }

  void ThrowOnLoggedError() {
    const std::lock_guard lock(loggedMutex_);
    if (!firstLogged_.empty()) throw std::runtime_error("logged: " + firstLogged_);
  }

  bool Chance(double share) { return std::bernoulli_distribution(share)(random_); }
  int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }
  float Between(float low, float high) {
    return std::uniform_real_distribution(low, high)(random_);
  }
  ScenarioStep Progress() { return ScenarioStep::Progress; }
  ScenarioStep Waiting() { return ScenarioStep::Waiting; }

  void Act(DriveSession& session, Action action) {
    ++actions_[static_cast<size_t>(action)];
    switch (action) {
      case Action::Button: return TapSomeButton(session);
      case Action::Point: return TapAt(session, RandomPoint());
      case Action::Drag: return Drag(session);
      case Action::Back: return Press(session, engine::Key::Escape);
      case Action::Key: return Press(session, kKeys[Pick(std::size(kKeys))]);
      case Action::Focus: return LoseFocus(session);
      case Action::LongFrame: return session.Clock().Advance(Between(0.2f, 8));
      case Action::ClockJump: return JumpClock(session);
      case Action::Count: return;
    }
  }

  /// Counts a level's end once, as its end screen comes.
  void Tally(DriveSession& session) {
    const auto states = session.Game().Root().TryFindServiceDebug<GameStateManager>();
    const bool ended = states && states->GetProgress() == LevelProgress::EndScreen;
    const EndScreenType end = ended ? states->GetEnd() : EndScreenType::WinCampaign;
    defeated_ = ended && (end == EndScreenType::Die || end == EndScreenType::BossExit);
    if (ended && !ended_) {
      if (defeated_) ++lost_;
      if (end == EndScreenType::WinCampaign || end == EndScreenType::WinContract) ++won_;
    }
    ended_ = ended;
  }

  /// The skilled player knows the battle and the screens after a win; on a defeat screen the
  /// stretch presses its buttons at random and the back key; on any other screen it has nothing
  /// to do, and the stretch ends once it has waited for a while.
  void PlaySkilfully(DriveSession& session) {
    if (defeated_) {
      player_.LetGo();
      idleSkilled_ = 0;
      if (!Chance(kDefeatActionChance)) return;
      if (Chance(kDefeatBackChance)) return Act(session, Action::Back);
      return Act(session, Action::Button);
    }
    idleSkilled_ = player_.Play(session) == ScenarioStep::Waiting ? idleSkilled_ + 1 : 0;
    if (idleSkilled_ < kSkilledPatience) return;
    skilledUntil_ = 0;
    idleSkilled_ = 0;
  }

  engine::Vec2 RandomPoint() { return {Between(0, kWidth), Between(0, kHeight)}; }

  /// The developer console draws itself over the screen; the monkey keeps its fingers off it.
  static bool OnConsole(engine::Vec2 point) {
    engine::PointerRouter* router = engine::Engine::Current().Find<engine::PointerRouter>();
    return router && router->isCovered && router->isCovered(point);
  }

  void TapAt(DriveSession& session, engine::Vec2 point) {
    if (Allowed(point)) session.Tap(point);
  }

  /// Within the level's developer buttons, which development builds show beside the battle.
  static bool IsDeveloperButton(const engine::SceneObject* object) {
    for (const UIShootingHierarchy* bar : engine::FindComponents<UIShootingHierarchy>()) {
      const engine::SceneObject* developer = bar->adminButtons.Get();
      for (const engine::SceneObject* each = object; developer && each; each = each->Parent())
        if (each == developer) return true;
    }
    return false;
  }
  static bool IsDeveloperButton(const engine::Button& button) {
    return IsDeveloperButton(&button.Object());
  }

  /// Where a finger may go: neither on the console nor on a developer button.
  static bool Allowed(engine::Vec2 point) {
    return !OnConsole(point) && !IsDeveloperButton(engine::UiObjectAt(point));
  }

  /// A button that a finger can reach now, chosen at random; never a developer button.
  void TapSomeButton(DriveSession& session) {
    std::vector<engine::Vec2> reachable;
    for (engine::Button* button : engine::FindComponents<engine::Button>()) {
      const std::optional<engine::Vec2> point = engine::TouchPointOf(*button, true);
      if (point && Allowed(*point)) reachable.push_back(*point);
    }
    if (!reachable.empty()) session.Tap(reachable[Pick(static_cast<int>(reachable.size()))]);
  }

  /// Holds a finger down, wanders and lifts it, as when aiming.
  void Drag(DriveSession& session) {
    engine::Vec2 finger = RandomPoint();
    if (!Allowed(finger)) return;
    engine::Input& input = engine::Get<engine::Input>();
    input.PressTouch(0, finger);
    for (int frame = Pick(90) + 5; frame > 0; --frame) {
      session.Step();
      finger = glm::clamp(finger + engine::Vec2(Between(-12, 12), Between(-12, 12)),
                          engine::Vec2(0), engine::Vec2(kWidth, kHeight));
      input.MoveTouch(0, finger);
    }
    input.ReleaseTouch(0);
  }

  static void Press(DriveSession& session, engine::Key key) {
    engine::Input& input = engine::Get<engine::Input>();
    input.SetKey(key, true);
    session.Step();
    input.SetKey(key, false);
  }

  /// The phone goes to the background for a while, and comes back.
  void LoseFocus(DriveSession& session) {
    engine::Engine::Current().SetFocus(false);
    for (int frame = Pick(30) + 1; frame > 0; --frame) session.Step();
    session.Clock().Advance(Between(1, 600));
    engine::Engine::Current().SetFocus(true);
  }

  /// The player sets the phone's calendar: up to two days on, or up to an hour back.
  void JumpClock(DriveSession& session) {
    engine::SteppedClock& clock = session.Clock();
    const auto jump = static_cast<int64_t>(Between(-3'600'000, 172'800'000));
    clock.SetUtcMilliseconds(clock.UtcMilliseconds() + jump);
  }

  /// Progress while a battle runs or the screen changes; waiting on an unchanged screen, where it
  /// tries the back key and the buttons before the watchdog calls it a dead end.
  ScenarioStep Judge(DriveSession& session) {
    const std::string screen = Screen(session);
    if (screen != lastScreen_) {
      lastScreen_ = screen;
      screens_.insert(screen);
      unchanged_ = 0;
      return Progress();
    }
    if (InBattle(session)) return Progress();
    if (++unchanged_ % 300 == 0) {
      Press(session, engine::Key::Escape);
      TapSomeButton(session);
    }
    return Waiting();
  }

  static bool InBattle(DriveSession& session) {
    const auto states = session.Game().Root().TryFindServiceDebug<GameStateManager>();
    return states && states->GetProgress() == LevelProgress::Play;
  }

  /// What the player sees, as text: the open window and the buttons a finger can reach.
  static std::string Screen(DriveSession& session) {
    const auto windows = session.Game().Root().TryFindServiceDebug<WindowsManager>();
    std::vector<std::string> parts = {windows ? std::to_string(windows->CurrentWindow()) : "-"};
    for (engine::Button* button : engine::FindComponents<engine::Button>())
      if (engine::TouchPointOf(*button, true) && !IsDeveloperButton(*button))
        parts.push_back(button->Object().Path());
    std::ranges::sort(parts.begin() + 1, parts.end());
    std::string text;
    for (const std::string& part : parts) text += part + ";";
    return text;
  }

  std::mt19937_64 random_;
  WavePlayer player_;
  /// The frame at which the current stretch of skilled play ends.
  int64_t skilledUntil_ = 0;
  /// Frames in a row in which the skilled player found nothing to do.
  int idleSkilled_ = 0;
  int unchanged_ = 0;
  /// Levels ended in a win and in a defeat, and whether the last step saw an end screen.
  int won_ = 0;
  int lost_ = 0;
  bool ended_ = false;
  /// The level has ended in a defeat, whose screen shows.
  bool defeated_ = false;
  std::string lastScreen_;
  std::set<std::string> screens_;
  std::array<int, static_cast<size_t>(Action::Count)> actions_{};
  std::mutex loggedMutex_;
  /// The first error or exception line logged; empty while there is none.
  std::string firstLogged_;
};

}  // namespace

std::unique_ptr<Scenario> Makemonkey() { return std::make_unique<Monkey>(); }

}  // namespace zavudu::drive::scenarios
