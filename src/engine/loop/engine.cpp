/*
 * Drives a frame by reading the clock once, raising the phase signals in order and then freeing
 * what was retired. Systems take part by subscribing to a phase, and time reaches them through the
 * shared `frame_`. Modules are kept in the order they were adopted and torn down in reverse.
 */
#include "engine/loop/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/loop/time.h"

namespace engine {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), clock_(options_.clock ? options_.clock : &systemClock_) {
  // Throwing before `current` is assigned leaves the engine that is already running in place.
  if (current) throw std::logic_error("an engine is already running");
  current = this;
  frame_.startedAt = clock_->MonotonicSeconds();
}

Engine::~Engine() {
  Quit();
  FreeRetired();
  for (size_t i = modules_.size(); i-- > 0;) Guarded([&] { modules_[i]->Shutdown(); });
  FreeRetired();
  // A module's slot is cleared only after its destructor has run, so `Find` still returns it
  // during destruction and null afterwards.
  while (!modules_.empty()) {
    std::unique_ptr<Module> module = std::move(modules_.back());
    modules_.pop_back();
    Module* const address = module.get();
    const size_t slot = std::ranges::find(slots_, address) - slots_.begin();
    module.reset();
    slots_[slot] = nullptr;
    FreeRetired();
  }
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::IsRunning() { return current != nullptr; }

void Engine::Step() {
  AdvanceTime();
  Phase(FramePhase::Input).Raise();
  Phase(FramePhase::Completions).Raise();
  RunFixedSteps();
  for (auto phase = static_cast<size_t>(FramePhase::Update); phase < phases_.size(); ++phase) {
    phases_[phase].Raise();
  }
  FreeRetired();
}

void Engine::SetFocus(bool focused) {
  if (std::exchange(focused_, focused) != focused) FocusChanged.Raise(focused);
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) PauseChanged.Raise(paused);
}

void Engine::Quit() {
  quitRequested_ = true;
  // The flag is set before raising, so a handler that calls `Quit` again does not raise the signal
  // twice.
  if (!std::exchange(quit_, true)) Quitting.Raise();
}

size_t Engine::NewSlot() {
  static std::atomic<size_t> next = 0;
  return next++;
}

Module& Engine::Adopt(size_t slot, std::unique_ptr<Module> module) {
  if (slots_.size() <= slot) slots_.resize(slot + 1);
  slots_[slot] = module.get();
  // A module's constructor has finished by now, so modules it requested there come earlier in the
  // list and are destroyed after it.
  return *modules_.emplace_back(std::move(module));
}

void Engine::AdvanceTime() {
  clock_->BeginFrame();
  const double unscaledNow = clock_->MonotonicSeconds() - frame_.startedAt;
  const double length = unscaledNow - frame_.unscaledNow;
  // Clamping comes before scaling: a 0.5 s frame at scale 2 adds about 0.667 s, while the unscaled
  // delta stays 0.5.
  const double scaled = std::min<double>(length, time::kMaxDelta) * frame_.scale;
  frame_.unscaledNow = unscaledNow;
  frame_.unscaledDelta = static_cast<float>(length);
  frame_.now += scaled;
  frame_.delta = static_cast<float>(scaled);
  ++frame_.count;
  fixedTimeOwed_ += scaled;
}

void Engine::RunFixedSteps() {
  frame_.inFixedStep = true;
  // Time short of a full step carries over: at 60 frames a second the first frame runs no step,
  // and the second runs one and keeps about 0.0133 s.
  for (; fixedTimeOwed_ >= time::kFixedDelta; fixedTimeOwed_ -= time::kFixedDelta) {
    Phase(FramePhase::FixedUpdate).Raise();
    Phase(FramePhase::Physics).Raise();
  }
  frame_.inFixedStep = false;
}

}  // namespace engine
