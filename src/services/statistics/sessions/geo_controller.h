#pragma once

#include "core/context/context_instance.h"
#include "core/events/event.h"

namespace zavudu {

class EngineTimer;
class HttpWWWFormTask;

/// Asks the game server for the player's country, unless it is known, and again every 30 seconds
/// until there is a usable answer. Playing offline, it asks once.
class GeoController final : public SharedObjectWithDisposeFlagCheck {
 public:
  static constexpr size_t CODE_LENGTH = 2;
  static constexpr char ERROR[] = "error";
  /// Asked when the device plays offline: the production game server's API.
  static constexpr char OFFLINE_API_URL[] = "https://api.zavudu.invalid/public/api.php";

  GeoController();
  ~GeoController() override;

  bool IsGeoSet() const;
  /// The first try is over, whatever came of it; also when the version info names no server.
  bool FirstGeoRequested() const { return firstGeoRequested_; }
  /// Raises `OnFirstGeoRequested` the first time.
  void GeoRequested();

  Event<> OnFirstGeoRequested;

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  void StartAt(const std::string& url);
  void TrySetGeo();
  void HandleCompleted();
  void SetGeo(const std::string& geo);
  void StartRetryTimer();

  std::string geoUrl_;
  std::unique_ptr<HttpWWWFormTask> task_;
  Ref<EngineTimer> resendTimer_;
  bool firstGeoRequested_ = false;
};

}  // namespace zavudu
