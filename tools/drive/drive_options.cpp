/*
 * Turns the command line into a DriveOptions or an exit code. CLI11 writes the values straight
 * into the struct while it parses, and Check then covers what its validators do not, and brings
 * the server and the paths into one form. Check throws CLI11's own error type, so that both kinds
 * of mistake are printed and answered by the same handler.
 */
#include "drive_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>

#include "app/game_options.h"
#include "engine/net/web_address.h"
#include "scenario.h"

namespace zavudu::drive {
namespace {

// Differs from the 1 that `main` returns for a run that failed.
constexpr int kUsageExitCode = 2;
/// Without `--frames`, each level asked for with `--levels` may take this many: 50 s of game.
constexpr int kFramesPerLevel = 3000;

std::string ScenarioNames() {
  std::string names;
  for (const ScenarioEntry& entry : Scenarios()) {
    names += (names.empty() ? "" : ", ") + std::string(entry.name);
  }
  return names;
}

void Check(DriveOptions& options) {
  bool known = false;
  for (const ScenarioEntry& entry : Scenarios()) known |= entry.name == options.scenario;
  if (!known) {
    throw CLI::ValidationError("SCENARIO", "expected one of " + ScenarioNames());
  }
  if (!options.server.empty()) {
    if (!engine::IsWebAddress(options.server)) {
      throw CLI::ValidationError("--server", "expected an http:// or https:// address");
    }
    // The server is kept with a closing slash. An empty one stays empty, since that means offline.
    if (!options.server.ends_with('/')) options.server += '/';
  }
  // Relative paths are taken from the folder the tool was started in. Empty ones are left alone,
  // because DriveSession reads them as "make a temporary folder" and "draw nothing".
  if (!options.dataFolder.empty())
    options.dataFolder = std::filesystem::absolute(options.dataFolder);
  if (!options.shots.empty()) options.shots = std::filesystem::absolute(options.shots);
}

}  // namespace

std::variant<DriveOptions, int> ParseDriveOptions(int argc, const char* const* argv) {
  DriveOptions options;
  CLI::App app("Plays Zavudu under a stepped clock, by touches alone.", "zavudu-drive");
  app.add_option("SCENARIO", options.scenario, "One of: " + ScenarioNames())->required();
  app.add_option("--data-dir", options.dataFolder, "The player's data (default: a fresh folder)")
      ->type_name("DIR");
  app.add_option("--server", options.server, "The game's servers (default: play offline)")
      ->type_name("URL");
  app.add_option("--seed", options.seed, "The seed of every random draw")->type_name("N");
  app.add_option("--levels", options.levels, "How many levels to play")
      ->type_name("N")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--mobs", options.mobs, "How many enemies the crowd scenario fights")
      ->type_name("N")
      ->check(CLI::IsMember({30, 300}));
  app.add_option("--die-at-frame", options.dieAtFrame, "Kill the game at that frame, unwarned")
      ->type_name("N")
      ->check(CLI::PositiveNumber);
  app.add_option("--frames", options.frames, "The most frames to run")
      ->type_name("N")
      ->check(CLI::PositiveNumber);
  app.add_option("--shots", options.shots, "Draw, and save pictures there")->type_name("DIR");
  app.add_option_function<std::string>(
         "--size", [&options](const std::string& text) { options.size = ParseScreenSize(text); },
         "The window's size in the pictures (default: 540x960)")
      ->type_name("WxH");
  try {
    app.parse(argc, argv);
    Check(options);
    // The value alone cannot tell a given limit from the default, and the session raises the limit
    // to the scenario's needs only when none was given.
    options.framesGiven = app.count("--frames") > 0;
    // 20 levels raise the limit to 60000 frames; 5 would need 15000, so the default of 36000
    // stays.
    if (!options.framesGiven)
      options.frames = std::max(options.frames, options.levels * kFramesPerLevel);
  } catch (const CLI::ParseError& error) {
    // A call for help arrives here as an exception too, with exit code 0. Every other code becomes
    // the usage code.
    return app.exit(error) == 0 ? 0 : kUsageExitCode;
  }
  return options;
}

}  // namespace zavudu::drive
