#pragma once

#include <cstdint>
#include <string>

#include "services/statistics/hub/event_arguments.h"

namespace zavudu {

/// The base-parameter keys of the hub and the collector's short keys for them, in record order.
namespace ClickhouseMessageConstants {

inline constexpr char Project[] = "prj";
inline constexpr char EventName[] = "eid";
inline constexpr char CommandId[] = "cmid";
inline constexpr char DeviceID[] = "did";
inline constexpr char EventTimestamp[] = "t";
inline constexpr char AccountRegistrationTimestamp[] = "reg";
inline constexpr char AccountProgress[] = "pr";
inline constexpr char Platform[] = "pl";
inline constexpr char Geo[] = "c";
inline constexpr char ClientVersion[] = "v";
inline constexpr char Language[] = "lc";
inline constexpr char Device[] = "d";
inline constexpr char SessionId[] = "sid";
inline constexpr char CurrentScreen[] = "cs";
inline constexpr char PreviousScreen[] = "ps";
inline constexpr char AbTest[] = "sp5";

/// Base key to record key.
const OrderedMap<std::string, std::string>& ClickhouseConstantsMap();

}  // namespace ClickhouseMessageConstants

struct ClickhouseRecord {
  /// One JSON object. "&", "+", "%" and ";" inside its texts are written as \u escapes, so that
  /// the record survives the unencoded form body and the ";" joined store.
  std::string text;
  /// Unix seconds, as under "t".
  int32_t timestamp = 0;
};

/// The base parameters except the device id under their short keys, then the record's slot keys.
/// "t" is the record's own moment, else "timestamp", else the hub's stamp, else `trueNow`, else the
/// clock's UTC seconds, the first above 0.
ClickhouseRecord BuildClickhouseRecord(const StatisticEventArgs& args, int32_t trueNow);

}  // namespace zavudu
