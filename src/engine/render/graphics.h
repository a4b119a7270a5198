#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/render/render_queue.h"

namespace engine {

class Camera;
class Environment;
class Light;
class Renderer;

/// What has been sent to the device, shadows included.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// What turns cameras and lists into pixels.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;
  /// Draws the cameras in order and then the lists over them.
  virtual void DrawScreen(std::span<Camera* const> cameras,
                          std::span<const DrawList* const> overlays) = 0;
  /// Draws a camera that has a target texture.
  virtual void DrawToTexture(const Camera& camera) = 0;
  /// The counts since the last call.
  virtual DrawStats TakeStats() = 0;
};

/// Knows what there is to draw, and draws it each frame while a device is attached. With none it
/// does nothing at all.
class Graphics final : public Module {
 public:
  Graphics();

  /// Null stops the drawing.
  void Attach(Ref<GraphicsDevice> device) { device_ = std::move(device); }
  /// Off, frames are not drawn, but a camera asked to draw into its texture still does, so that
  /// pictures made meanwhile are whole when a frame is drawn again.
  void SetDrawingFrames(bool drawing) { drawingFrames_ = drawing; }
  /// Whether each frame is drawn.
  bool IsDrawing() const { return device_ && drawingFrames_; }
  /// Of the last frame that was drawn.
  DrawStats LastFrameStats() const { return stats_; }

  /// Raised on each drawn frame, for listeners to call `SubmitOverlay`.
  Signal<> CollectingOverlays;
  /// Puts `list` on the screen for this frame, over the cameras and over lists of a lower order.
  /// It must last until the frame ends.
  void SubmitOverlay(const DrawList& list, int order = 0);

  /// Raised for each camera that is drawn, for what is in the world but is no `Renderer`.
  Signal<RenderQueue&> CollectingWorld;

  /// Draws the frame now; the `Draw` phase calls it.
  void DrawFrame();
  /// Draws one camera into its target texture now.
  void DrawToTexture(const Camera& camera);

  /// The running components of each kind, oldest first. They list themselves.
  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;
  std::vector<Light*> lights;
  std::vector<Environment*> environments;

 private:
  Ref<GraphicsDevice> device_;
  bool drawingFrames_ = true;
  std::vector<std::pair<int, const DrawList*>> overlays_;
  DrawStats stats_;
};

}  // namespace engine
