#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/loop/engine.h"

namespace engine::testing {

/// Names each case of a test over screen sizes by its size, as "540x960".
struct ScreenSizeName {
  std::string operator()(const ::testing::TestParamInfo<ScreenSize>& info) const {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
  }
};

}  // namespace engine::testing
