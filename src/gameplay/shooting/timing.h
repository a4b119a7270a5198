#pragma once

namespace zavudu {

/// One running interval of the scaled game clock, in seconds.
struct Timing {
  float start = 0;
  float end = 0;

  /// 1 when `end` is 0 (never started); 0 when the interval is empty; else how far `now` has come
  /// through it, clamped to 0..1.
  float Progress(float now) const;
};

}  // namespace zavudu
