/*
 * Queues input events as they arrive and applies them at the start of a frame, so the state holds
 * still while the frame runs. Each event answers whether it could be applied. One that would hide
 * a change made in the same frame answers false; it and all behind it then wait for the next
 * frame, which keeps their order.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/loop/time.h"

namespace engine {
namespace {

constexpr float kAxisScale = 0.1f;

template <class Touches>
auto* FindFinger(Touches& touches, int fingerId) {
  const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
  return touch == touches.end() ? nullptr : &*touch;
}

}  // namespace

// True means the event is done with, also when there was nothing to change. With a press and a
// release in one frame, the press sets `changed` and the release has to wait, so the press is seen
// for a frame.
bool Input::Switch::TrySet(bool down) {
  if (held == down) return true;
  if (changed) return false;
  held = down;
  changed = true;
  return true;
}

Input::Input() { Engine::Current().Phase(FramePhase::Input).Add(this, &Input::BeginFrame); }

const Touch* Input::FindTouch(int fingerId) const { return FindFinger(touches_, fingerId); }

float Input::Axis(std::string_view name) const {
  // Two keys for the same direction still count as 1, and opposite ones cancel out to 0.
  const auto either = [this](Key a, Key b) { return IsKeyHeld(a) || IsKeyHeld(b) ? 1.0f : 0.0f; };
  if (name == "Horizontal") return either(Key::D, Key::RightArrow) - either(Key::A, Key::LeftArrow);
  if (name == "Vertical") return either(Key::W, Key::UpArrow) - either(Key::S, Key::DownArrow);
  if (name == "Mouse X") return (mousePosition_.x - lastMousePosition_.x) * kAxisScale;
  if (name == "Mouse Y") return (mousePosition_.y - lastMousePosition_.y) * kAxisScale;
  if (name == "Mouse ScrollWheel") return scroll_ * kAxisScale;
  return 0;
}

template <class Event>
void Input::Queue(Event event) {
  events_.emplace_back(this, std::move(event));
}

void Input::PressTouch(int fingerId, Vec2 position) {
  Queue([=, this] { return TryPress(fingerId, position); });
}

void Input::MoveTouch(int fingerId, Vec2 position) {
  Queue([=, this] { return TryMove(fingerId, position); });
}

void Input::ReleaseTouch(int fingerId) {
  Queue([=, this] { return TryEnd(fingerId, TouchPhase::Ended); });
}

void Input::SetMouseButton(int button, bool held) {
  if (button < 0 || button >= kMouseButtons) return;
  Queue([=, this] {
    if (button != 0) return buttons_[button].TrySet(held);
    // The left button acts as finger 0. The position is read when the event is applied, so moves
    // queued before the press count.
    return held ? TryPress(0, mousePosition_) : TryEnd(0, TouchPhase::Ended);
  });
}

void Input::Scroll(float notches) {
  Queue([=, this] {
    scroll_ += notches;
    return true;
  });
}

void Input::SetKey(Key key, bool held) {
  if (key == Key::None) return;
  Queue([=, this] { return keys_[static_cast<size_t>(key)].TrySet(held); });
}

void Input::TypeText(std::string text) {
  Queue([this, text = std::move(text)] {
    typedText_ += text;
    return true;
  });
}

void Input::ReleaseAll() { Queue(&Input::TryReleaseAll); }

// An event leaves the queue only once it has answered true. The times are set last, so touches
// that began in this frame get one too.
void Input::BeginFrame() {
  ForgetLastFrame();
  while (!events_.empty() && events_.front()()) events_.pop_front();
  for (Touch& touch : touches_) touch.deltaTime = time::UnscaledDelta();
}

void Input::ForgetLastFrame() {
  // A touch that ended stays in the list for the rest of that frame, so its last phase can be
  // seen, and goes here.
  std::erase_if(touches_, [](const Touch& touch) { return !touch.IsDown(); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
  for (Switch& button : buttons_) button.changed = false;
  for (Switch& key : keys_) key.changed = false;
  // Must come before the frame's events, which move the pointer; the mouse axes are the
  // difference.
  lastMousePosition_ = mousePosition_;
  scroll_ = 0;
  typedText_.clear();
}

bool Input::TryPress(int fingerId, Vec2 position) {
  // A second press of a finger that is down is dropped. If the finger was lifted in this frame,
  // the press waits until the old touch is gone.
  if (const Touch* touch = FindTouch(fingerId)) return touch->IsDown();
  touches_.push_back({.fingerId = fingerId, .position = position});
  if (fingerId != 0) return true;
  mousePosition_ = position;
  return buttons_[0].TrySet(true);
}

bool Input::TryMove(int fingerId, Vec2 position) {
  Touch* touch = FindFinger(touches_, fingerId);
  if (touch && touch->position != position) {
    // A press and a release are each seen where they happened.
    if (touch->phase == TouchPhase::Began || !touch->IsDown()) return false;
    touch->phase = TouchPhase::Moved;
    // Moves within a frame add up: from x 0 to 3 and then to 5 gives a delta of 5.
    touch->deltaPosition += position - std::exchange(touch->position, position);
  }
  // Finger 0 moves the pointer even without a touch, as a mouse does with no button held.
  if (fingerId == 0) mousePosition_ = position;
  return true;
}

bool Input::TryEnd(int fingerId, TouchPhase phase) {
  Touch* touch = FindFinger(touches_, fingerId);
  if (!touch || !touch->IsDown()) return true;
  // A touch that began in this frame must show that phase first, so its end waits.
  if (touch->phase == TouchPhase::Began) return false;
  touch->phase = phase;
  return fingerId != 0 || buttons_[0].TrySet(false);
}

bool Input::TryReleaseAll() {
  bool done = true;
  // `&=` does not stop at the first false, so all that can be released now is. The rest follows
  // when the event is tried again in the next frame.
  for (const Touch& touch : touches_) done &= TryEnd(touch.fingerId, TouchPhase::Canceled);
  for (Switch& button : buttons_) done &= button.TrySet(false);
  for (Switch& key : keys_) done &= key.TrySet(false);
  return done;
}

}  // namespace engine
