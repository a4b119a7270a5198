/*
 * Builds the "Eternal" and "Permanent" contexts on the test engine and records error reports and
 * console lines as they arrive. The recording handlers and the `Take` methods share one mutex, and
 * taking empties the record. Reports still there at teardown become test failures. A restart ends
 * the contexts, replaces the engine and then starts new contexts, in that order.
 */
#include "support/core/core_test.h"

#include "core/storage/local_data.h"
#include "core/time/engine_event_controller.h"
#include "core/time/engine_update_event_controller.h"
#include "core/time/time_manager.h"

namespace zavudu::testing {

CoreTest::CoreTest() {
  Shared::strict = true;
  // Listening starts before the contexts do, so reports from their start are recorded too.
  Exc::ExceptionReceived::Subscribe({this, &CoreTest::HandleReport});
  engine::console::AddListener({this, &CoreTest::HandleLine});
  StartContexts();
}

CoreTest::~CoreTest() {
  // What a derived fixture owned is already destroyed, so no handler of the test may run now.
  Tracked closing;
  const auto fail = [](const ExceptionArgs& report) { ADD_FAILURE() << report.ToString(); };
  // Reports raised while the contexts close fail the test directly, as no test code is left to
  // take them. This subscription comes before `MarkGone` so that none goes unheard in between.
  Exc::ExceptionReceived::Subscribe({&closing, fail});
  engine::console::RemoveListener({this, &CoreTest::HandleLine});
  MarkGone();
  EndContexts();
  for (const ExceptionArgs& report : reports_) fail(report);
}

void CoreTest::StartContexts() {
  root_ = std::make_unique<Context>("Eternal", nullptr, std::make_shared<CachedAssemblyScanner>());
  Context::root = *root_;
  root_->shared.Add<EngineUpdateEventController>();
  root_->shared.Add<EngineEventController>();
  StartPermanent();
}

void CoreTest::StartPermanent() {
  permanent_ = root_->CreateChild("Permanent");
  permanent_->shared.AddAlias<TimeManagerWithOffset, ITimeManager>();
  permanent_->shared.Add<EngineUpdateEventController>();
}

void CoreTest::EndContexts() {
  // The engine quits while the contexts still exist, so whatever reacts to quitting can still use
  // them.
  if (engine_) engine_->Quit();
  root_->Dispose();
  Retire(std::move(root_));
  engine::FreeRetired();
}

void CoreTest::RestartCore() {
  EndContexts();
  RestartEngine();
  StartContexts();
}

void CoreTest::RebuildPermanent() {
  permanent_->Dispose();
  // Only the timers and the pump are put back; what a test added to the old context itself has to
  // be added again.
  StartPermanent();
}

void CoreTest::StartLocalData() {
  LocalData::Initialize();
  Step();
}

Ref<Context> CoreTest::CreateLevelContext(std::string name) {
  const Ref<Context> level = permanent_->CreateChild(std::move(name));
  level->shared.Add<EngineUpdateEventController>();
  return level;
}

std::vector<ExceptionArgs> CoreTest::TakeReports() {
  const std::lock_guard lock(capturedMutex_);
  return std::exchange(reports_, {});
}

std::vector<std::string> CoreTest::TakeReportKeys() {
  std::vector<std::string> keys;
  // This takes the reports as well, so they no longer fail the test.
  for (const ExceptionArgs& report : TakeReports()) keys.push_back(report.key);
  return keys;
}

std::vector<std::string> CoreTest::TakeLog() {
  const std::lock_guard lock(capturedMutex_);
  return std::exchange(log_, {});
}

void CoreTest::HandleReport(ExceptionArgs args) {
  const std::lock_guard lock(capturedMutex_);
  reports_.push_back(std::move(args));
}

void CoreTest::HandleLine(engine::LogLevel, std::string_view line) {
  const std::lock_guard lock(capturedMutex_);
  log_.emplace_back(line);
}

}  // namespace zavudu::testing
