#pragma once

#include "core/context/context_instance.h"
#include "foundation/collections/ordered_map.h"
#include "tables/settings/statistics_tables.h"

namespace zavudu {

/// Turns a changing number of the game into events with names of their own, as the data rows of one
/// event code select. Register one with that code as its id.
class StatisticsEventGenerator : public DisposableOwner {
 public:
  void Init(Context& context, int32_t eventId);
  /// Does nothing until the code has a row and `OnInitialize` has succeeded.
  void TryGenerateAndSend(int32_t value);

 protected:
  virtual bool ImpossibleToSendTwice() const { return false; }
  /// Attaches to whatever feeds the generator.
  virtual void SubscribeToGame() {}
  /// Prepares the data of the row, and answers whether the generator is ready.
  virtual bool OnInitialize(const StatEventsEntry& entry) = 0;
  virtual void GenerateAndSend(int32_t value) = 0;

  static std::string GenerateEventName(const StatEventsEntry& entry, const std::string& data) {
    return entry.Name + '_' + data;
  }
  void Send(const std::string& name) const;

  Ref<Context> context_;

 private:
  void TryInitialize();

  int32_t eventId_ = 0;
  bool initialized_ = false;
};

enum class SingleIntEventGenerationType { Exact, AnyHigher };

/// Sends the name of each data row whose number the value equals, or with `AnyHigher` has reached.
class SingleIntValueEventGenerator : public StatisticsEventGenerator {
 protected:
  virtual SingleIntEventGenerationType GenerationType() const {
    return SingleIntEventGenerationType::Exact;
  }
  bool OnInitialize(const StatEventsEntry& entry) override;
  void GenerateAndSend(int32_t value) override;

 private:
  OrderedMap<int32_t, std::string> eventsByValue_;
};

/// Keeps one of every registered generator for as long as its context lives.
class EventsGeneratorSharedObject final : public SharedObject {
 public:
  /// Null when no generator has that code.
  StatisticsEventGenerator* TryGet(int32_t code) const;

 protected:
  void OnInit() override;

 private:
  OrderedMap<int32_t, std::unique_ptr<StatisticsEventGenerator>> generators_;
};

}  // namespace zavudu
