#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "foundation/collections/ordered_map.h"

namespace zavudu {

/// A text parameter that may be absent.
using EventText = std::optional<std::string>;
using EventValue = std::variant<int32_t, float, double, EventText>;
using EventParams = OrderedMap<std::string, EventValue>;

/// An absent text reads as empty.
std::string EventValueText(const EventValue& value);
/// "key: value, key: value".
std::string DescribeParams(const EventParams& params);

/// The parameters of one event. A typed record turns into this through its `Describe`.
struct EventArguments {
  struct Parameter {
    /// The key for outside services.
    const char* name;
    /// The collector's slot ("ip1", "sp3", "fp1"); null when it has none.
    const char* codeName;
    EventValue value;
  };

  /// By slot keys with `codeName`, else by long keys.
  EventParams GetArguments(bool codeName) const;

  std::string name;
  std::vector<Parameter> parameters;
  /// Unix seconds, for an event that tells of another moment than now; else 0.
  int32_t timestamp = 0;
};

struct StatisticEventArgs {
  /// The id of the event's row in "stat_events".
  int32_t code = 0;
  /// Replaces the catalogue's name and the once-only key.
  std::string customEventName;
  /// The hub fills in these two.
  EventParams eventParams;
  EventParams baseParams;
  /// Once in the player's lifetime.
  bool impossibleToSendTwice = false;
  std::optional<EventArguments> eventArguments;
};

/// The keys of the base parameters.
namespace StatisticsConstants {

inline constexpr char Project[] = "project";
inline constexpr char EventName[] = "event_name";
inline constexpr char CommandId[] = "event_id";
inline constexpr char DeviceID[] = "device_id";
inline constexpr char EventTimestamp[] = "event_ts";
inline constexpr char AccountRegistrationTimestamp[] = "acc_reg_ts";
inline constexpr char AccountProgress[] = "acc_progress";
inline constexpr char Platform[] = "platform";
inline constexpr char Geo[] = "geo";
inline constexpr char ClientVersion[] = "client_ver";
inline constexpr char Language[] = "language";
inline constexpr char Device[] = "device";
inline constexpr char SessionId[] = "session_id";
inline constexpr char CurrentScreen[] = "current_screen";
inline constexpr char PreviousScreen[] = "previous_screen";
inline constexpr char AbTest[] = "ab_id";

}  // namespace StatisticsConstants
}  // namespace zavudu
