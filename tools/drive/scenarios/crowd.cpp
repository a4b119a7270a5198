#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "allocations.h"
#include "content/store/content.h"
#include "drive_session.h"
#include "engine/render/graphics.h"
#include "gameplay/levels/test_levels_provider.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/states/game_state_enums.h"
#include "gameplay/states/game_state_manager.h"
#include "scenario.h"
#include "tables/levels/chapter_tables.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/views.h"

// Measures battle frames without drawing them: takes the consent, then plays the crowd scene of
// `--mobs` shooters as a test level. Once every one of them stands in the scene, it times a quiet
// stretch, before the enemies have seen the player, then a battle after they have, until the
// battle ends. Nobody touches the screen. The facts are each stretch's 99th percentile frame in
// milliseconds, the battle's median one, the median processor time of each stretch's frames, the
// allocations of the quiet stretch's busiest frame and of a median battle frame, when the consent
// screen, the first to take a touch, stood ready, in real milliseconds from the start, and how long
// the crowd's level took to load, in real milliseconds and in frames; with
// `--shots`, also a drawn battle frame's median time, draw calls and triangles.

namespace zavudu::drive::scenarios {
namespace {

/// Frames measured before the enemies see the player, and after.
constexpr int kQuietFrames = 120;
constexpr int kBattleFrames = 300;
/// Frames drawn with `--shots`.
constexpr int kDrawnFrames = 30;
/// Frames played before measuring.
constexpr int kSettlingFrames = 60;
/// Fewer measured frames than this, because the battle ended, fail the run.
constexpr size_t kLeastFrames = 120;

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

class Crowd final : public Scenario {
 public:
  void Begin(DriveSession& session) override {
    sceneName_ = "meadow_crowd_" + std::to_string(session.Options().mobs);
  }

  ScenarioStep Update(DriveSession& session) override {
    if (!consented_) return TryConsent(session);
    if (!started_) return TryStart(session);
    const auto mobs = session.Game().Root().TryFindServiceDebug<MobsManager>();
    if (!mobs || StandingMobs(*mobs) < session.Options().mobs || !Playing(session))
      return ScenarioStep::Waiting;
    const std::chrono::duration<double, std::milli> loading =
        std::chrono::steady_clock::now() - loadStarted_;
    loadMs_ = loading.count();
    loadFrames_ = session.Frame() - loadStartFrame_;
    // The last level's scene goes in the frames after the next one has come.
    for (int frame = 0; frame < kSettlingFrames; ++frame) session.Step();
    session.Shot("crowd-" + std::to_string(session.Options().mobs));
    const Window quiet = Measure(session, kQuietFrames);
    mobs->DetectPlayer();
    const Window battle = Measure(session, kBattleFrames);
    if (battle.milliseconds.size() < kLeastFrames)
      throw std::runtime_error("the battle ended after " +
                               std::to_string(battle.milliseconds.size()) + " frames");
    session.Shot("crowd-" + std::to_string(session.Options().mobs) + "-battle");
    quietP99_ = Percentile(quiet.milliseconds, 0.99);
    quietAllocations_ = int64_t(Percentile(quiet.allocations, 1.0));
    battleP99_ = Percentile(battle.milliseconds, 0.99);
    battleMedian_ = Percentile(battle.milliseconds, 0.5);
    battleCpuMedian_ = Percentile(battle.cpuMilliseconds, 0.5);
    quietCpuMedian_ = Percentile(quiet.cpuMilliseconds, 0.5);
    battleAllocations_ = int64_t(Percentile(battle.allocations, 0.5));
    if (!session.Options().shots.empty()) MeasureDrawn(session);
    return ScenarioStep::Done;
  }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    std::vector<std::pair<std::string, std::string>> facts = {
        {"quiet_ms_p99", std::to_string(quietP99_)},
        {"quiet_allocations_max", std::to_string(quietAllocations_)},
        {"battle_ms_p99", std::to_string(battleP99_)},
        {"battle_ms_median", std::to_string(battleMedian_)},
        {"quiet_cpu_ms_median", std::to_string(quietCpuMedian_)},
        {"battle_cpu_ms_median", std::to_string(battleCpuMedian_)},
        {"battle_allocations_median", std::to_string(battleAllocations_)},
        {"consent_screen_wall_ms", std::to_string(consentWallMs_)},
        {"level_load_ms", std::to_string(loadMs_)},
        {"level_load_frames", std::to_string(loadFrames_)}};
    if (drawnMs_ > 0) {
      facts.emplace_back("drawn_ms_median", std::to_string(drawnMs_));
      facts.emplace_back("draw_calls", std::to_string(drawn_.drawCalls));
      facts.emplace_back("triangles", std::to_string(drawn_.triangles));
    }
    return facts;
  }

