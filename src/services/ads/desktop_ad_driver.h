#pragma once

#include <set>

#include "engine/loop/routine.h"
#include "services/ads/ad_mediation_sdk.h"

namespace engine {
class SceneObject;
}

namespace zavudu {

/// Stands in for the mediation service: an ad is a placeholder over the whole screen, which ends by
/// itself with the reward, or without it when the player closes it first.
class DesktopAdDriver final : public SharedObjectWithDisposeFlagCheck, public IAdMediationSdk {
 public:
  static constexpr char kPlaceholderTemplate[] = "ads/placeholder";
  /// In real seconds.
  static constexpr float kAdDuration = 3;
  /// A watched ad stays this long, full and with no X, before it goes: a tap meant for its X as
  /// it ends lands on it, not on whatever button stands under the X.
  static constexpr float kEndSeconds = 0.4f;

  void SetUserId(const std::string& id) override { Note("user " + id); }
  void SetConsent(bool consent) override { Note(consent ? "consent given" : "no consent"); }
  void Init(const std::string& appKey, const std::vector<AdUnit>& units) override;
  void ValidateIntegration() override { Note("validate"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void LoadInterstitial() override { engine::StartRoutine(*this, Load(AdUnit::Interstitial)); }
  bool IsAvailable(AdUnit unit) const override { return available_.contains(unit); }
  void Show(AdUnit unit) override;

  bool IsShowing() const { return static_cast<bool>(placeholder_); }

 protected:
  void OnDispose() override;

 private:
  static void Note(const std::string& text);
  engine::Routine Start();
  engine::Routine Load(AdUnit unit);
  engine::Routine Play(AdUnit unit);

  std::set<AdUnit> available_;
  Ref<engine::SceneObject> placeholder_;
};

}  // namespace zavudu
