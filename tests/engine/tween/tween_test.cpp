/*
 * Checks the timing, order and lifetime of tweens and sequences by stepping engine time by hand
 * and comparing values at chosen moments. The fixture holds one object that the moves act on and a
 * string to which callbacks append marks, so a single comparison shows which callbacks ran, how
 * often and in what order. Its moves are linear, so an expected position is a plain fraction of
 * the way.
 */
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "support/engine/engine_test.h"
#include "support/engine/near.h"

namespace engine::testing {
namespace {

class TweenTest : public EngineTest {
 protected:
  ValueTween& MoveX(float x, float duration) {
    ValueTween& move = tween::LocalMove(*object_, tween::Axis::X, x, duration);
    move.SetEase(Ease::Linear);
    return move;
  }
  float X() const { return object_->LocalPosition().x; }
  Action Note(char mark) {
    return {this, [this, mark] { notes_ += mark; }};
  }

  Ref<SceneObject> object_ = SceneObject::Create("Object");
  std::string notes_;
};

TEST(EaseTest, FollowsTheStandardEquations) {
  // The enumerators' numbers are part of what is checked, so reordering them fails here. Number 0
  // at 0.5 gives 1 - 0.5 * 0.5 = 0.75, and 99 must give the same.
  const std::tuple<int, float, float> cases[] = {
      {0, 0.5f, 0.75f},     {1, 0.3f, 0.3f},      {3, 0.5f, 0.7071f},    {10, 0.25f, 0.0625f},
      {12, 0.5f, 0.9375f},  {17, 0.5f, 0.03125f}, {20, 0.6f, 0.2f},      {24, 0.5f, 1.0156f},
      {25, 0.4f, -0.1175f}, {27, 0.5f, 1.0877f},  {28, 0.25f, -0.0997f}, {30, 0.5f, 0.7656f},
      {32, 0.5f, 0.5f},     {99, 0.5f, 0.75f}};
  for (const auto& [number, t, expected] : cases) {
    EXPECT_NEAR(Evaluate(static_cast<Ease>(number), t), expected, 1e-3) << number;
  }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTime) {
  const Ref<Tween> move = MoveX(10, 0.3f).SetDelay(0.5f).OnComplete(Note('c')).OnKill(Note('k'));
  StepSeconds(0.25);
  // Moved during the delay, the object must start from 4, not 0: at 0.65 s the move is 0.15 s into
  // its 0.3, so x is 4 + 6 / 2 = 7.
  object_->SetLocalPosition({4, 0, 0});
  StepSeconds(0.4);
  EXPECT_NEAR(X(), 7, 1e-3);
  StepSeconds(0.15);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(notes_, "ck");
  EXPECT_FALSE(move);
}

TEST_F(TweenTest, FromJumpsAtOnceAndRelativeAddsToTheStart) {
  object_->SetLocalPosition({5, 0, 0});
  MoveX(2, 1).FromGoal(true).SetRelative();
  EXPECT_EQ(X(), 7);
  StepSeconds(1);
  EXPECT_EQ(X(), 5);
  MoveX(2, 1).SetRelative().SetLoops(3, LoopType::Yoyo).OnLoop(Note('l'));
  // The second of three loops is three quarters of its way back from 7 to 5: 7 - 1.5 = 5.5. The
  // third runs forward again, so the tween ends at 7.
  StepSeconds(1.75);
  EXPECT_NEAR(X(), 5.5f, 1e-3);
  StepSeconds(2);
  EXPECT_EQ(X(), 7);
  EXPECT_EQ(notes_, "lll");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
  time::SetScale(0);
  MoveX(10, 1);
  tween::Delayed(*this, 0.5f, Note('u')).SetUnscaled();
  StepSeconds(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(notes_, "u");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderAndCanBeRewoundAndRestarted) {
  Sequence& sequence = tween::NewSequence(*this);
  sequence.AppendCallback(Note('a')).Append(MoveX(10, 1).OnComplete(Note('b')));
  // The joined scale starts with the first move and adds no length: moves run from 0 to 1 and from
  // 2 to 3, with the interval between them.
  sequence.Join(tween::Scale(*object_, 2, 0.5f)).AppendInterval(1).Append(MoveX(20, 1));
  sequence.InsertCallback(1.5, Note('c')).AppendCallback(Note('d')).SetAutoKill(false);
  EXPECT_EQ(sequence.Duration(), 3);
  StepSeconds(2.5);
  EXPECT_NEAR(X(), 15, 1e-3);

  sequence.Rewind();
  StepSeconds(1);
  // A second after the rewind nothing has moved, so rewinding also stops the sequence until it is
  // restarted.
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(object_->LocalScale(), Vec3(1));
  EXPECT_EQ(notes_, "abc");

  sequence.Restart();
  sequence.Complete();
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(notes_, "abcabcd");
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsCallbacksAndHoldsEndlessParts) {
  tween::NewSequence(*this)
      .AppendCallback(Note('a'))
      .AppendInterval(0.5f)
      .AppendCallback(Note('b'))
      .SetLoops(2);
  Sequence& flicker =
      tween::NewSequence(*this).Insert(0, MoveX(1, 0.4f).SetLoops(INT32_MAX, LoopType::Yoyo));
  StepSeconds(1.4);
  EXPECT_EQ(notes_, "abab");
  // Three legs of 0.4 s take 1.2 s, so the fourth is halfway back from 1 to 0.
  EXPECT_NEAR(X(), 0.5f, 1e-3);
  flicker.Kill(true);
  EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, EndsWithItsOwnerOrTarget) {
  auto target = std::make_unique<Tracked>();
  const Ref<Tween> targeted = tween::Delayed(*this, 1, Note('x')).SetTarget(*target);
  const Ref<Tween> move = MoveX(10, 1).OnComplete(Note('x'));
  tween::NewSequence(*this).Append(MoveX(5, 1)).AppendCallback(Note('s'));
  Step();
  target.reset();
  object_->Destroy();
  StepSeconds(1);
  EXPECT_FALSE(targeted || move);
  // The sequence belongs to the fixture, so losing the object of its move does not stop its later
  // callback.
  EXPECT_EQ(notes_, "s");
}

TEST_F(TweenTest, CallbacksMayKillRestartOrThrow) {
  Sequence& killed = tween::NewSequence(*this);
  killed.AppendCallback({this, [&killed] { killed.Kill(); }}).AppendCallback(Note('x'));
  tween::NewSequence(*this)
      .AppendCallback([] { throw std::runtime_error("bad"); })
      .AppendCallback(Note('t'));
  Tween& again = MoveX(1, 0.5f);
  again.OnComplete({this, [&again] { again.Restart(); }});
  StepSeconds(1.25);
  EXPECT_EQ(notes_, "t");
  EXPECT_EQ(TakeLoggedExceptions().size(), 1u);
  // Restarting from its own completion, the move has done two rounds of 0.5 s and half of a third.
  EXPECT_NEAR(X(), 0.5f, 1e-3);
  tween::KillAllOf(*object_);
  EXPECT_FALSE(tween::IsAnyPlaying(*object_));
}

TEST_F(TweenTest, TurnsTheShortWayAndWobblesBackToRest) {
  tween::LocalRotate(*object_, {0, 0, 340}, 1).SetEase(Ease::Linear);
  tween::PunchScale(*object_, Vec3(0.5f), 1, 2);
  tween::ShakePosition(*object_, 1, {.strength = {3, 3, 0}});
  StepSeconds(1.0 / 3);
  // The short way to 340 degrees is 20 backwards, a third of which is 6.67: 360 - 6.67 = 353.33.
  EXPECT_NEAR(object_->LocalEuler().z, 353.33f, 0.01f);
  EXPECT_TRUE(Near(object_->LocalScale(), Vec3(1.5f)));
  EXPECT_NE(object_->LocalPosition(), Vec3());
  StepSeconds(1);
  EXPECT_EQ(object_->LocalScale(), Vec3(1));
  EXPECT_EQ(object_->LocalPosition(), Vec3());
}

}  // namespace
}  // namespace engine::testing