 private:
  ScenarioStep TryConsent(DriveSession& session) {
    const Ref<Context> permanent = session.Game().Permanent();
    const Ref<GDPRController> gdpr =
        permanent ? permanent->TryGetSharedObject<GDPRController>() : nullptr;
    if (!gdpr) return ScenarioStep::Waiting;
    if (const Ref<UIGDPRHierarchy> screen = gdpr->Hierarchy()) {
      consentWallMs_ = session.WallMs();
      session.Step();
      session.Tap(*screen->toggle, "the consent box");
      session.Tap(*screen->acceptButton, "the continue button");
    }
    consented_ = true;
    return ScenarioStep::Progress;
  }

  /// Once the first level plays, asks for the crowd scene as a test level.
  ScenarioStep TryStart(DriveSession& session) {
    const auto states = session.Game().Root().TryFindServiceDebug<GameStateManager>();
    if (!states || !session.Game().Root().TryFindServiceDebug<MobsManager>())
      return ScenarioStep::Waiting;
    const std::shared_ptr<Content> content = session.Game().Permanent()->FindContent();
    std::vector<RowRef<LevelSceneEntry>> scenes;
    for (const RowRef<LevelSceneEntry>& row : content->GetMap<LevelSceneEntry>())
      scenes.push_back(row);
    std::ranges::stable_sort(scenes, {}, [](const auto& row) { return row->Index; });
    const auto scene =
        std::ranges::find(scenes, sceneName_, [](const auto& row) { return row->SceneName; });
    if (scene == scenes.end()) throw std::runtime_error("no level scene " + sceneName_);
    TestLevelsProvider::CurrentIndex = int32_t(scene - scenes.begin());
    states->SetLevelTypeDebug(GameStateEnum::Test);
    started_ = true;
    loadStarted_ = std::chrono::steady_clock::now();
    loadStartFrame_ = session.Frame();
    return ScenarioStep::Progress;
  }

  static bool Playing(DriveSession& session) {
    const auto states = session.Game().Root().TryFindServiceDebug<GameStateManager>();
    return states && states->GetLevelType() == GameStateEnum::Test &&
           states->GetProgress() == LevelProgress::Play;
  }

  /// The enemies of the crowd scene that stand in it, alive.
  int StandingMobs(const MobsManager& mobs) const {
    int standing = 0;
    for (const auto& mob : mobs.EnemyMobs())
      standing += mob && !mob->IsDead() && mob->Instance() ? 1 : 0;
    return standing;
  }

  /// Frame times and allocations over up to `frames` frames, until the battle ends.
  struct Window {
    std::vector<double> milliseconds;
    /// The main thread's processor time, which a busy machine disturbs less.
    std::vector<double> cpuMilliseconds;
    std::vector<double> allocations;
  };
  static Window Measure(DriveSession& session, int frames) {
    Window window;
    for (int frame = 0; frame < frames && Playing(session); ++frame) {
      const int64_t before = AllocationCount();
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = ThreadCpuMs();
      session.Step();
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      window.milliseconds.push_back(took.count());
      window.cpuMilliseconds.push_back(ThreadCpuMs() - cpuStart);
      window.allocations.push_back(double(AllocationCount() - before));
    }
    return window;
  }

  /// With `--shots`, draws a stretch of the battle: its median frame, and the last one's counts.
  void MeasureDrawn(DriveSession& session) {
    session.DrawEachFrame(true);
    const Window drawn = Measure(session, kDrawnFrames);
    session.DrawEachFrame(false);
    drawnMs_ = Percentile(drawn.milliseconds, 0.5);
    drawn_ = engine::Get<engine::Graphics>().LastFrameStats();
  }

  std::string sceneName_;
  std::chrono::steady_clock::time_point loadStarted_;
  int64_t loadStartFrame_ = 0;
  double consentWallMs_ = 0;
  double loadMs_ = 0;
  int64_t loadFrames_ = 0;
  double drawnMs_ = 0;
  engine::DrawStats drawn_;
  bool consented_ = false;
  bool started_ = false;
  double quietP99_ = 0;
  int64_t quietAllocations_ = 0;
  double battleP99_ = 0;
  double battleMedian_ = 0;
  double quietCpuMedian_ = 0;
  double battleCpuMedian_ = 0;
  int64_t battleAllocations_ = 0;
};

}  // namespace

std::unique_ptr<Scenario> Makecrowd() { return std::make_unique<Crowd>(); }

}  // namespace zavudu::drive::scenarios
