#pragma once

#include "core/context/context_instance.h"
#include "core/events/event.h"
#include "services/statistics/hub/event_arguments.h"

namespace zavudu {

class ISharedModelManager;
class StatisticsData;
struct StatEventsEntry;

struct StatisticsDeveloperSettings {
  /// Logs every event with its parameters.
  static inline bool log = false;
};

class ICurrentScreenData {
 public:
  virtual ~ICurrentScreenData() = default;
  virtual const std::string& CurrentScreen() const = 0;
  virtual const std::string& PreviousScreen() const = 0;
};

class IProgressData {
 public:
  virtual ~IProgressData() = default;
  virtual std::string GetProgress() const = 0;
};

/// The id by which analytics knows this player: the developer's override, or the device's own.
std::string StatisticsDeviceId(const ISharedModelManager& model);

/// The hub: names an event from the catalogue, adds the base parameters, numbers it and hands it to
/// the sinks. A code without a catalogue row goes nowhere.
class StatisticsController final : public SharedObject {
 public:
  static constexpr char StartEvent[] = "session_start";
  /// The preference that lists the once-only events already sent.
  static constexpr char StatKey[] = "reported_statistics";

  void SendEvent(StatisticEventArgs args);
  void SendEvent(int32_t code, std::string customEventName, bool impossibleToSendTwice);

  bool WasSent(int32_t code) const { return WasSent(std::to_string(code)); }
  bool WasSent(const std::string& key) const;
  void DropSavedEvents();

  /// Each sink tests its own flag of the row.
  Event<const std::string&, const StatisticEventArgs&, const StatEventsEntry&> EventRequested;
  /// The "event_id" of the last event whose row is flagged as changing a resource.
  int32_t LastResourceCommandId = 0;

 protected:
  void OnInit() override;

 private:
  EventParams BaseParams(const std::string& eventName);

  Ref<StatisticsData> data_;
  std::string version_;
  /// The id of the next event; 0 until it has been taken from the model.
  int32_t commandId_ = 0;
};

/// Base of the services that pass events on.
class StatisticsSink : public SharedObjectWithDisposeFlagCheck {
 protected:
  void OnInit() override;
  virtual void HandleEventRequested(const std::string& name, const StatisticEventArgs& args,
                                    const StatEventsEntry& row) = 0;
};

}  // namespace zavudu
