#pragma once

#include <array>
#include <cstdint>

#include "core/ownership.h"

namespace zavudu {

/// Who wants a HUD state. The earlier layer wins.
enum class HudLayer {
  ByDebug,
  ByScenario,
  BySplashScreen,
  ByWindow,
  ByBehaviourState,
  ByPlayerState,
  ByGameMode
};

constexpr const char* EnumNames(HudLayer) {
  return "ByDebug ByScenario BySplashScreen ByWindow ByBehaviourState ByPlayerState ByGameMode";
}

/// A state id for each layer, 0 for none.
class LayerUtility {
 public:
  explicit LayerUtility(Delegate<void(int32_t id)> handler) : handler_(std::move(handler)) {}

  /// Hands the winning id to the handler, changed or not. With every layer empty nothing is called.
  void Set(HudLayer layer, int32_t id) {
    layers_.at(static_cast<size_t>(layer)) = id;
    for (const int32_t each : layers_) {
      if (each > 0) return handler_(each);
    }
  }
  void Clear(HudLayer layer) { Set(layer, 0); }
  int32_t Get(HudLayer layer) const { return layers_.at(static_cast<size_t>(layer)); }

 private:
  std::array<int32_t, static_cast<size_t>(HudLayer::ByGameMode) + 1> layers_{};
  Delegate<void(int32_t)> handler_;
};

}  // namespace zavudu
