#pragma once

#include "engine/loop/time.h"
#include "foundation/collections/ordered_map.h"

namespace zavudu {

/// Base of an event that is held back and merged with later ones of its id. A subclass has
/// `TimeToSend` in seconds of game time, `UpdateEvent(const T& newer)` and `SendEvent()`.
struct ContinuedStatisticsArgs {
  int32_t Id = 0;
  double LastUpdateTime = engine::time::Now();

  /// True once the frame clock is strictly past the last update by `timeToSend` seconds.
  bool ShouldSend(double timeToSend) const {
    return engine::time::Now() > LastUpdateTime + timeToSend;
  }
};

/// Sends each held event once its id has been quiet for its time. Nothing is kept across runs.
template <std::derived_from<ContinuedStatisticsArgs> T>
class ContinuedStatisticsSender {
 public:
  void AddEvent(const T& event) {
    if (T* held = events_.Find(event.Id)) {
      held->LastUpdateTime = engine::time::Now();
      held->UpdateEvent(event);
    } else {
      events_.Add(event.Id, event);
    }
  }

  /// Call once a frame.
  void Update() {
    for (const int32_t id : events_.Keys()) {
      const T event = events_.At(id);
      if (!event.ShouldSend(T::TimeToSend)) continue;
      events_.Remove(id);
      event.SendEvent();
    }
  }

 private:
  OrderedMap<int32_t, T> events_;
};

}  // namespace zavudu
