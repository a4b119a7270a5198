/*
 * Draws a frame with OpenGL: the cameras' world first, then overlays at full resolution, then
 * whatever covers the screen. The world goes through a canvas and a texture at Fine quality, or
 * when Fast quality has to shrink it, and straight to the screen otherwise. Painters keeps the
 * resources, canvases and painters that all of this shares, and GlDevice forwards to it.
 */
#include "engine/backend/gl_device.h"

#include "engine/backend/gl/gl_canvas.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

/// At `Fast` quality the world is drawn with at most this many pixels, and stretched.
constexpr float kFastPixels = 640 * 1136;
/// Canvases are kept for this many sizes.
constexpr size_t kMaxCanvases = 4;

// Software renderers are known by a part of their name. This needs a current context; a null name
// counts as Fine.
GlQuality QualityForDriver() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  for (const char* software : {"llvmpipe", "softpipe", "SwiftShader"}) {
    if (name && std::string_view(name).find(software) != std::string_view::npos) {
      return GlQuality::Fast;
    }
  }
  return GlQuality::Fine;
}

// Clearing obeys the scissor test and the colour and depth masks, so painters must have restored
// those by now. The target stays bound for what is drawn next.
void ClearToBlack(GlTarget target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, target.width, target.height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

class GlDevice::Painters {
 public:
  explicit Painters(GlQuality quality) : resources_(quality) {
    // Colours are premultiplied, so the source counts in full, and an alpha of 0 simply adds.
    // Less-or-equal lets the sky pass at the cleared depth of 1.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
  }

  void DrawScreen(std::span<Camera* const> cameras, std::span<const DrawList* const> overlays) {
    const auto [width, height] = Engine::Current().Screen();
    const GlTarget screen{0, width, height};
    const bool fine = resources_.Quality() == GlQuality::Fine;
    // The root shares the reduction between both sides: a screen of 1280 by 2272 has four times
    // the pixels allowed, so the scale is 0.5.
    const float scale = fine ? 1 : std::min(1.0f, std::sqrt(kFastPixels / width / height));
    if (!cameras.empty() && (fine || scale < 1)) {
      DrawThroughTexture(cameras, screen, scale, fine);
    } else {
      DrawCameras(cameras, screen);
    }
    for (const DrawList* list : overlays) lists_.PaintOnScreen(*list, Vec2(width, height));
    cameras_.PaintOverScreen(screen);
    resources_.Sweep();
  }

  void DrawToTexture(const Camera& camera) {
    const Texture& texture = *camera.TargetTexture();
    const GlCanvas& canvas = CanvasFor(texture, true);
    cameras_.Paint(camera, canvas.Target());
    canvas.CopyTo(texture, resources_);
  }

  // Reading the counts also resets them, so each call covers what was drawn since the last.
  DrawStats TakeStats() { return std::exchange(resources_.stats, {}); }

 private:
  void DrawCameras(std::span<Camera* const> cameras, GlTarget target) {
    ClearToBlack(target);
    for (const Camera* camera : cameras) cameras_.Paint(*camera, target);
  }

  void DrawThroughTexture(std::span<Camera* const> cameras, GlTarget screen, float scale,
                          bool smooth) {
    const Vec2 screenSize(screen.width, screen.height);
    const Vec2 size = glm::ceil(screenSize * scale);
    if (!world_ || world_->Size() != size) {
      world_ = std::make_shared<RenderTexture>(size.x, size.y, TextureOptions{.mipmaps = false});
    }
    const GlCanvas& canvas = CanvasFor(*world_, smooth);
    DrawCameras(cameras, canvas.Target());
    canvas.CopyTo(*world_, resources_);

    // Painting and copying the world may leave another framebuffer bound, and the list painter
    // draws into the bound one.
    ClearToBlack(screen);
    worldList_.Clear();
    worldList_.AddRect({0, 0, screenSize.x, screenSize.y}, {}, {.texture = world_});
    lists_.PaintOnScreen(worldList_, screenSize);
  }

  const GlCanvas& CanvasFor(const Texture& texture, bool smooth) {
    const std::tuple key(texture.Width(), texture.Height(), smooth);
    // A new key beyond the limit drops every canvas, so a returned reference is good only until
    // the next call.
    if (canvases_.size() >= kMaxCanvases && !canvases_.contains(key)) canvases_.clear();
    return canvases_.try_emplace(key, texture.Width(), texture.Height(), smooth).first->second;
  }

  // Declared first because the painters below take a reference to it; it is also destroyed after
  // them.
  GlResources resources_;
  ListPainter lists_{resources_};
  CameraPainter cameras_{resources_, lists_};
  std::map<std::tuple<int, int, bool>, GlCanvas> canvases_;
  std::shared_ptr<RenderTexture> world_;
  DrawList worldList_;
};

// The argument of value_or is worked out even when a quality is given, so the driver is asked
// either way.
GlDevice::GlDevice(std::optional<GlQuality> quality)
    : painters_(std::make_unique<Painters>(quality.value_or(QualityForDriver()))) {}

GlDevice::~GlDevice() = default;

void GlDevice::DrawScreen(std::span<Camera* const> cameras,
                          std::span<const DrawList* const> overlays) {
  painters_->DrawScreen(cameras, overlays);
}

void GlDevice::DrawToTexture(const Camera& camera) { painters_->DrawToTexture(camera); }

DrawStats GlDevice::TakeStats() { return painters_->TakeStats(); }

Image GlDevice::Screenshot() const {
  const auto [width, height] = Engine::Current().Screen();
  Image image(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  for (int y = 0; y < height; ++y) {
    // OpenGL counts rows from the bottom and the image from the top: at a height of 100, image row
    // 0 reads row 99.
    glReadPixels(0, height - 1 - y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.At(0, y));
  }
  // Blending leaves arbitrary alpha on the screen, which would make the picture see-through.
  for (Color32& pixel : image.pixels) pixel.a = 255;
  return image;
}

}  // namespace engine
