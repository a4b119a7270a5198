/*
 * Opens an SDL window with an OpenGL ES context and gives access to its size, cursor, clipboard
 * and browser. The members are built in order, video system, window, then context, since each
 * needs the one before, and they are torn down in reverse. A step that fails throws with SDL's
 * error text, which ends whatever was already built.
 */
#include "engine/backend/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
/// SDL does not free what the desktop's message bus allocates.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace engine {
namespace {

constexpr ScreenSize kSmallest{180, 320};

/// True when a program of that name is on the search path. The desktop's page opener runs one,
/// and reports success even when there is none to run.
bool OnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    // With "/usr/bin:/bin" the first pass ends at 8 and leaves "/bin"; the second finds no colon,
    // so it takes all 4 characters and leaves nothing.
    const size_t end = std::min(rest.find(':'), rest.size());
    const std::string file = std::string(rest.substr(0, end)) + "/" + std::string(program);
    // An empty entry, as between two colons, is skipped and not read as the current directory.
    if (end > 0 && access(file.c_str(), X_OK) == 0) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}
constexpr int kLargestDefaultHeight = 1920;
/// Leaves room for the title bar.
constexpr float kDisplayShare = 0.9f;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

ScreenSize SizeForDisplay() {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return {};
  const float fits = static_cast<float>(std::min(display.h, display.w * 16 / 9)) * kDisplayShare;
  // Whole units of 16 keep the shape exactly 9:16. A usable area of 1920 by 1080 gives about 972,
  // so 60 units and a window of 540 by 960.
  const int units =
      std::clamp(static_cast<int>(fits), kSmallest.height, kLargestDefaultHeight) / 16;
  return {units * 9, units * 16};
}

SDL_Window* Open(const WindowOptions& options) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  const ScreenSize size = options.size ? *options.size : SizeForDisplay();
  SDL_Window* window = SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
      size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("Cannot open a window");
  // A requested size below kSmallest lowers the minimum too, so a window of 100 by 100 keeps its
  // size.
  SDL_SetWindowMinimumSize(window, std::min(kSmallest.width, size.width),
                           std::min(kSmallest.height, size.height));
  return window;
}

/// Graphics drivers keep memory in their globals. Unloaded with the context, they would lose it,
/// and the leak checker would blame the program.
void KeepLibrariesLoaded() {
  std::vector<std::string> names;
  const auto note = [](dl_phdr_info* library, size_t, void* list) {
    static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &names);
  // RTLD_NOLOAD loads nothing new and only raises the count of a library already present. The
  // handles are never closed, so the count cannot fall to zero.
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

}  // namespace

Window::VideoSystem::VideoSystem(bool offscreen) {
  // Hints come before the video system starts. This one keeps SDL from handling SIGINT and
  // SIGTERM, which QuitOnSignals does.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A touch is not reported a second time as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that gives the window focus also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Override priority wins even over a driver named in the environment.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot reach the display");
  // Without a display SDL falls back on memory, and the game would seem to hang.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
      SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    console::Write(LogLevel::Warning, "There is no display, so the window cannot be seen");
  }
}

Window::VideoSystem::~VideoSystem() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // SDL shuts down entirely only when no other subsystem is still in use.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Window::Window(const WindowOptions& options)
    : video_(options.offscreen),
      window_(Open(options), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) Fail("Cannot start OpenGL ES 3.0");
  // Comes after the context, because creating it is what loads the graphics driver.
  KeepLibrariesLoaded();
  // Present waits for the display's refresh, except offscreen, where there is none to wait for.
  SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
}

ScreenSize Window::Size() const {
  ScreenSize size;
  SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
  // Neither side is ever below 1, so callers can divide by them.
  return {std::max(size.width, 1), std::max(size.height, 1)};
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

void Window::SetCursor(bool visible, bool locked) {
  if (static_cast<bool>(SDL_ShowCursor(SDL_QUERY)) != visible) SDL_ShowCursor(visible);
  SDL_SetWindowMouseGrab(window_.get(), locked ? SDL_TRUE : SDL_FALSE);
}

bool Window::OpenInBrowser(const std::string& url) {
  return OnPath("xdg-open") && SDL_OpenURL(url.c_str()) == 0;
}

std::string Window::Clipboard() const {
  // SDL allocates the text, so it must go back through SDL_free once copied.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace engine
