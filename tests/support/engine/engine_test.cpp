/*
 * Runs an engine on temporary folders and a stepped clock, moving only when the test steps it.
 * Logged exceptions collect until the test takes them, and the destructor expects none to be left.
 */
#include "support/engine/engine_test.h"

#include <cmath>
#include <filesystem>

#include "engine/files/files.h"

namespace engine::testing {

// The folders and the clock are declared before `options_`, and `options_` before `engine_`, so
// each exists when the next needs it.
EngineTest::EngineTest()
    : options_{.dataFolder = dataFolder_.Path(),
               .packageFolder = packageFolder_.Path(),
               .clock = &clock_,
               .seed = 1},
      engine_(std::make_unique<Engine>(options_)) {
  console::SetPrintThreshold(LogLevel::Warning);
  console::AddListener({this, &EngineTest::HandleLog});
}

EngineTest::~EngineTest() {
  // The engine goes first, so exceptions logged during its shutdown still reach the listener and
  // the check below.
  engine_.reset();
  console::RemoveListener({this, &EngineTest::HandleLog});
  EXPECT_THAT(loggedExceptions_, ::testing::IsEmpty());
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step();
}

void EngineTest::StepSeconds(double seconds) {
  // At 60 Hz, 0.51 seconds is 30.6 frames, which makes 31 steps.
  Step(static_cast<int>(std::lround(seconds / clock_.FrameSeconds())));
}

bool EngineTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // Checking before the step means a condition that already holds costs no frame.
    if (done()) return true;
    Step();
  }
  return done();
}

void EngineTest::RestartEngine() {
  // Destroys the old engine before the new one is constructed, so the two never coexist.
  engine_.reset();
  engine_ = std::make_unique<Engine>(options_);
}

void EngineTest::WriteResource(std::string_view file, std::string_view bytes) {
  packageFolder_.Write("resources/" + std::string(file), bytes);
}

void EngineTest::WriteResourcesFrom(const std::string& folder) {
  namespace fs = std::filesystem;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file())
      WriteResource(fs::relative(entry.path(), folder).string(), ReadFile(entry.path().string()));
  }
}

std::vector<std::string> EngineTest::TakeLoggedExceptions() {
  return std::exchange(loggedExceptions_, {});
}

void EngineTest::HandleLog(LogLevel level, std::string_view message) {
  if (level == LogLevel::Exception) loggedExceptions_.emplace_back(message);
}

}  // namespace engine::testing
