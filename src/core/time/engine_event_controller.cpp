/*
 * Keeps the shared frame clock and the playing and focus flags. `OnInit` sets the starting values
 * and then subscribes `Update`, which copies the engine's times while they advance and otherwise
 * adds up its own. Changes of playing and of focus meet in `UpdateFocus`, which raises its event
 * only when the two combined give a new result.
 */
#include "core/time/engine_event_controller.h"

#include "engine/loop/time.h"

namespace zavudu {

using Info = EngineEventInfo;

void EngineEventController::ToggleIsPlaying() {
  const auto clock = Context::root->GetSharedObject<EngineEventController>();
  clock->SetIsPlaying(!clock->IsPlaying());
}

void EngineEventController::OnInit() {
  startMoment_ = previous_ = engine::time::RealSinceStart();
  Info::fixedDeltaTime = engine::time::kFixedDelta;
  Info::realtimeSinceStartup = 0;
  CopyEngineTimes();
  SetIsPlaying(true);
  context->events.Subscribe<EngineUpdateEvent>(this, &EngineEventController::Update);
}

void EngineEventController::Update() {
  namespace time = engine::time;
  const double now = time::RealSinceStart();
  // Stored in copied frames too, so that the first self-measured frame spans one frame and not the
  // whole time since the start.
  const double elapsed = now - std::exchange(previous_, now);
  if (engineTimeCanBeTrusted_) {
    // Once false, this is not tested again. The wide sums still hold the last copied times, so the
    // controller's own count goes on from there.
    engineTimeCanBeTrusted_ = time::UnscaledDelta() > 0 && time::Delta() > 0 &&
                              time::UnscaledNow() >= unscaledTime_ && time::Now() >= time_;
    if (engineTimeCanBeTrusted_) CopyEngineTimes();
  } else {
    Info::unscaledDeltaTime = static_cast<float>(elapsed);
    Info::deltaTime = time::Scale() * Info::unscaledDeltaTime;
    Info::unscaledTime = static_cast<float>(unscaledTime_ += Info::unscaledDeltaTime);
    Info::time = static_cast<float>(time_ += Info::deltaTime);
  }
  Info::realtimeSinceStartup = static_cast<float>(now - startMoment_);
}

void EngineEventController::CopyEngineTimes() {
  Info::unscaledDeltaTime = engine::time::UnscaledDelta();
  Info::deltaTime = engine::time::Delta();
  Info::unscaledTime = static_cast<float>(unscaledTime_ = engine::time::UnscaledNow());
  Info::time = static_cast<float>(time_ = engine::time::Now());
}

void EngineEventController::SetIsPlaying(bool playing) {
  if (playing == isPlaying_) return;
  // Taken before `isPlaying_` changes, because the running stretch counts only while playing.
  // Paused after 10 seconds, the total stays at 10 until play resumes.
  playedBefore_ = PlayingTime();
  playingSince_ = engine::time::RealSinceStart();
  Info::IsPlaying = isPlaying_ = playing;
  Log::Info(playing ? "Application is playing" : "Application is paused");
  UpdateFocus();
  IsPlayingChanged::isPlaying = playing;
  context->events.Invoke<IsPlayingChanged>();
}

void EngineEventController::SetHasFocus(bool focused) {
  hasFocus_ = focused;
  UpdateFocus();
}

void EngineEventController::UpdateFocus() {
  const bool combined = isPlaying_ && hasFocus_;
  if (combined == Info::HasFocus) return;
  HasFocusChanged::hasFocus = Info::HasFocus = combined;
  Log::Info(hasFocus_ ? "Application has focus" : "Application lost focus");
  context->events.Invoke<HasFocusChanged>();
}

double EngineEventController::PlayingTime() const {
  return playedBefore_ + (isPlaying_ ? engine::time::RealSinceStart() - playingSince_ : 0);
}

}  // namespace zavudu
