#pragma once

#include "core/ownership.h"
#include "services/statistics/hub/event_arguments.h"

// What the game asks of the outside analytics services. Each is a service of the root context, and
// calls back on the main thread.

namespace zavudu {

/// Keys may repeat.
using EventParamList = std::vector<std::pair<std::string, EventValue>>;

class IFirebaseSdk {
 public:
  enum class LogLevel { Debug, Info, Assert };
  static constexpr std::string_view kAvailable = "Available";

  virtual ~IFirebaseSdk() = default;
  /// Completes later with the name of a status; `kAvailable` is success.
  virtual void CheckAndFixDependencies(Delegate<void(std::string_view status)> done) = 0;
  virtual void LogEvent(const std::string& name, const EventParamList& parameters) = 0;
  /// For the crash reports.
  virtual void LogException(const std::string& exception) = 0;
  virtual void LogMessage(const std::string& message) = 0;

  LogLevel logLevel = LogLevel::Info;
};

class IAppsFlyerSdk {
 public:
  virtual ~IAppsFlyerSdk() = default;
  virtual void SetIsDebug(bool debug) = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void Start(const std::string& developerKey, const std::string& appId) = 0;
  virtual void SendEvent(const std::string& name, const EventParams& texts) = 0;
  virtual void StartAdRevenue() = 0;
  virtual void LogAdRevenue(const std::string& network, double revenue,
                            const std::string& currency) = 0;
};

class IFacebookSdk {
 public:
  virtual ~IFacebookSdk() = default;
  virtual bool IsInitialized() const = 0;
  /// Completes later, also on failure.
  virtual void Init(Action done) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, const EventParams& parameters) = 0;
};

}  // namespace zavudu
