#pragma once

#include "core/context/context_instance.h"
#include "services/statistics/hub/event_arguments.h"

namespace zavudu {

/// The one way in for analytics. Until the hub has started, events are dropped.
class StatisticsSender final : public SharedObject {
 public:
  void Send(int32_t code) const { SendEvent({.code = code}); }
  void Send(int32_t code, EventArguments arguments) const {
    SendEvent({.code = code, .eventArguments = std::move(arguments)});
  }

  /// Installed by the hub.
  Delegate<void(StatisticEventArgs)> SendEvent;
};

/// Base of the services that give events a typed face.
class TypedStatistics : public SharedObject {
 protected:
  void Send(int32_t code) const { GetSharedObject<StatisticsSender>()->Send(code); }
  template <class Record>
  void Send(int32_t code, const Record& record) const {
    GetSharedObject<StatisticsSender>()->Send(code, record.Describe());
  }
};

}  // namespace zavudu
