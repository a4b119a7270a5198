#pragma once

#include <cstdint>

/// The running engine's time, in seconds unless a name says otherwise.
namespace engine::time {

inline constexpr float kFixedDelta = 0.02f;
/// A longer frame counts as this long for everything that follows the time scale.
inline constexpr float kMaxDelta = 1.0f / 3;

/// This frame's clamped and scaled length; `kFixedDelta` inside a fixed step.
float Delta();
/// This frame's true length.
float UnscaledDelta();
/// The sums of `Delta` and of `UnscaledDelta` up to this frame.
double Now();
double UnscaledNow();
/// 0 before the first frame.
int64_t FrameCount();

/// 0 freezes scaled time. A change takes effect from the next frame.
float Scale();
void SetScale(float scale);

/// The clocks as they read at this instant; see `Clock`. Safe from any thread, and the device's own
/// when no engine runs.
double RealSinceStart();
int64_t UtcMilliseconds();
int UtcOffsetSeconds();

}  // namespace engine::time
