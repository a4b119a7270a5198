#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/loop/engine.h"

namespace engine::testing {

/// The three windows a screen is checked in: the small phone, the large phone and the desktop's.
inline auto ThreeWindows() {
  return ::testing::Values(ScreenSize{360, 640}, ScreenSize{540, 960}, ScreenSize{1000, 600});
}

/// Names each case of a test over screen sizes by its size, as "540x960".
struct ScreenSizeName {
  std::string operator()(const ::testing::TestParamInfo<ScreenSize>& info) const {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
  }
};

}  // namespace engine::testing
