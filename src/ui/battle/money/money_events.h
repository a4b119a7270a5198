#pragma once

#include <cstdint>

#include "core/events/global_events_controller.h"
#include "core/ownership.h"
#include "engine/math/vector.h"

namespace zavudu {

struct SpritesEntry;

/// One flight of reward icons to a header widget.
struct UIFlyingIconsArgs {
  /// May be empty: the currency's own icon serves.
  const SpritesEntry* icon = nullptr;
  engine::Vec2 sizeDelta{};
  int32_t count = 0;
  /// Above 0, the number of icons in place of `count`.
  int32_t iconsCount = 0;
  /// In world space of the UI.
  engine::Vec2 startPosition{};
  engine::Vec2 endPosition{};
  Action callback;
  float callbackDelay = 0;
};

/// Asks the header money bar to fly `args` to the widget of `moneyType`.
struct FlyingIconsGlobalEvent : GlobalEvent {
  static inline int32_t moneyType = 0;
  static inline UIFlyingIconsArgs args{};
};

/// Asks the header to refresh the widget of the currency `id`.
struct UpdateHeaderResourceGlobalEvent : GlobalEvent {
  static inline int32_t id = 0;
};

/// Switches the header's following of every money change on or off.
struct AutoUpdateResourcesGlobalEvent : GlobalEvent {
  static inline bool autoUpdate = true;
};

}  // namespace zavudu
