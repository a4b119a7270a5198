/*
 * Plays one scenario against the real game, frame by frame, and measures the run. Run alternates
 * between asking the scenario to act and stepping the engine, until the scenario is done or
 * something throws. All frames pass through Step, including those that a scenario or a tap makes,
 * so each is timed and checked against the frame to die at. Error reports are only queued as they
 * arrive, and are judged later between frames. The clock's reading is kept in the data folder for
 * the next run there.
 */
#include "drive_session.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/game_types.h"
#include "assets/files/files_manager.h"
#include "core/config/compile_constants.h"
#include "core/errors/exc.h"
#include "core/errors/exc_map.h"
#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/ui/input/hit_test.h"
#include "scenario.h"
#include "small_texts.h"

namespace zavudu::drive {
namespace {

/// Frames without progress after which the watchdog ends the run: 20 seconds of game.
constexpr int kWatchdogFrames = 1200;
constexpr char kClockFile[] = "drive-clock.txt";

// `mkdtemp` replaces the X's in place, so the string must be writable and holds the real name
// afterwards.
std::string MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zavudu-drive-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Unable to make a data folder");
  return pattern;
}

/// A retail build reports each file that it loads from a server, and goes on loading.
bool IsRemoteLoadReport(const ExceptionArgs& report) {
  return report.key == ExcMap::MINOR_RUNTIME_ERROR &&
         report.title.starts_with(REMOTE_LOAD_ON_RELEASE);
}

// Linux gives the peak resident size in kB, so "VmHWM: 204800 kB" becomes 200. The answer is 0
// where there is no such line.
double PeakRssMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::atof(line.c_str() + 6) / 1024;
  }
  return 0;
}

// Takes the nearest rank, without interpolation: 150 values give ceil(148.5) - 1 = 148, the second
// largest. It sorts its own copy, so the caller's frames keep their order.
double Percentile99(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto index = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(values.size()))) - 1;
  return values[std::min(index, values.size() - 1)];
}

}  // namespace

DriveSession::DriveSession(const DriveOptions& options, Scenario& scenario)
    : options_(options), scenario_(scenario) {
  // `temporaryFolder_` is set only for a folder made here, and the destructor deletes only that
  // one. A folder given by the player of the tool is kept.
  if (options_.dataFolder.empty()) options_.dataFolder = temporaryFolder_ = MakeTemporaryFolder();
  // Must come before the engine is built, so that the engine starts at the restored time.
  RestoreClock();
  engine_ = std::make_unique<engine::Engine>(
      engine::EngineOptions{.dataFolder = options_.dataFolder,
                            .packageFolder = engine::DefaultPackageFolder(),
                            .clock = &clock_,
                            .seed = options_.seed});
  if (!options_.shots.empty()) {
    std::filesystem::create_directories(options_.shots);
    display_ = std::make_unique<engine::OffscreenDisplay>(options_.size);
    display_->SetDrawing(false);
  }
  auto& device = engine::Get<engine::Device>();
  device.SetLocale("en");
  device.SetOnline(!options_.server.empty());
  // Subscribed before the executor exists, so that reports made while it is built are caught as
  // well.
  Exc::ExceptionReceived::Subscribe({this, &DriveSession::HandleReport});
  RegisterGameComponents();
  executor_ = std::make_unique<Executor>(options_.server);
}

DriveSession::~DriveSession() {
  // As the game does when its window closes: it hears of the quit while it still runs.
  engine_->Quit();
  // The executor goes before the engine it runs on. The handler is unsubscribed after both, so it
  // still takes reports made during the shutdown, and the folder is removed last.
  executor_.reset();
  engine_.reset();
  Exc::ExceptionReceived::Unsubscribe({this, &DriveSession::HandleReport});
  if (!temporaryFolder_.empty()) std::filesystem::remove_all(temporaryFolder_);
}

