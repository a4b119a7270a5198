#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/loop/clock.h"

namespace engine {

/// The stages of a frame, in order. `FixedUpdate` and `Physics` repeat once for each fixed step.
enum class FramePhase {
  Input,
  Completions,
  FixedUpdate,
  Physics,
  Update,
  BehaviourTrees,
  Routines,
  Tweens,
  Animators,
  LateUpdate,
  Cameras,
  UiLayout,
  Draw,
  kCount
};

struct ScreenSize {
  int width = 540;
  int height = 960;
  bool operator==(const ScreenSize&) const = default;
};

struct EngineOptions {
  /// Where the player's data lives.
  std::string dataFolder;
  /// What ships with the game. Resources are the files under its "resources" folder.
  std::string packageFolder;
  ScreenSize screen;
  /// Null means the device's clocks. Must outlive the engine.
  Clock* clock = nullptr;
  /// The seed of every random draw that has none of its own; without one each run differs.
  std::optional<uint64_t> seed;
};

/// The state behind `engine::time`.
struct FrameTime {
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  double now = 0;
  double unscaledNow = 0;
  double startedAt = 0;
  int64_t count = 0;
  bool inFixedStep = false;
};

/// One service of the engine, such as physics or input. It is made on first use by `Get<T>()`, and
/// its constructor adds itself to the frame phases that it needs.
class Module : public Tracked {
 public:
  /// Called on every module, newest first, before any is destroyed.
  virtual void Shutdown() {}
};

/// Owns the modules and runs the frame. One exists at a time; whoever makes it calls `Step`.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  /// Raises `Quitting` if that has not happened, then ends the scenes and the modules.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Throws when there is none.
  static Engine& Current();
  static bool IsRunning();

  /// Runs one frame, then frees what was retired.
  void Step();
  Signal<>& Phase(FramePhase phase) { return phases_[static_cast<size_t>(phase)]; }

  template <class T>
  T& Get() {
    if (T* module = Find<T>()) return *module;
    return static_cast<T&>(Adopt(SlotOf<T>(), std::make_unique<T>()));
  }
  /// Null when nothing has used the module yet, or when it has been destroyed.
  template <class T>
  T* Find() {
    const size_t slot = SlotOf<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
  }

  const EngineOptions& Options() const { return options_; }
  const Clock& GetClock() const { return *clock_; }
  FrameTime& Frame() { return frame_; }

  /// In pixels.
  ScreenSize Screen() const { return options_.screen; }
  void SetScreen(ScreenSize size) { options_.screen = size; }

  /// Frames a second that the real-time loop aims at.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

  bool HasFocus() const { return focused_; }
  void SetFocus(bool focused);
  bool IsPaused() const { return paused_; }
  void SetPaused(bool paused);

  /// Asks whoever runs the frames to stop after this one.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  /// Raises `Quitting`, once.
  void Quit();

  Signal<bool> FocusChanged;
  Signal<bool> PauseChanged;
  Signal<> Quitting;

 private:
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NewSlot();
    return slot;
  }
  static size_t NewSlot();
  Module& Adopt(size_t slot, std::unique_ptr<Module> module);
  void AdvanceTime();
  void RunFixedSteps();

  EngineOptions options_;
  SystemClock systemClock_;
  Clock* clock_;
  FrameTime frame_;
  double fixedTimeOwed_ = 0;
  std::array<Signal<>, static_cast<size_t>(FramePhase::kCount)> phases_;
  std::vector<std::unique_ptr<Module>> modules_;
  std::vector<Module*> slots_;
  int targetFrameRate_ = 60;
  bool focused_ = true;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool quit_ = false;
};

/// The running engine's module of type `T`, made on first use.
template <class T>
T& Get() {
  return Engine::Current().Get<T>();
}

}  // namespace engine
