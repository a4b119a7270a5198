#pragma once

#include "core/context/context_instance.h"
#include "core/events/reactive.h"

namespace zavudu {

/// Whether the device is online and its content current. All three flags start true.
class OnlineModel : public SharedObjectWithDisposeFlagCheck {
 public:
  /// The lazy modes start on the held content and check the servers meanwhile; the last one
  /// restarts only for a critical version.
  enum class Mode { Online, Offline, LazyOnlineAnyNew, LazyOnlineCritOnly };

  Mode GetDefaultMode() const;

  /// Follows the next two: true when both are.
  ReactiveEquatable<bool> valid;
  ReactiveEquatable<bool> hasInternetConnection;
  /// The held content is the version that the servers want.
  ReactiveEquatable<bool> hasActualDeploy;
  /// The content load chain has finished.
  bool assetsLoaded = false;
  Mode mode = Mode::Online;
  /// The unscaled time at which the player last asked to retry the connection.
  float manualCheckMoment = 0;
  /// For this many seconds after that the game counts as waiting for the connection.
  float checkTimeDelta = 3;

 protected:
  void Initialize() override;
  void DisposeIfInitialized() override;

 private:
  void UpdateValid();
};

}  // namespace zavudu
