#pragma once

#include "core/events/event.h"

namespace zavudu {

/// What a tester's gesture or key chord asks for.
enum class DebugInputType {
  LogReport = 0,
  HideUi = 1,
  HideUiKeepSystem = 2,
  HideFpsAndMemoryCounters = 3,
  DebugDialogAction = 4,
};
constexpr const char* EnumNames(DebugInputType) {
  return "LogReport HideUi HideUiKeepSystem HideFpsAndMemoryCounters DebugDialogAction";
}

/// A trigger that its owner polls once a frame; it raises `InputDetected` once per gesture.
class IDebugInputSource {
 public:
  virtual ~IDebugInputSource() = default;
  virtual void Update() = 0;

  Event<> InputDetected;
};

}  // namespace zavudu
