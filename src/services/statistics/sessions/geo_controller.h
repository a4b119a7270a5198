#pragma once

#include "core/context/context_instance.h"
#include "core/events/event.h"

namespace zavudu {

class HttpWWWFormTask;

/// Asks the game server for the player's country, unless it is known, and again every 30 seconds
/// until there is a usable answer.
class GeoController final : public SharedObjectWithDisposeFlagCheck {
 public:
  static constexpr size_t CODE_LENGTH = 2;
  static constexpr char ERROR[] = "error";

  GeoController();
  ~GeoController() override;

  bool IsGeoSet() const;
  /// The first try is over, whatever came of it; also when there was nobody to ask.
  bool FirstGeoRequested() const { return firstGeoRequested_; }

  Event<> OnFirstGeoRequested;

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  void StartAt(const std::string& url);
  void TrySetGeo();
  void HandleCompleted();
  void GeoRequested();

  std::string geoUrl_;
  std::unique_ptr<HttpWWWFormTask> task_;
  bool firstGeoRequested_ = false;
};

}  // namespace zavudu
