/*
 * Draws the gesture squares and the current touches on screen for testing. `OnUpdate` creates the
 * input and its view when `showRects` is switched on and drops both when it is switched off.
 * Drawing happens separately, in the GUI pass registered by `OnStart`, which works from the
 * touches the last update stored.
 */
#include "services/errors/triggers/debug_multitouch_view.h"

#include "core/config/compile_constants.h"
#include "engine/data/fields.h"
#include "engine/gui/gui.h"
#include "foundation/text/to_text.h"

namespace zavudu {
namespace {

constexpr float kTouchSize = 30;

engine::Gui& Gui() { return engine::Get<engine::Gui>(); }

/// A button filling `rect`, counted from the top left.
void ButtonAt(const engine::Rect& rect, std::string_view label, const engine::GuiStyle& style) {
  Gui().Area(rect, [&] {
    // The caller shares one style among buttons of different sizes, so the size goes into a copy.
    engine::GuiStyle sized = style;
    sized.width = rect.width;
    sized.height = rect.height;
    Gui().Button(label, sized);
  });
}

}  // namespace

void DebugMultitouchMakeupView::Update() { touches_ = engine::Get<engine::Input>().Touches(); }

void DebugMultitouchMakeupView::OnGUI() const {
  const engine::GuiStyle passive{.centered = true};
  const engine::GuiStyle active{.bold = true, .centered = true, .textColor = {0, 1, 0, 1}};
  for (const engine::Touch& touch : touches_) {
    const engine::Vec2 point = DebugMultitouchInput::Invert(touch.position);
    // Centres the marker on the finger: a point at (100, 100) gives a square from (85, 85).
    ButtonAt({point.x - kTouchSize / 2, point.y - kTouchSize / 2, kTouchSize, kTouchSize},
             ToText(touch.fingerId), passive);
  }
  for (size_t i = 0; i < makeup.rects.size(); ++i) {
    const ToggleRect& rect = makeup.rects[i];
    ButtonAt({rect.x, rect.y, rect.width, rect.height}, ToText(i),
             rect.occupied ? active : passive);
  }
}

void DebugMultitouchView::Fields(engine::FieldList& fields) {
  fields.Add("showRects", showRects);
  fields.Add("type", type);
}

void DebugMultitouchView::OnStart() {
  // Returns before the GUI pass is registered, so a release build draws nothing.
  if (CompileConstants::RELEASE) return SetEnabled(false);
  Gui().Pass.Add(this, [this] {
    // The pass stays registered while `showRects` is off, hence the test for a view.
    if (active_ && view_ && IsActiveAndEnabled()) view_->OnGUI();
  });
}

void DebugMultitouchView::OnUpdate() {
  if (showRects && !view_) {
    // `type` is read only here. A change made while the squares are shown takes effect after
    // `showRects` has been switched off and on again.
    input_ = std::make_unique<DebugMultitouchInput>(type);
    input_->Update();
    view_ = std::make_unique<DebugMultitouchMakeupView>(input_->Makeup);
    active_ = true;
  } else if (!showRects && view_) {
    view_.reset();
    input_.reset();
    active_ = false;
  }
  if (!active_) return;
  // The input goes first, as it places the squares and marks the occupied ones.
  input_->Update();
  view_->Update();
}

}  // namespace zavudu
