#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/loop/stepped_clock.h"
#include "support/engine/temp_folder.h"

namespace engine::testing {

/// The real engine on a stepped 60 Hz clock with seed 1, an empty data folder and an empty package.
/// The fixture can own delegates. An exception that the engine logs fails the test unless the test
/// takes it with `TakeLoggedExceptions`.
class EngineTest : public ::testing::Test, public Tracked {
 protected:
  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1);
  /// Steps for the nearest whole number of frames.
  void StepSeconds(double seconds);
  /// Steps until `done` holds; false when it still does not after `maxFrames`.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& done, int maxFrames = 3600);

  /// Quits and starts a new engine with `options_`, on the same folders and clock.
  void RestartEngine();

  /// Adds a file to the package's resources.
  void WriteResource(std::string_view file, std::string_view bytes);
  /// Adds every file under `folder` to the package's resources, under its path inside `folder`:
  /// a test of the game's own templates passes the data folder's "resources".
  void WriteResourcesFrom(const std::string& folder);

  std::vector<std::string> TakeLoggedExceptions();

  TempFolder dataFolder_;
  TempFolder packageFolder_;
  SteppedClock clock_;
  EngineOptions options_;
  std::unique_ptr<Engine> engine_;

 private:
  void HandleLog(LogLevel level, std::string_view message);

  std::vector<std::string> loggedExceptions_;
};

}  // namespace engine::testing
