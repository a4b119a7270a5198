/*
 * Feeds raw presses, moves and keys into the input and checks what each frame then reports. Events
 * are queued between frames, and stepping turns them into touch phases, so the tests depend on how
 * many steps follow each event.
 */
#include "engine/input/input.h"

#include "support/engine/engine_test.h"

namespace engine {
namespace {

class InputTest : public testing::EngineTest {
 protected:
  /// Finger 0's phase in each of the next frames.
  std::vector<std::optional<TouchPhase>> Phases(int frames) {
    std::vector<std::optional<TouchPhase>> phases;
    for (int i = 0; i < frames; ++i) {
      // Stepping comes first, so the first entry belongs to the frame after the call.
      Step();
      const Touch* touch = input_.FindTouch(0);
      phases.push_back(touch ? std::optional(touch->phase) : std::nullopt);
      EXPECT_EQ(input_.IsMouseButtonHeld(0), touch && touch->IsDown());
    }
    return phases;
  }

  Input& input_ = Get<Input>();
};

using enum TouchPhase;
using ::testing::ElementsAre;

TEST_F(InputTest, TwoClicksWithinOneFrameAreBothSeen) {
  // Four changes before a single step are spread over four frames, one phase in each; the fifth
  // frame has no touch.
  for (const bool held : {true, false, true, false}) input_.SetMouseButton(0, held);
  EXPECT_THAT(Phases(5), ElementsAre(Began, Ended, Began, Ended, std::nullopt));
}

TEST_F(InputTest, ADragStartsWhereItWasPressedAndSumsItsMoves) {
  input_.PressTouch(0, {10, 10});
  input_.MoveMouse({12, 10});
  input_.MoveTouch(0, {15, 20});
  Step();
  EXPECT_EQ(input_.MousePosition(), Vec2(10, 10));
  EXPECT_THAT(Phases(1), ElementsAre(Moved));
  // The press is reported at (10, 10) and the two moves merge into one: (15, 20) - (10, 10) = (5,
  // 10).
  EXPECT_EQ(input_.FindTouch(0)->deltaPosition, Vec2(5, 10));
  EXPECT_FLOAT_EQ(input_.Axis("Mouse Y"), 1);
  EXPECT_THAT(Phases(1), ElementsAre(Stationary));
}

TEST_F(InputTest, ReleaseAllCancelsTouchesAndLetsGoOfKeys) {
  input_.PressTouch(0, {});
  input_.SetKey(Key::A, true);
  input_.ReleaseAll();
  Step();
  // The key went down and up before the step, yet the press still gets a frame of its own and the
  // release shows in the next.
  EXPECT_TRUE(input_.WasKeyPressed(Key::A));
  EXPECT_EQ(input_.Axis("Horizontal"), -1);
  EXPECT_THAT(Phases(1), ElementsAre(Canceled));
  EXPECT_TRUE(input_.WasKeyReleased(Key::A));
}

}  // namespace
}  // namespace engine
