#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "ui/battle/waves/ui_wave_countdown.h"

namespace zavudu::testing {

/// The number that the wave's countdown shows; empty while it does not show.
inline std::string WaveCountdownNumber() {
  UIWaveCountdownHierarchy* view = engine::FindComponent<UIWaveCountdownHierarchy>();
  const bool shown = view && view->Object().ActiveInHierarchy() && view->timer;
  return shown ? view->timer->GetText() : "";
}

}  // namespace zavudu::testing
