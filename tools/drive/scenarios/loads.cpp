#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>

#include "assets/files/files_manager.h"
#include "content/store/content.h"
#include "drive_session.h"
#include "gameplay/levels/test_levels_provider.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/states/game_state_enums.h"
#include "gameplay/states/game_state_manager.h"
#include "player/wave_player.h"
#include "scenario.h"
#include "tables/levels/chapter_tables.h"

// Loads `--levels N` levels (200 by default) one after another without drawing them: takes the
// consent, then asks for each level scene in turn as a test level, lets it play a moment and asks
// for the next, passing over those whose biome is not on the device. Nobody fights. With `--shots`
// it saves a picture of each of the first 20. The facts are the resident memory in megabytes once
// the 20th level plays and once the last one does, the growth between the two in percent, and the
// real milliseconds from asking for a level until it plays, the median and the most.

namespace zavudu::drive::scenarios {
namespace {

constexpr int kDefaultLevels = 200;
/// The level after which memory counts as settled.
constexpr int kSettledLevel = 20;
/// Frames each level plays before the next is asked for.
constexpr int kPlayFrames = 30;

/// This moment's resident memory.
double ResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::atof(line.c_str() + 6) / 1024;
  }
  return 0;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() / 2];
}

class Loads final : public Scenario {
 public:
  void Begin(DriveSession& session) override {
    target_ = session.Options().levels > 0 ? session.Options().levels : kDefaultLevels;
  }

  ScenarioStep Update(DriveSession& session) override {
    if (!player_.Consented())
      return player_.TryConsent(session) ? ScenarioStep::Progress : ScenarioStep::Waiting;
    // The first level's services stand once start-up is through.
    const auto states = session.Game().Root().TryFindServiceDebug<GameStateManager>();
    if (!states || !session.Game().Root().TryFindServiceDebug<MobsManager>()) {
      return ScenarioStep::Waiting;
    }
    if (!asked_) return Ask(session, *states);
    if (states->GetLevelType() != GameStateEnum::Test ||
        states->GetProgress() != LevelProgress::Play) {
      return ScenarioStep::Waiting;
    }
    loadMs_.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - askedAt_)
            .count());
    for (int frame = 0; frame < kPlayFrames; ++frame) session.Step();
    if (loaded_ < kSettledLevel) session.Shot("loads-" + std::to_string(loaded_ + 1));
    if (++loaded_ == kSettledLevel) settledMb_ = ResidentMb();
    if (loaded_ >= target_) {
      endMb_ = ResidentMb();
      return ScenarioStep::Done;
    }
    return Ask(session, *states);
  }

  int LevelsComplete() const override { return loaded_; }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    const double growth = settledMb_ > 0 ? (endMb_ / settledMb_ - 1) * 100 : 0;
    return {{"rss_mb_at_level_20", std::to_string(settledMb_)},
            {"rss_mb_at_end", std::to_string(endMb_)},
            {"rss_growth_percent", std::to_string(growth)},
            {"level_load_ms_median", std::to_string(Median(loadMs_))},
            {"level_load_ms_max", std::to_string(loadMs_.empty() ? 0 : std::ranges::max(loadMs_))}};
  }

 private:
  /// Asks for the next level scene, in the order of their index.
  ScenarioStep Ask(DriveSession& session, GameStateManager& states) {
    if (playable_.empty()) FindPlayable(*session.Game().Permanent());
    if (playable_.empty()) throw std::runtime_error("there is no level scene");
    TestLevelsProvider::CurrentIndex = playable_[loaded_ % playable_.size()];
    states.SetLevelTypeDebug(GameStateEnum::Test);
    asked_ = true;
    askedAt_ = std::chrono::steady_clock::now();
    return ScenarioStep::Progress;
  }

  /// The positions of the level scenes whose biome is on the device: a pack that the package leaves
  /// out comes only from the servers.
  void FindPlayable(Context& permanent) {
    std::vector<RowRef<LevelSceneEntry>> scenes;
    for (const RowRef<LevelSceneEntry>& scene : permanent.FindContent()->GetMap<LevelSceneEntry>())
      scenes.push_back(scene);
    // In the order of the test levels.
    std::ranges::stable_sort(scenes, {}, [](const auto& scene) { return scene->Index; });
    const Ref<FilesManager> files = permanent.GetSharedObject<FilesManager>();
    for (int32_t position = 0; position < static_cast<int32_t>(scenes.size()); ++position) {
      const RowRef<BiomsEntry> biom = scenes[position]->Biom.Entry();
      const std::optional<std::string> bundle = biom ? biom->TryGetFullBundlePath() : std::nullopt;
      if (!bundle || files->ExistLocally(*bundle)) playable_.push_back(position);
    }
  }

  WavePlayer player_;
  std::vector<int32_t> playable_;
  int target_ = kDefaultLevels;
  int loaded_ = 0;
  bool asked_ = false;
  std::chrono::steady_clock::time_point askedAt_;
  std::vector<double> loadMs_;
  double settledMb_ = 0;
  double endMb_ = 0;
};

}  // namespace

std::unique_ptr<Scenario> Makeloads() { return std::make_unique<Loads>(); }

}  // namespace zavudu::drive::scenarios
