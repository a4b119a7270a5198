/*
 * Answers time queries from two sources: frame values, which hold still during a frame and need a
 * running engine, and live clock readings, which fall back to the device without one.
 */
#include "engine/loop/time.h"

#include <algorithm>

#include "engine/loop/engine.h"

namespace engine::time {
namespace {

FrameTime& Frame() { return Engine::Current().Frame(); }

const Clock& CurrentClock() {
  static const SystemClock device;
  return Engine::IsRunning() ? Engine::Current().GetClock() : device;
}

}  // namespace

float Delta() { return Frame().inFixedStep ? kFixedDelta : Frame().delta; }
float UnscaledDelta() { return Frame().unscaledDelta; }
double Now() { return Frame().now; }
double UnscaledNow() { return Frame().unscaledNow; }
int64_t FrameCount() { return Frame().count; }
float Scale() { return Frame().scale; }
// Negative scales become 0, so scaled time cannot run backwards.
void SetScale(float scale) { Frame().scale = std::max(0.0f, scale); }

double RealSinceStart() {
  // With no engine there is no start to subtract, so the raw reading is returned.
  return CurrentClock().MonotonicSeconds() - (Engine::IsRunning() ? Frame().startedAt : 0);
}
int64_t UtcMilliseconds() { return CurrentClock().UtcMilliseconds(); }
int UtcOffsetSeconds() { return CurrentClock().UtcOffsetSeconds(); }

}  // namespace engine::time
