/*
 * Counts frames down and compares clock seconds with a limit.
 */
#include "core/time/duration_frames_counter.h"

#include "engine/loop/time.h"

namespace zavudu {
namespace {

int64_t UnixSeconds() { return engine::time::UtcMilliseconds() / 1000; }

}  // namespace

void DurationFramesCounter::Set(float duration, int frameCount) {
  duration_ = duration;
  frameCount_ = defaultFrameCount_ = frameCount;
  connectionStart_ = UnixSeconds();
}

void DurationFramesCounter::Reset() {
  Set(duration_, defaultFrameCount_);
  OnReset();
}

bool DurationFramesCounter::Complete() const {
  // With a count of 3, the fourth `Update` gives -1; a duration of 5 needs a difference of 6 whole
  // seconds.
  return frameCount_ < 0 && static_cast<float>(UnixSeconds() - connectionStart_) > duration_;
}

}  // namespace zavudu
