/*
 * Measures the frame rate in windows and reports it through UniversalStatistics. Frame updates
 * feed the counter, while the second tick decides when a "full" report is due and resets the
 * counter. On quitting, unreported figures go to the local store, and the next Initialize sends
 * them as "postback".
 */
#include "services/statistics/senders/fps_statistics_controller.h"

#include "content/store/content.h"
#include "core/storage/local_data.h"
#include "core/time/engine_events.h"
#include "core/time/time_manager.h"
#include "engine/loop/time.h"
#include "foundation/text/format.h"
#include "services/statistics/senders/universal_statistics.h"
#include "tables/settings/statistics_tables.h"

namespace zavudu {

void FpsStat::Fields(engine::FieldList& fields) {
  fields.Add("Average", Average);
  fields.Add("Current", Current);
  fields.Add("Min", Min);
  fields.Add("Max", Max);
}

std::string FpsStat::ToString() const {
  return Format("cur:{0} avg:{1} min:{2} max:{3}", Current, Average, Min, Max);
}

void FpsCounterUtil::Update(float frameSeconds) {
  frames_ += 1;
  accum_ += frameSeconds;
  if (accum_ < updateInterval_) return;

  // A window ends on the frame that reaches its length, so the real elapsed time is the divisor:
  // 180 frames in 3 seconds give 60.
  const float rate = std::exchange(frames_, 0.0f) / std::exchange(accum_, 0.0f);
  stat.Current = engine::TruncateToInt(rate);
  // Windows below one frame a second stay out of the average, which uses the untruncated rate.
  // Windows of 60 and 50 give 55.
  if (stat.Current > 0) {
    avgTotal_ += rate;
    stat.Average = avgTotal_ / static_cast<float>(++avgCount_);
  }
  stat.Max = std::max(stat.Max, stat.Current);
  // A Min of 0 means not set yet.
  stat.Min = stat.Min == 0 ? stat.Current : std::min(stat.Min, stat.Current);
}

void FpsStatisticsController::Initialize() {
  const auto settings = context->content->GetSettings<UniversalStatisticsSettingsEntry>();
  // A zero interval turns off the stored report as well.
  if (!settings || settings->FpsEventInterval == 0) return;
  interval_ = settings->FpsEventInterval;

  Subscribe(GetSharedObject<ITimeManager>()->EachSecondTick,
            &FpsStatisticsController::HandleSecond);
  AddDisposable(context->events.Subscribe<EngineUpdateEvent>(
      this, [this] { counter_.Update(engine::time::UnscaledDelta()); }));
  AddDisposable(context->events.Subscribe<ApplicationQuit>(this, [this] {
    if (counter_.stat.Current != 0) SetLastStat(counter_.stat);
  }));

  const FpsStat last = LastStat();
  if (last.Current == 0) return;
  Send(last, "postback");
  // Cleared so that the next start does not send it again.
  SetLastStat({});
}

FpsStat FpsStatisticsController::LastStat() {
  return LocalData::GetValueSafe<FpsStat>(LAST_STAT_KEY);
}

void FpsStatisticsController::SetLastStat(const FpsStat& stat) {
  LocalData::SetValue(LAST_STAT_KEY, stat);
}

void FpsStatisticsController::HandleSecond() {
  if (++timer_ < interval_) return;
  Send(counter_.stat, "full");
  timer_ = 0;
  counter_.Reset();
}

void FpsStatisticsController::Send(const FpsStat& stat, const char* type) const {
  GetSharedObject<UniversalStatistics>()->SendFps({stat.Min, stat.Max, type, stat.Average});
}

}  // namespace zavudu
