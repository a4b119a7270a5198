#pragma once

namespace engine {

/// `Fine` smooths edges and softens shadows. `Fast` is for a software driver, where every pixel
/// counts and draw calls are cheap.
enum class GlQuality { Fast, Fine };

}  // namespace engine
