/*
 * Answers for the outside services by writing what the game sends to the journal, under the name
 * each driver passes to its base. Where the caller waits for a result, the drivers defined here
 * report success through NextFrame, at the next engine update. AddDesktopDrivers registers each
 * class under its interface, so callers ask the context for the interface and do not depend on the
 * driver.
 */
#include "services/sdk/desktop_drivers.h"

#include "core/context/context_instance.h"
#include "core/time/engine_events.h"
#include "engine/files/journal.h"
#include "foundation/text/format.h"
#include "services/ads/desktop_ad_driver.h"
#include "services/haptics/haptic_controller.h"
#include "services/review/rate_app.h"
#include "services/sdk/analytics_sdks.h"

namespace zavudu {
namespace {

class DesktopDriver : public SharedObject {
 protected:
  // Only the pointer is kept, so the name must outlive the driver; the string literals passed
  // below do.
  explicit DesktopDriver(const char* service) : service_(service) {}

  template <class... Args>
  void Note(std::string_view format, const Args&... args) const {
    engine::Get<engine::Journal>().Append(service_, Format(format, args...));
  }
  /// Real services answer later, so callers must not come to rely on an answer at once.
  void NextFrame(Action answer) const {
    context->events.SubscribeNextCall<EngineUpdateEvent>(answer);
  }

 private:
  const char* service_;
};

class DesktopFirebase final : public DesktopDriver, public IFirebaseSdk {
 public:
  DesktopFirebase() : DesktopDriver("firebase") {}

  void CheckAndFixDependencies(Delegate<void(std::string_view)> done) override {
    // `done` is captured by copy because the parameter is gone by the time the next update runs
    // the lambda.
    NextFrame({this, [done] { done(kAvailable); }});
  }
  void LogEvent(const std::string& name, const EventParamList& parameters) override {
    std::string text = name;
    // The list is written pair by pair, so a repeated key shows up each time: "start" with
    // mode=easy and mode=hard becomes "event start mode=easy mode=hard".
    for (const auto& [key, value] : parameters)
      text += Format(" {0}={1}", key, EventValueText(value));
    // The text goes in as an argument, not as the format, so braces in a name or value are not
    // part of the format string.
    Note("event {0}", text);
  }
  void LogException(const std::string& exception) override { Note("exception {0}", exception); }
  void LogMessage(const std::string& message) override { Note("message {0}", message); }
};

class DesktopAppsFlyer final : public DesktopDriver, public IAppsFlyerSdk {
 public:
  DesktopAppsFlyer() : DesktopDriver("appsflyer") {}

  void SetIsDebug(bool debug) override { Note("debug {0}", debug); }
  void SetCustomerUserId(const std::string& id) override { Note("user {0}", id); }
  // The developer key and the app id stay unnamed and are not written to the journal.
  void Start(const std::string&, const std::string&) override { Note("start"); }
  void SendEvent(const std::string& name, const EventParams& texts) override {
    Note("event {0} {1}", name, DescribeParams(texts));
  }
  void StartAdRevenue() override { Note("start ad revenue"); }
  void LogAdRevenue(const std::string& network, double revenue,
                    const std::string& currency) override {
    Note("ad revenue {0} {1} {2}", network, revenue, currency);
  }
};

class DesktopFacebook final : public DesktopDriver, public IFacebookSdk {
 public:
  DesktopFacebook() : DesktopDriver("facebook") {}

  bool IsInitialized() const override { return initialized_; }
  void Init(Action done) override {
    // The flag is set before `done` runs, so a callback that asks IsInitialized already gets true;
    // until that update it stays false.
    NextFrame({this, [this, done] {
                 initialized_ = true;
                 done();
               }});
  }
  void ActivateApp() override { Note("activate"); }
  void LogAppEvent(const std::string& name, const EventParams& parameters) override {
    Note("event {0} {1}", name, DescribeParams(parameters));
  }

 private:
  bool initialized_ = false;
};

class DesktopReview final : public DesktopDriver, public IReviewSdk {
 public:
  DesktopReview() : DesktopDriver("review") {}

  void RequestReviewFlow(Done done) override { Succeed("request", done); }
  void LaunchReviewFlow(Done done) override { Succeed("launch", done); }

 private:
  void Succeed(const char* step, Done done) {
    Note(step);
    // The empty string is the success value of IReviewSdk::Done.
    NextFrame({this, [done] { done({}); }});
  }
};

}  // namespace

void AddDesktopDrivers(Context& root) {
  root.shared.AddAlias<HapticController, IHapticController>();
  root.shared.AddAlias<DesktopFirebase, IFirebaseSdk>();
  root.shared.AddAlias<DesktopAppsFlyer, IAppsFlyerSdk>();
  root.shared.AddAlias<DesktopFacebook, IFacebookSdk>();
  root.shared.AddAlias<DesktopReview, IReviewSdk>();
  root.shared.AddAlias<DesktopAdDriver, IAdMediationSdk>();
}

}  // namespace zavudu
