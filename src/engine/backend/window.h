#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/loop/engine.h"
#include "engine/platform/device.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title;
  /// Without one, the largest 9:16 window that fits the display.
  std::optional<ScreenSize> size;
  /// Draws into memory and needs no display.
  bool offscreen = false;
};

/// A resizable window whose OpenGL ES 3.0 context, with depth and stencil, is current on the main
/// thread. Make it before the engine, so that the context outlasts every module.
class Window final : public Tracked, public Desktop {
 public:
  /// Throws std::runtime_error when there is no display or no such context.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// In pixels, which on a dense display are more than the desktop's own units.
  ScreenSize Size() const;
  SDL_Window* Handle() const { return window_.get(); }

  /// Shows what has been drawn.
  void Present();

  void SetCursor(bool visible, bool locked);

  bool OpenInBrowser(const std::string& url) override;
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;

 private:
  struct VideoSystem {
    explicit VideoSystem(bool offscreen);
    ~VideoSystem();
  };

  VideoSystem video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace engine
