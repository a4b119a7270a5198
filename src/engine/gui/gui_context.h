#pragma once

#include "engine/render/draw_list.h"

struct ImFont;
struct ImGuiContext;

namespace engine {

/// Ties the GUI library to the engine's input, clock and draw lists.
class GuiContext {
 public:
  /// The size at which the fonts are rasterised.
  static constexpr float kFontPixels = 32;

  GuiContext();
  ~GuiContext();
  GuiContext(const GuiContext&) = delete;
  GuiContext& operator=(const GuiContext&) = delete;

  ImFont& FontOf(bool bold) const { return *(bold ? bold_ : regular_); }

  void BeginFrame();
  void EndFrame();
  /// The picture of the last frame; good until the next call.
  const DrawList& Picture();

 private:
  ImGuiContext* context_;
  ImFont* regular_;
  ImFont* bold_;
  Asset<Texture> fontTexture_;
  DrawList picture_;
  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
