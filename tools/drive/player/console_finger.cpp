#include "console_finger.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "devtools/console/debug_method_caller_runtime_window.h"
#include "drive_session.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"

namespace zavudu::drive {
namespace {

/// The panel's own inner margin, and how far into the list's horizontal scrollbar a finger
/// presses: inside its thumb, which is at least 20 pixels square at every scale.
constexpr float kPanelMargin = 4;
constexpr float kIntoBar = 8;
constexpr float kDragStep = 4;

float BarLeft() { return DebugMethodCallerRuntimeWindow::kBorder + kPanelMargin + kIntoBar; }

float BarRight() {
  return engine::Engine::Current().Screen().width - DebugMethodCallerRuntimeWindow::kBorder -
         kPanelMargin - 3 * kIntoBar;
}

float BarHeight() { return DebugMethodCallerRuntimeWindow::kBorder + kPanelMargin + kIntoBar; }

float ShownWidth(std::string_view text) {
  const std::optional<engine::Rect> place = engine::Get<engine::Gui>().Find(text);
  return place ? place->width : 0;
}

/// Holds the list's thumb at `from` and moves it a few pixels a frame towards `to`; with a `text`,
/// stops once that text is in sight as wide as it gets. Answers where the finger lifted.
float DragBar(DriveSession& session, float from, float to, std::string_view text = {}) {
  auto& input = engine::Get<engine::Input>();
  const float direction = to > from ? 1.0f : -1.0f;
  float x = from;
  input.PressTouch(0, {x, BarHeight()});
  session.Step();
  for (float shown = 0; (to - x) * direction > 0;) {
    x = direction > 0 ? std::min(to, x + kDragStep) : std::max(to, x - kDragStep);
    input.MoveTouch(0, {x, BarHeight()});
    session.Step();
    if (text.empty()) continue;
    const float width = ShownWidth(text);
    if (shown > 0 && width <= shown) break;
    shown = width;
  }
  input.ReleaseTouch(0);
  session.Step();
  return x;
}

}  // namespace

void TapConsoleText(DriveSession& session, std::string_view text) {
  const std::optional<engine::Rect> place = engine::Get<engine::Gui>().Find(text);
  if (!place) throw std::runtime_error("the console does not show " + std::string(text));
  session.Tap(place->Center());
}

float ScrollConsoleTo(DriveSession& session, std::string_view text) {
  if (ShownWidth(text) > 0) return BarLeft();
  return DragBar(session, BarLeft(), BarRight(), text);
}

void ScrollConsoleBack(DriveSession& session, float thumb) {
  if (thumb > BarLeft()) DragBar(session, thumb, BarLeft());
}

void TypeInConsole(DriveSession& session, std::string_view field, const std::string& text) {
  TapConsoleText(session, field);
  auto& input = engine::Get<engine::Input>();
  input.SetKey(engine::Key::LeftControl, true);
  input.SetKey(engine::Key::A, true);
  session.Step();
  input.SetKey(engine::Key::A, false);
  input.SetKey(engine::Key::LeftControl, false);
  session.Step();
  input.TypeText(text);
  session.Step();
  session.Step();
}

}  // namespace zavudu::drive
