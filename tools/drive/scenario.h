#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zavudu {
struct ExceptionArgs;
}

namespace zavudu::drive {

class DriveSession;

/// What a scenario says after each frame.
enum class ScenarioStep {
  /// Still waiting; the watchdog counts the frame.
  Waiting,
  /// Something new happened, which feeds the watchdog.
  Progress,
  /// The scenario has played to its end.
  Done,
};

/// One way of playing the game. A scenario looks at the scene to find what to touch, and acts only
/// through the session's finger. It throws `std::runtime_error` to fail the run with a reason.
///
/// Each file in `scenarios/` defines one, as `std::unique_ptr<Scenario> MakeNAME()` in
/// `zavudu::drive::scenarios`; the build lists them by their file names.
class Scenario {
 public:
  virtual ~Scenario() = default;

  /// False for a scenario that starts a developer scene of its own in `Begin` in place of the game.
  virtual bool StartsTheGame() const { return true; }
  /// Called once after start-up has begun, before the first frame.
  virtual void Begin(DriveSession&) {}
  /// Called after every frame.
  virtual ScenarioStep Update(DriveSession& session) = 0;
  /// True for an error report that this scenario provokes on purpose.
  virtual bool Expects(const ExceptionArgs&) const { return false; }
  /// The number of levels played to their end.
  virtual int LevelsComplete() const { return 0; }
  /// What else the run found out, added to the summary line as text fields.
  virtual std::vector<std::pair<std::string, std::string>> Facts() const { return {}; }
  /// Without `--frames`, the run may take at least this many frames.
  virtual int FramesNeeded() const { return 0; }
};

struct ScenarioEntry {
  std::string_view name;
  std::unique_ptr<Scenario> (*make)();
};

/// Every scenario, by name; made by the build.
const std::vector<ScenarioEntry>& Scenarios();

}  // namespace zavudu::drive
