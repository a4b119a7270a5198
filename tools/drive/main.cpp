/*
 * Runs the tool from command line to exit code: the options pick a scenario, a session plays it,
 * and the result is printed as one line of JSON. A failed run still prints its result and returns
 * 1.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "drive_options.h"
#include "drive_session.h"
#include "engine/backend/real_time_loop.h"
#include "scenario.h"

namespace zavudu::drive {
namespace {

// Null for an unknown name. Drive does not test for that, because parsing the options has already
// refused such names.
std::unique_ptr<Scenario> MakeScenario(const std::string& name) {
  for (const ScenarioEntry& entry : Scenarios()) {
    if (entry.name == name) return entry.make();
  }
  return nullptr;
}

void PrintResult(const DriveResult& result) {
  // The ordered type prints the keys as listed here, with the scenario's facts after them.
  nlohmann::ordered_json line = {{"scenario", result.scenario},
                                 {"frames", result.frames},
                                 {"levels_complete", result.levelsComplete},
                                 {"errors", result.errors},
                                 {"frame_ms_p99", result.frameMsP99},
                                 {"first_screen_ms", result.firstScreenMs},
                                 {"first_screen_wall_ms", result.firstScreenWallMs},
                                 {"peak_rss_mb", result.peakRssMb},
                                 {"passed", result.failure.empty()}};
  for (const auto& [name, value] : result.facts) line[name] = value;
  if (!result.failure.empty()) line["failure"] = result.failure;
  fmt::print("{}\n", line.dump());
}

int Drive(const DriveOptions& options) {
  const std::unique_ptr<Scenario> scenario = MakeScenario(options.scenario);
  DriveResult result;
  {
    // The inner block ends the session before anything is printed, so the result comes after
    // whatever the game writes while it shuts down. The scenario is made outside because the
    // session refers to it.
    DriveSession session(options, *scenario);
    result = session.Run();
  }
  if (!result.failure.empty()) fmt::print(stderr, "zavudu-drive: {}\n", result.failure);
  PrintResult(result);
  return result.failure.empty() ? 0 : 1;
}

}  // namespace
}  // namespace zavudu::drive

int main(int argc, char** argv) {
  engine::QuitOnSignals();
  try {
    const auto parsed = zavudu::drive::ParseDriveOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return zavudu::drive::Drive(std::get<zavudu::drive::DriveOptions>(parsed));
  } catch (const std::exception& error) {
    // Run catches failures during play itself; what lands here, such as a session that could not
    // be built, prints no result line.
    fmt::print(stderr, "zavudu-drive: {}\n", error.what());
    return 1;
  }
}
