#pragma once

#include "core/context/context_instance.h"
#include "engine/data/field_types.h"

namespace zavudu {

/// Frames a second over whole windows; all zero until the first has ended.
struct FpsStat {
  void Fields(engine::FieldList& fields);
  std::string ToString() const;

  float Average = 0;
  int32_t Current = 0;
  int32_t Min = 0;
  int32_t Max = 0;
};

class FpsCounterUtil {
 public:
  /// The length of a window, in seconds.
  explicit FpsCounterUtil(float updateInterval) : updateInterval_(updateInterval) {}

  void Update(float frameSeconds);
  void Reset() { *this = FpsCounterUtil(updateInterval_); }

  FpsStat stat;

 private:
  float updateInterval_;
  float accum_ = 0;
  float frames_ = 0;
  float avgTotal_ = 0;
  int32_t avgCount_ = 0;
};

/// Reports the frame rate at the content's interval, and at the next start what a quit cut short.
class FpsStatisticsController final : public SharedObjectWithDisposeFlagCheck {
 public:
  static constexpr char LAST_STAT_KEY[] = "last_fps_stat";

 protected:
  void Initialize() override;

 private:
  /// The report a quit cut short, kept in the local store; all zero when there is none.
  static FpsStat LastStat();
  static void SetLastStat(const FpsStat& stat);
  void HandleSecond();
  void Send(const FpsStat& stat, const char* type) const;

  int32_t interval_ = 0;
  int32_t timer_ = 0;
  FpsCounterUtil counter_{3};
};

}  // namespace zavudu
