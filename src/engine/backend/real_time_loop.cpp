#include "engine/backend/real_time_loop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/backend/event_pump.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// How often events are looked at while paused, each second.
constexpr int kPausedRate = 20;

std::atomic<bool> signalled = false;

SteadyClock::duration FrameLength(const Engine& engine) {
  const int rate = engine.IsPaused() ? kPausedRate : engine.TargetFrameRate();
  return rate > 0 ? SteadyClock::duration(std::chrono::seconds(1)) / rate : SteadyClock::duration();
}

}  // namespace

void QuitOnSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { signalled = true; };
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

void RunInRealTime(Engine& engine, Window& window) {
  engine.Get<Device>().Attach(window);
  EventPump events(engine, window);
  auto nextFrame = SteadyClock::now();
  for (events.Pump(); !engine.QuitRequested() && !signalled; events.Pump()) {
    if (!engine.IsPaused()) {
      engine.Step();
      window.Present();
    }
    // A late frame is not made up for by hurrying the next ones.
    nextFrame = std::max(nextFrame + FrameLength(engine), SteadyClock::now());
    std::this_thread::sleep_until(nextFrame);
  }
  engine.Quit();
}

}  // namespace engine
