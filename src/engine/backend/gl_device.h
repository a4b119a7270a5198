#pragma once

#include <memory>
#include <optional>

#include "engine/backend/gl/gl_quality.h"
#include "engine/images/image.h"
#include "engine/render/graphics.h"

namespace engine {

/// Draws with the OpenGL ES 3.0 context of a `Window`, which must outlast it. The engine uses it
/// from `Get<Graphics>().Attach(device)` on.
class GlDevice final : public Tracked, public GraphicsDevice {
 public:
  /// Without a quality, takes the one that suits the driver. Throws std::runtime_error when the
  /// driver cannot run the shaders.
  explicit GlDevice(std::optional<GlQuality> quality = {});
  ~GlDevice() override;

  void DrawScreen(std::span<Camera* const> cameras,
                  std::span<const DrawList* const> overlays) override;
  void DrawToTexture(const Camera& camera) override;
  DrawStats TakeStats() override;

  /// What was last drawn on the screen, before the window presents it.
  Image Screenshot() const;

 private:
  class Painters;

  std::unique_ptr<Painters> painters_;
};

}  // namespace engine
