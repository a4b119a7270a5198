#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/executor.h"
#include "core/errors/exception_args.h"
#include "drive_options.h"
#include "engine/loop/engine.h"
#include "engine/loop/stepped_clock.h"
#include "engine/math/vector.h"

namespace engine {
class Control;
class OffscreenDisplay;
}  // namespace engine

namespace zavudu::drive {

class Scenario;

/// What a run measured; printed as the last line.
struct DriveResult {
  std::string scenario;
  int64_t frames = 0;
  int levelsComplete = 0;
  int errors = 0;
  double frameMsP99 = 0;
  /// Stepped-clock milliseconds until start-up had built "Permanent" and shown a frame.
  double firstScreenMs = 0;
  /// Real milliseconds until then, from the moment the session began to build the engine.
  double firstScreenWallMs = 0;
  double peakRssMb = 0;
  /// Empty when the run passed.
  std::string failure;
  std::vector<std::pair<std::string, std::string>> facts;
};

/// The real game on a stepped 60 Hz clock, in a data folder of its own. The scenario's finger and
/// eyes: touches go through the engine's input, as a player's do.
class DriveSession : public Tracked {
 public:
  DriveSession(const DriveOptions& options, Scenario& scenario);
  ~DriveSession() override;

  /// Plays until the scenario is done, fails, or runs out of frames.
  DriveResult Run();

  /// One frame of the game.
  void Step();
  /// Presses and lifts one finger at a screen point, a frame each.
  void Tap(engine::Vec2 point);
  /// Taps where a finger would reach the control; throws when none can.
  void Tap(const engine::Control& control, std::string_view what);
  /// With `--shots`, draws the screen and saves it as NAME.png; otherwise nothing.
  void Shot(const std::string& name);
  /// With `--shots`, draws every frame while on, so that what the game renders into textures as it
  /// goes (item pictures, portraits) is there for the next shot; otherwise nothing.
  void DrawEachFrame(bool on);

  Executor& Game() { return *executor_; }
  /// The game's clock: a scenario may let time pass between frames or set the calendar.
  engine::SteppedClock& Clock() { return clock_; }
  const DriveOptions& Options() const { return options_; }
  int64_t Frame() const;
  /// Real milliseconds since the session began to build the engine.
  double WallMs() const;

 private:
  void HandleReport(ExceptionArgs args);
  void RestoreClock();
  void SaveClock() const;
  void TakeUnexpectedReports();

  /// When the session began, before the engine.
  std::chrono::steady_clock::time_point created_ = std::chrono::steady_clock::now();
  DriveOptions options_;
  Scenario& scenario_;
  std::string temporaryFolder_;
  engine::SteppedClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::OffscreenDisplay> display_;
  std::unique_ptr<Executor> executor_;
  std::vector<double> frameMs_;
  std::mutex reportsMutex_;
  std::vector<ExceptionArgs> reports_;
  int unexpected_ = 0;
  std::string firstUnexpected_;
};

}  // namespace zavudu::drive
