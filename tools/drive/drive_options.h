#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/loop/engine.h"

namespace zavudu::drive {

struct DriveOptions {
  std::string scenario;
  /// An absolute path; a fresh temporary folder when not given.
  std::string dataFolder;
  /// Empty means offline.
  std::string server;
  uint64_t seed = 1;
  /// How many levels the scenario plays; 0 lets it choose.
  int levels = 0;
  /// How many enemies the `crowd` scenario fights: 30 or 300.
  int mobs = 30;
  /// Above 0, the process kills itself with SIGKILL when that frame begins, as a phone's system
  /// may kill the game at any moment.
  int dieAtFrame = 0;
  /// The most frames the run may take; without `--frames`, at least 3000 for each of `levels`, and
  /// at least what the scenario needs.
  int frames = 36000;
  bool framesGiven = false;
  /// Where pictures go; no drawing at all without it.
  std::string shots;
  /// Of the window that the pictures show.
  engine::ScreenSize size{540, 960};
};

/// The options, or the exit code once help or an error has been printed.
std::variant<DriveOptions, int> ParseDriveOptions(int argc, const char* const* argv);

}  // namespace zavudu::drive
