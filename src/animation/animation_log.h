#pragma once

#include "animation/animation_settings.h"
#include "core/log/log.h"

namespace zavudu {

/// Logs a line while the animation switch `log` is on.
template <class... Args>
void LogAnimation(std::string_view format, const Args&... args) {
  if (AnimationDeveloperSettings::log) {
    Log::LogFormat(LogCategory::Animation, format, {ToText(args)...});
  }
}

}  // namespace zavudu
