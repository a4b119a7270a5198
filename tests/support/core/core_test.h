#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/context/context_instance.h"
#include "core/registry/assembly_scanner.h"
#include "support/engine/engine_test.h"

namespace zavudu::testing {

/// The test engine with the two lasting contexts, under strict checking. The root has its pump and
/// the engine clock; "Permanent" has the client clock, the timers and its pump. An error report
/// fails the test unless the test takes it.
class CoreTest : public engine::testing::EngineTest {
 protected:
  CoreTest();
  ~CoreTest() override;

  /// A child of "Permanent" with its own pump.
  Ref<Context> CreateLevelContext(std::string name = "Level");

  /// Quits, disposes both contexts and starts afresh on the same folders and clock.
  void RestartCore();
  /// Disposes "Permanent" and makes it afresh under the same root, as the game does on a restart
  /// within the process.
  void RebuildPermanent();

  /// Loads `LocalData`, which takes a frame.
  void StartLocalData();

  /// Empty until the test registers something.
  TypeRegistry& Registry() { return root_->assemblyScanner->Types(); }

  std::vector<ExceptionArgs> TakeReports();
  std::vector<std::string> TakeReportKeys();

  /// Every line that has reached the engine's console since the last call, with its prefix.
  std::vector<std::string> TakeLog();

  std::unique_ptr<Context> root_;
  Ref<Context> permanent_;

 private:
  void StartContexts();
  void StartPermanent();
  void EndContexts();
  void HandleReport(ExceptionArgs args);
  void HandleLine(engine::LogLevel level, std::string_view line);

  std::mutex capturedMutex_;
  std::vector<ExceptionArgs> reports_;
  std::vector<std::string> log_;
};

}  // namespace zavudu::testing
