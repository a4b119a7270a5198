/*
 * Turns one event into the compact JSON text that is queued and posted. Base parameters are
 * renamed through a fixed key map, the event's own slot parameters are laid over them, and one
 * moment is chosen for "t". The values then become data nodes, and the finished text is escaped
 * last.
 */
#include "services/statistics/clickhouse/clickhouse_record.h"

#include "engine/data/data_node.h"
#include "foundation/text/strings.h"
#include "services/statistics/clickhouse/clickhouse_manager.h"
#include "services/statistics/hub/statistics_commands.h"

namespace zavudu {
namespace ClickhouseMessageConstants {

const OrderedMap<std::string, std::string>& ClickhouseConstantsMap() {
  namespace keys = StatisticsConstants;
  static const OrderedMap<std::string, std::string> map = {
      {keys::Project, Project},
      {keys::EventName, EventName},
      {keys::CommandId, CommandId},
      {keys::DeviceID, DeviceID},
      {keys::EventTimestamp, EventTimestamp},
      {keys::AccountRegistrationTimestamp, AccountRegistrationTimestamp},
      {keys::AccountProgress, AccountProgress},
      {keys::Platform, Platform},
      {keys::Geo, Geo},
      {keys::ClientVersion, ClientVersion},
      {keys::Language, Language},
      {keys::Device, Device},
      {keys::SessionId, SessionId},
      {keys::CurrentScreen, CurrentScreen},
      {keys::PreviousScreen, PreviousScreen},
      {keys::AbTest, AbTest}};
  return map;
}

}  // namespace ClickhouseMessageConstants
namespace {

// A key that is absent or holds another type than int32_t counts as 0, which `ChooseTime` passes
// over.
int32_t IntegerOf(const EventParams& params, const std::string& key) {
  const EventValue* value = params.Find(key);
  const int32_t* integer = value ? std::get_if<int32_t>(value) : nullptr;
  return integer ? *integer : 0;
}

// With no moment of its own, no "timestamp" and "t" at 1700000000, the record gets 1700000000 even
// if `trueNow` is later. Negative values are skipped like 0.
int32_t ChooseTime(const StatisticEventArgs& args, const EventParams& record, int32_t trueNow) {
  for (const int32_t time :
       {args.eventArguments ? args.eventArguments->timestamp : 0,
        IntegerOf(record, ClickhouseManager::TIMESTAMP),
        IntegerOf(record, ClickhouseMessageConstants::EventTimestamp), trueNow}) {
    if (time > 0) return time;
  }
  return DeviceTimestamp();
}

engine::DataNode ToNode(const EventValue& value) {
  if (const auto* integer = std::get_if<int32_t>(&value)) return engine::DataNode(*integer);
  if (const auto* real = std::get_if<float>(&value)) return engine::DataNode(double{*real});
  if (const auto* real = std::get_if<double>(&value)) return engine::DataNode(*real);
  // Text is the one alternative left here, so `std::get` finds it; an absent text becomes a
  // default node.
  const auto& text = std::get<EventText>(value);
  return text ? engine::DataNode(*text) : engine::DataNode();
}

/// These characters occur only inside JSON strings, where an escape means the same.
std::string EscapeUnsafe(std::string json) {
  for (const auto& [plain, escaped] : {std::pair{"&", "\\u0026"}, std::pair{"+", "\\u002b"},
                                       std::pair{"%", "\\u0025"}, std::pair{";", "\\u003b"}}) {
    json = ReplaceAll(json, plain, escaped);
  }
  return json;
}

}  // namespace

ClickhouseRecord BuildClickhouseRecord(const StatisticEventArgs& args, int32_t trueNow) {
  EventParams record;
  for (const auto& [base, key] : ClickhouseMessageConstants::ClickhouseConstantsMap()) {
    // The sender posts the device id once per batch as the form field "did", so records go without
    // it.
    if (base == StatisticsConstants::DeviceID) continue;
    if (const EventValue* value = args.baseParams.Find(base)) record.Set(key, *value);
  }
  if (args.eventArguments) {
    for (auto& [key, value] : args.eventArguments->GetArguments(true)) record.Set(key, value);
  }
  // Chosen after both sets of parameters are in, because either may supply a candidate. The result
  // replaces whatever "t" held, and the queue gets the same number.
  const int32_t time = ChooseTime(args, record, trueNow);
  record.Set(ClickhouseMessageConstants::EventTimestamp, time);

  engine::DataNode node = engine::DataNode::Map();
  for (const auto& [key, value] : record) node.Set(key, ToNode(value));
  return {.text = EscapeUnsafe(node.ToJson()), .timestamp = time};
}

}  // namespace zavudu
