#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/executor.h"
#include "core/errors/exception_args.h"
#include "support/engine/engine_test.h"

namespace zavudu::testing {

/// The real game, started as the program starts it, with the cooked package, on the stepped clock
/// of `EngineTest` and an empty data folder. An error report fails the test unless the test takes
/// it.
class GameTest : public engine::testing::EngineTest {
 protected:
  GameTest();
  ~GameTest() override;

  /// Runs start-up: "Eternal", its services, the plug-in loaders and "Permanent". `server` is the
  /// base address of the game's servers, ending in "/"; empty plays offline.
  void StartGame(std::string server = {});
  /// Ends the game and starts it again on the same data folder, as a second launch does.
  void RelaunchGame();

  Executor& Game() { return *executor_; }
  Context& Root() { return executor_->Root(); }
  Ref<Context> Permanent() { return executor_->Permanent(); }

  std::vector<ExceptionArgs> TakeReports();
  /// For a newcomer, whose first wave waits behind the chapters map: closes an error dialog that
  /// covers the map, then plays the current chapter from it. False when no map came.
  bool PassChapterStart(int frames = 3000);

 private:
  void EndGame();
  void HandleReport(ExceptionArgs args);

  std::unique_ptr<Executor> executor_;
  std::mutex reportsMutex_;
  std::vector<ExceptionArgs> reports_;
};

}  // namespace zavudu::testing