DriveResult DriveSession::Run() {
  DriveResult result{.scenario = options_.scenario};
  try {
    const double startedAt = clock_.MonotonicSeconds();
    // Some scenarios start the game themselves, at a moment of their own.
    if (scenario_.StartsTheGame()) executor_->Start();
    scenario_.Begin(*this);
    Step();
    result.firstScreenMs = (clock_.MonotonicSeconds() - startedAt) * 1000;
    const std::chrono::duration<double, std::milli> wall =
        std::chrono::steady_clock::now() - created_;
    result.firstScreenWallMs = wall.count();
    const int frames = options_.framesGiven ? options_.frames
                                            : std::max(options_.frames, scenario_.FramesNeeded());
    int idle = 0;
    for (;;) {
      const ScenarioStep step = scenario_.Update(*this);
      // Comes before the check for Done, so that a report from the last frames still fails the
      // run.
      TakeUnexpectedReports();
      if (unexpected_ > 0) throw std::runtime_error("unexpected error report: " + firstUnexpected_);
      if (step == ScenarioStep::Done) break;
      // Only updates in a row count: one that reports progress starts the count again.
      idle = step == ScenarioStep::Progress ? 0 : idle + 1;
      if (idle >= kWatchdogFrames) throw std::runtime_error("watchdog: no progress");
      if (Frame() >= frames) throw std::runtime_error("out of frames");
      Step();
    }
  } catch (const std::exception& error) {
    result.failure = error.what();
    Shot(options_.scenario + "-failure");
  }
  // After a throw, reports may still be waiting; they count towards `errors`.
  TakeUnexpectedReports();
  SaveClock();
  result.frames = Frame();
  result.levelsComplete = scenario_.LevelsComplete();
  result.facts = scenario_.Facts();
  result.errors = unexpected_;
  result.frameMsP99 = Percentile99(frameMs_);
  result.peakRssMb = PeakRssMb();
  return result;
}

double DriveSession::WallMs() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - created_)
      .count();
}

void DriveSession::Step() {
  // `Frame() + 1` is the frame about to begin: with 100, the game dies once frame 99 is complete.
  // SIGKILL cannot be caught, so no destructor runs and the clock is not saved.
  if (options_.dieAtFrame > 0 && Frame() + 1 >= options_.dieAtFrame) raise(SIGKILL);
  const auto started = std::chrono::steady_clock::now();
  engine_->Step();
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
  frameMs_.push_back(took.count());
}

void DriveSession::Tap(engine::Vec2 point) {
  engine::Get<engine::Input>().PressTouch(0, point);
  // The frame between lets the game see the press before the lift.
  Step();
  engine::Get<engine::Input>().ReleaseTouch(0);
  Step();
}

void DriveSession::Tap(const engine::Control& control, std::string_view what) {
  // A finger on a development build keeps clear of the console's button.
  const std::optional<engine::Vec2> point = engine::TouchPointOf(control, true);
  if (!point) throw std::runtime_error(std::string(what) + " is out of reach");
  Tap(*point);
}

void DriveSession::Shot(const std::string& name) {
  if (!display_) return;
  const std::string path = options_.shots + "/" + name;
  engine::WriteFileAtomically(path + ".png", display_->Capture().ToPng());
  // A screen of another size than 360 x 640 is held to the same bar, scaled as the UI is.
  const engine::ScreenSize screen = engine_->Screen();
  // The tighter side decides: 540 x 960 gives 1.5, and so does 800 x 960, where the width alone
  // would give 2.2.
  const float scale = std::min(static_cast<float>(screen.width) / 360, screen.height / 640.0f);
  const std::vector<std::string> small = SmallTexts(scale);
  if (small.empty()) return;
  std::string report;
  for (const std::string& line : small) report += line + "\n";
  engine::WriteFileAtomically(path + ".small.txt", report);
}

void DriveSession::DrawEachFrame(bool on) {
  if (display_) display_->SetDrawing(on);
}

int64_t DriveSession::Frame() const { return engine_->Frame().count; }

// Only queues, under the lock, so a report may come from another thread while the scenario is
// consulted on the session's own.
void DriveSession::HandleReport(ExceptionArgs args) {
  const std::lock_guard lock(reportsMutex_);
  reports_.push_back(std::move(args));
}

// With servers, a retail build reports each file that it loads from them.
void DriveSession::TakeUnexpectedReports() {
  std::vector<ExceptionArgs> reports;
  {
    const std::lock_guard lock(reportsMutex_);
    // The queue is emptied under the lock and judged outside it, so a report raised meanwhile does
    // not deadlock.
    reports.swap(reports_);
  }
  const bool retailOnline = CompileConstants::RETAIL && !options_.server.empty();
  for (const ExceptionArgs& report : reports) {
    if (scenario_.Expects(report) || (retailOnline && IsRemoteLoadReport(report))) continue;
    // All are counted, but only the first is kept as text, for the failure message.
    if (unexpected_++ == 0) firstUnexpected_ = report.ToString();
  }
}

// A run on a used data folder goes on from the last one's end, as a player's next start would.
void DriveSession::RestoreClock() {
  const auto saved = engine::ReadFileIfPresent(options_.dataFolder + "/" + kClockFile);
  if (saved) clock_.Advance(std::atof(saved->c_str()));
}

// Saves the whole reading, earlier runs included, so time adds up over the runs on one folder.
void DriveSession::SaveClock() const {
  engine::WriteFileAtomically(options_.dataFolder + "/" + kClockFile,
                              std::to_string(clock_.MonotonicSeconds()));
}

}  // namespace zavudu::drive
