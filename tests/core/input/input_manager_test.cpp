/*
 * Plays touches and keys into the engine's input and checks which events InputManager and
 * KeyboardInputManager raise from them. Handlers append a word to heard_, so one string holds both
 * the events and their order. Time moves only through the step calls, which lets a test fix
 * exactly how long a finger or key is held.
 */
#include "core/input/input_manager.h"

#include "core/input/keyboard_input_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "support/core/core_test.h"

namespace zavudu {
namespace {

using engine::Key;
using engine::Vec2;

class InputManagerTest : public testing::CoreTest {
 protected:
  InputManagerTest() {
    Note(manager_->PointerDown, "down");
    Note(manager_->PointerClicked, "click");
    Note(manager_->PointerUp, "up");
    Note(manager_->PointerHoldStart, "hold");
    Note(manager_->PointerHoldEnd, "end");
    Step();
  }

  void Note(InputManager::InputEvent& event, std::string word) {
    event.Subscribe(this, [=, this] { heard_ += word + " "; });
  }

  /// What is raised by a press that moves right at once and is released after `seconds`.
  std::string Gesture(double seconds, float pixels, int finger = 0) {
    input_.PressTouch(finger, {100, 700});
    input_.MoveTouch(finger, {100 + pixels, 700});
    StepSeconds(seconds);
    input_.ReleaseTouch(finger);
    // Gives the release two frames to raise its events before the words are taken and heard_ is
    // emptied for the next gesture.
    Step(2);
    return std::exchange(heard_, {});
  }

  engine::Input& input_ = engine::Get<engine::Input>();
  // Members are initialised in the order of declaration, and manager_ is fetched from this
  // context, so it has to stand above manager_.
  Ref<Context> level_ = CreateLevelContext();
  Ref<InputManager> manager_ = level_->GetSharedObject<InputManager>();
  std::string heard_;
};

TEST_F(InputManagerTest, TellsClicksFromHolds) {
  // The cases bracket both limits: 0.2 seconds with 10 pixels is a click, while 0.3 seconds
  // without movement, or 25 pixels in 0.1 seconds, is a hold. Fingers 0 and 1 are heard and finger
  // 2 is ignored.
  EXPECT_EQ(Gesture(0.2, 10), "down click up ");
  EXPECT_EQ(Gesture(0.3, 0), "down hold end up ");
  EXPECT_EQ(Gesture(0.1, 25), "down hold end up ");
  EXPECT_EQ(Gesture(0.1, 0, 1), "down click up ");
  EXPECT_EQ(Gesture(0.1, 0, 2), "");
}

TEST_F(InputManagerTest, AClickMeetsTheWorldOnlyThroughACamera) {
  Note(manager_->ObjectClicked, "object");
  auto& wall = engine::SceneObject::Create("Wall");
  wall.AddComponent<engine::BoxCollider>().SetShape({-5, 5, 10}, {10, 10, 1});
  EXPECT_EQ(Gesture(0.1, 0), "down click up ");
  manager_->SetRaycastCamera(engine::SceneObject::Create("Eye").AddComponent<engine::Camera>());
  EXPECT_EQ(Gesture(0.1, 0), "down object click up ");
  // Moves the wall out of the ray, so the same press no longer meets an object although the camera
  // is still set.
  wall.SetPosition({10, 0, 0});
  EXPECT_EQ(Gesture(0.1, 0), "down click up ");
}

TEST_F(InputManagerTest, AnExclusiveClickSwallowsItsOwnRelease) {
  // Claiming the click from inside its handler is what suppresses the "up"; once the gesture is
  // over there is nothing left to claim.
  manager_->PointerClicked.Subscribe(this, [&] { EXPECT_TRUE(manager_->TryGetExclusiveClick()); });
  EXPECT_EQ(Gesture(0.1, 0), "down click ");
  EXPECT_FALSE(manager_->TryGetExclusiveClick());
}

TEST_F(InputManagerTest, AFocusChangeReleasesAndAHeldFingerPressesAgain) {
  input_.PressTouch(0, {1, 1});
  Step();
  // Losing focus ends the press with a click and an "up". The finger is never lifted, so a new
  // "down" follows when focus returns.
  engine_->SetFocus(false);
  engine_->SetFocus(true);
  Step();
  EXPECT_EQ(heard_, "down click up down ");
}

TEST_F(InputManagerTest, ADragInTheRotateZoneIsDampedOnlyInSlowFrames) {
  EXPECT_EQ(manager_->Model().Center, Vec2(270, 480));
  input_.PressTouch(0, {500, 10});
  input_.MoveTouch(0, {510, 7});
  Step(2);
  // Kept as a reference across frames, so the check after the slow frame reads the updated values
  // of the same pointer.
  const InputInstance& pointer = *manager_->Model().GetPressedTouch();
  EXPECT_EQ(pointer.DeltaPosition, Vec2(10, -3));
  EXPECT_FLOAT_EQ(manager_->GetRotate().x, 10 / 54.0f);
  clock_.SetFrameSeconds(0.1);
  // The finger moves by (12, -3) in a frame of 0.1 seconds and the pointer reports (12, -1): the
  // smaller part is damped and the larger one kept. The earlier (10, -3) came through unchanged.
  input_.MoveTouch(0, {522, 4});
  Step();
  EXPECT_EQ(pointer.DeltaPosition, Vec2(12, -1));
}

TEST_F(InputManagerTest, AClickMayDisposeTheContextThatRaisesIt) {
  // The manager belongs to this context, so it is disposed while still raising the click; the "up"
  // that would follow must not come.
  manager_->PointerClicked.Subscribe(this, [&] { level_->Dispose(); });
  EXPECT_EQ(Gesture(0.1, 0), "down click ");
}

TEST_F(InputManagerTest, AHotkeyRunsBeforeItsReleaseAndReturnIsRaisedTwice) {
  const auto keyboard = level_->GetSharedObject<KeyboardInputManager>();
  Note(keyboard->ButtonPressed, "pressed");
  Note(keyboard->ButtonReleased, "released");
  keyboard->AddHotkey(Key::Escape, {this, [&] { heard_ += "hotkey "; }});
  // Return is released twice, the keypad's Enter gives only a release, and Q, which has no hotkey
  // here, gives nothing.
  const std::pair<Key, const char*> cases[] = {{Key::Escape, "pressed hotkey released "},
                                               {Key::Return, "pressed released released "},
                                               {Key::KeypadEnter, "released "},
                                               {Key::Q, ""}};
  for (const auto& [key, expected] : cases) {
    input_.SetKey(key, true);
    // The key is held for three frames, yet "pressed" is expected at most once.
    Step(3);
    input_.SetKey(key, false);
    Step();
    EXPECT_EQ(std::exchange(heard_, {}), expected);
  }
}

}  // namespace
}  // namespace zavudu
