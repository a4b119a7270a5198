/*
 * Turns numbers of the game into named events. The shared object creates the registered generators
 * and starts each with its code; a generator loads its row and attaches to its feed, and values
 * then come in through `TryGenerateAndSend`.
 */
#include "services/statistics/hub/event_generators.h"

#include "core/registry/assembly_scanner_utils.h"
#include "foundation/numbers/parse_number.h"
#include "services/statistics/hub/statistics_controller.h"
#include "services/statistics/hub/statistics_data.h"

namespace zavudu {

void StatisticsEventGenerator::Init(Context& context, int32_t eventId) {
  context_ = context;
  eventId_ = eventId;
  TryInitialize();
  SubscribeToGame();
}

void StatisticsEventGenerator::TryGenerateAndSend(int32_t value) {
  // The settings may lack the row at `Init`, so loading is tried again with each value until it
  // succeeds.
  if (!initialized_) TryInitialize();
  if (initialized_) GenerateAndSend(value);
}

void StatisticsEventGenerator::Send(const std::string& name) const {
  context_->GetSharedObject<StatisticsController>()->SendEvent(eventId_, name,
                                                               ImpossibleToSendTwice());
}

void StatisticsEventGenerator::TryInitialize() {
  const auto entry = context_->GetSharedObject<StatisticsData>()->TryGetSetting(eventId_);
  initialized_ = entry && OnInitialize(*entry);
}

bool SingleIntValueEventGenerator::OnInitialize(const StatEventsEntry& entry) {
  for (const auto& row : entry.GeneratedEvents) {
    // A row whose data is no integer is skipped. With the name "level" and data "10", 10 maps to
    // "level_10".
    if (const auto value = TryParseInt(row->Data)) {
      eventsByValue_.Set(*value, GenerateEventName(entry, row->Data));
    }
  }
  return true;
}

void SingleIntValueEventGenerator::GenerateAndSend(int32_t value) {
  if (value == 0) return;
  const bool exact = GenerationType() == SingleIntEventGenerationType::Exact;
  for (const auto& [threshold, name] : eventsByValue_) {
    // For rows 5, 10 and 20, a value of 12 sends nothing with `Exact`; with `AnyHigher` it sends
    // the names of 5 and 10, and does so again on the next call.
    if (exact ? threshold == value : threshold <= value) Send(name);
  }
}

void EventsGeneratorSharedObject::OnInit() {
  generators_ =
      AssemblyScannerUtils::CreateInstancesMap<StatisticsEventGenerator>(*context->assemblyScanner);
  for (auto& [code, generator] : generators_) generator->Init(*context, code);
}

StatisticsEventGenerator* EventsGeneratorSharedObject::TryGet(int32_t code) const {
  const auto* generator = generators_.Find(code);
  return generator ? generator->get() : nullptr;
}

}  // namespace zavudu
