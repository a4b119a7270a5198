/*
 * Turns sampled engine input into pointer, scroll and per-frame events. Each engine update samples
 * a pointer, then lets its click recogniser report; the reports come back through the handlers
 * subscribed in `Listen`, which raise the public events. The mobile vectors, the scroll and
 * `Updated` follow once the pointers are done. `TryGetExclusiveClick` sets `lockNextClick_`, the
 * update counts it down, and clicks and releases are dropped while it is above zero. A listener
 * may dispose the manager in the middle of a step, so the loops recheck `Disposed`.
 */
#include "core/input/input_manager.h"

#include <algorithm>

#include "core/config/compile_constants.h"
#include "core/time/engine_events.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace zavudu {
namespace {

// Indices 0 and 1 are the left and right mouse buttons, or finger ids 0 and 1. Further fingers are
// not tracked.
constexpr int kPointerCount = 2;

engine::Vec2 Axes(const char* x, const char* y) {
  const auto& input = engine::Get<engine::Input>();
  return {input.Axis(x), input.Axis(y)};
}

}  // namespace

void InputManager::Initialize() {
  InputEventBroadcaster::Initialize();
  screenSizeTracker_ = GetSharedObject<EngineScreenSizeTracker>();
  context->events.Subscribe<EngineUpdateEvent>(this, &Self::EngineUpdate);
  context->events.Subscribe<HasFocusChanged>(this, &Self::HandleFocus);
  screenSizeTracker_->context->events.Subscribe<ScreenSizeChangedEvent>(this, &Self::HandleResize);
  HandleResize();

  // Also true for a mobile build in the editor, where the mouse buttons then drive the touch
  // zones.
  constexpr bool isMouse = CompileConstants::EDITOR || CompileConstants::STANDALONE;
  for (int index = 0; index < kPointerCount; ++index) {
    model_->InputInstances.push_back(std::make_unique<InputInstance>(context, isMouse, index));
  }
  // Made first, so that a pointer has its zone by the time of `PointerDown`.
  if (CompileConstants::MOBILE) mobileInput_ = std::make_unique<MobileInput>(*model_);
  for (const auto& pointer : model_->InputInstances) Listen(pointer->ClickUtility);
}

void InputManager::Listen(InputClickUtility& recogniser) {
  // The returned handler keeps a reference to the event, so pass a member and not a temporary.
  const auto relayTo = [this](const InputEvent& event) {
    return [this, &event](InputInstance& pointer) { Try(event, {.touch = pointer}); };
  };
  Subscribe(recogniser.Pressed, relayTo(PointerDown));
  Subscribe(recogniser.Released, &Self::HandleRelease);
  Subscribe(recogniser.Clicked, &Self::HandleClick);
  Subscribe(recogniser.HoldStarted, relayTo(PointerHoldStart));
  Subscribe(recogniser.HoldEnded, relayTo(PointerHoldEnd));
}

void InputManager::OnDispose() {
  raycastCamera_.Reset();
  if (mobileInput_) mobileInput_->Dispose();
}

void InputManager::EngineUpdate() {
  // Counted down before the pointers are stepped: a lock of 2 set in frame N is 1 in N+1, still
  // closed, and 0 in N+2.
  if (lockNextClick_ > 0) --lockNextClick_;
  for (size_t i = 0; !Disposed() && i < model_->InputInstances.size(); ++i) {
    InputInstance& pointer = model_->GetInstance(i);
    pointer.Update();
    pointer.Invoke();
  }
  if (Disposed() || !Enabled) return;
  // `Update` has to run for its vectors; a move drag makes it true, which holds back the scroll.
  if (!mobileInput_ || !mobileInput_->Update()) HandleScroll();
  Updated.SafeInvoke();
}

void InputManager::HandleRelease(InputInstance& pointer) {
  TryUnlessLocked(PointerUp, {.touch = pointer});
  // Cleared after `PointerUp`, whose listeners can still read it, and also under a lock.
  pointer.IsUI = false;
}

void InputManager::HandleClick(InputInstance& pointer) {
  // Tested before `Used`, so a used press still raises `PointerClickedOnUi`.
  if (pointer.IsUI) return TryUnlessLocked(PointerClickedOnUi, {.touch = pointer});
  if (pointer.Used) return;
  pointer.justClicked = true;
  InputEventArgs args{.pointerPosition = pointer.CurrentPosition, .touch = pointer};
  if (!pointer.IsMoustRight()) args.hit = CastIntoWorld(pointer.CurrentPosition);
  // The lock is tested for each event, so an `ObjectClicked` listener that sets it also stops the
  // event below.
  if (args.hit) TryUnlessLocked(ObjectClicked, args);
  TryUnlessLocked(pointer.IsMoustRight() ? MouseRightClick : PointerClicked, args);
  pointer.justClicked = false;
}

std::optional<engine::RaycastHit> InputManager::CastIntoWorld(engine::Vec2 position) const {
  if (!raycastCamera_ || !raycastCamera_->PixelRect().Contains(position)) return std::nullopt;
  const float reach = raycastCamera_->FarClip();
  const engine::Vec3 origin = raycastCamera_->Object().Position();
  // The point under the pointer at the far clip distance, which gives the ray its direction.
  const engine::Vec3 target = raycastCamera_->ScreenToWorldPoint({position, reach});
  return engine::physics::Raycast({origin, target - origin}, reach);
}

void InputManager::HandleScroll() {
  const auto& input = engine::Get<engine::Input>();
  const float delta = input.Axis(EngineInputAxis::MouseScrollWheel);
  if (delta == 0) return;
  Scroll.Invoke(*this, {.pointerPosition = input.MousePosition(), .scrollDelta = delta});
}

void InputManager::HandleFocus() {
  for (size_t i = 0; !Disposed() && i < model_->InputInstances.size(); ++i) {
    model_->InputInstances[i]->Reset();
  }
}

void InputManager::HandleResize() { model_->Center = screenSizeTracker_->Center(); }

// Presses and holds go straight to `Try`, so the lock does not stop them.
void InputManager::TryUnlessLocked(const InputEvent& handler, const InputEventArgs& args) {
  if (lockNextClick_ == 0) Try(handler, args);
}

engine::Vec2 InputManager::GetMove() const {
  if (!mobileInput_) return GetMoveAxis();
  return CompileConstants::EDITOR ? mobileInput_->move + GetMoveAxis() : mobileInput_->move;
}

engine::Vec2 InputManager::GetMoveAxis() const {
  if (!model_->allowHotkeyProcess) return {};
  return Axes(EngineInputAxis::Horizontal, EngineInputAxis::Vertical);
}

engine::Vec2 InputManager::GetRotate() const {
  return mobileInput_ ? mobileInput_->rotate
                      : Axes(EngineInputAxis::MouseX, EngineInputAxis::MouseY);
}

bool InputManager::TryGetExclusiveClick() {
  // With the default limit of 0.25 s, one pointer pressed 0.1 s ago and another held for 2 s give
  // a count of 1 and succeed. Two pressed 0.1 s ago give 2, and the lock stays as it was.
  const auto isFresh = [this](const std::unique_ptr<InputInstance>& pointer) {
    return pointer->Phase != InputPhase::None && pointer->StartPressTime != 0 &&
           pointer->Duration() <= model_->clickDurationTreshold;
  };
  if (std::ranges::count_if(model_->InputInstances, isFresh) != 1) return false;
  lockNextClick_ = 2;
  return true;
}

}  // namespace zavudu
