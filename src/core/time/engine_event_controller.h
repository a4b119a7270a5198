#pragma once

#include "core/context/context_instance.h"
#include "core/time/engine_events.h"

namespace zavudu {

/// The engine clock of the root context, which keeps `EngineEventInfo`. It copies the engine's
/// frame times until they once stand still or run backwards (a time scale of 0 is enough), and from
/// then on measures frames itself.
class EngineEventController : public ContextInstance {
 public:
  /// Flips `IsPlaying` of the root's clock. A developer method.
  static void ToggleIsPlaying();

  bool IsPlaying() const { return isPlaying_; }
  /// A change raises `IsPlayingChanged` on this context's bus.
  void SetIsPlaying(bool playing);

  bool HasFocus() const { return hasFocus_; }
  void SetHasFocus(bool focused);

  /// Real seconds spent playing.
  double PlayingTime() const;

 protected:
  void OnInit() override;

 private:
  void Update();
  void CopyEngineTimes();
  void UpdateFocus();

  bool hasFocus_ = false;
  bool isPlaying_ = false;
  bool engineTimeCanBeTrusted_ = true;
  // Seconds on the monotonic clock.
  double startMoment_ = 0;
  double previous_ = 0;
  double playingSince_ = 0;
  double playedBefore_ = 0;
  // The sums are kept wide: adding frames to a float drifts within the hour.
  double time_ = 0;
  double unscaledTime_ = 0;
};

}  // namespace zavudu
