/*
 * Steps the engine's clock and reads positions, alpha and raycast blocking at chosen moments to
 * check how a header and an info panel slide in and out with a group of buttons. The fixture
 * builds the animator over three scene objects and counts its hide callbacks, while the last test
 * builds another over a title in its own frame.
 */
#include "core/context/context.h"
#include "core/time/engine_screen_size_tracker.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/rect_transform.h"
#include "support/core/core_test.h"
#include "ui/battle/chapters/ui_marlo_header_info_common_animator.h"

namespace zavudu::testing {
namespace {

class HeaderAnimator : public CoreTest {
 protected:
  // These positions are the resting places that a finished show and a disposal must return to, so
  // they are set before the animator receives the objects.
  HeaderAnimator() {
    header_.SetAnchoredPosition({0, -100});
    info_.SetAnchoredPosition({0, 200});
    animator_ = std::make_unique<UIMarloHeaderInfoCommonAnimator>(
        MarloHeaderInfoAnimationArgs{.header = header_,
                                     .info = info_,
                                     .buttonsCanvas = buttons_,
                                     .hideCallback = {this, [this] { ++hidden_; }},
                                     .hideCallbackDelay = 0.2f});
  }

  engine::RectTransform& header_ = engine::RectTransform::Of(engine::SceneObject::Create("Header"));
  engine::RectTransform& info_ = engine::RectTransform::Of(engine::SceneObject::Create("Info"));
  engine::CanvasGroup& buttons_ =
      engine::SceneObject::Create("Buttons").AddComponent<engine::CanvasGroup>();
  std::unique_ptr<UIMarloHeaderInfoCommonAnimator> animator_;
  int hidden_ = 0;
};

TEST_F(HeaderAnimator, AShowSlidesInFromOneScreenAwayAndTheButtonsWaitForTheirDelay) {
  animator_->Reset(false);
  // The two parts leave in opposite directions by 960: the header from -100 up to 860, the info
  // from 200 down to -760.
  EXPECT_EQ(header_.AnchoredPosition(), engine::Vec2(0, 860));
  EXPECT_EQ(info_.AnchoredPosition(), engine::Vec2(0, -760));
  EXPECT_FALSE(buttons_.BlocksRaycasts());
  animator_->Show();
  StepSeconds(0.3);
  EXPECT_FALSE(buttons_.BlocksRaycasts());
  StepSeconds(0.1);
  EXPECT_EQ(header_.AnchoredPosition(), engine::Vec2(0, -100));
  EXPECT_EQ(info_.AnchoredPosition(), engine::Vec2(0, 200));
  EXPECT_TRUE(buttons_.BlocksRaycasts());
  StepSeconds(0.4);
  EXPECT_EQ(buttons_.Alpha(), 1);
}

TEST_F(HeaderAnimator, AHideCallsBackAfterItsDelayOnceAndARepeatRestartsIt) {
  animator_->Hide();
  StepSeconds(0.3);
  animator_->Hide();
  StepSeconds(0.5);
  // This is 0.8 s after the first hide but only 0.5 s after the second. A callback left over from
  // the first would have come within 0.6 s of it, so zero here shows that the repeat replaced it.
  EXPECT_EQ(hidden_, 0);
  StepSeconds(0.1);
  EXPECT_EQ(hidden_, 1);
  EXPECT_EQ(buttons_.Alpha(), 0);
  StepSeconds(1);
  EXPECT_EQ(hidden_, 1);
}

TEST_F(HeaderAnimator, ADisposalMidwayLeavesEverythingShownInPlace) {
  animator_->Hide();
  StepSeconds(0.2);
  animator_->Dispose();
  EXPECT_EQ(header_.AnchoredPosition(), engine::Vec2(0, -100));
  EXPECT_EQ(info_.AnchoredPosition(), engine::Vec2(0, 200));
  EXPECT_EQ(buttons_.Alpha(), 1);
  EXPECT_TRUE(buttons_.BlocksRaycasts());
  StepSeconds(1);
  EXPECT_EQ(hidden_, 0);
}

// A header hung from the middle of its frame comes nearer the frame's top when the window turns
// and the frame grows shorter: at rest, with no slide, its clip is measured again at once and
// ends at its top edge, where the line kept from the taller frame cut it.
TEST_F(HeaderAnimator, AWindowTurnedWhileTheHeaderRestsMeasuresItsClipAgain) {
  const Ref<Context> level = CreateLevelContext();
  engine::SceneObject& frame = engine::SceneObject::Create("Frame");
  engine::RectTransform::Of(frame).SetSize({1080, 1920});
  engine::RectTransform& title =
      engine::RectTransform::Of(engine::SceneObject::Create("Title", &frame));
  title.SetSize({1000, 200});
  title.SetAnchoredPosition({0, 600});
  UIMarloHeaderInfoCommonAnimator animator(MarloHeaderInfoAnimationArgs{
      .header = title, .screen = level->GetSharedObject<EngineScreenSizeTracker>()});
  Step(2);
  const auto top = [](const engine::RectTransform& rect) { return rect.WorldRect().Max().y; };
  // The test adds no mask itself, so the one found here comes from the animator.
  const engine::Mask* clip = title.Object().GetComponentInParent<engine::Mask>();
  ASSERT_TRUE(clip);
  // The title is 200 high and centred 600 above the frame's middle, so its top is at 600 + 100 =
  // 700.
  EXPECT_NEAR(top(engine::RectTransform::Of(clip->Object())), 700, 0.5f);
  // The frame's half height falls from 960 to 800, so the gap above the title shrinks from 260 to
  // 100.
  engine::RectTransform::Of(frame).SetSize({1920, 1600});
  engine_->SetScreen({1000, 600});
  Step(2);
  EXPECT_EQ(title.AnchoredPosition(), engine::Vec2(0, 600));
  EXPECT_NEAR(top(title), 700, 0.5f);
  EXPECT_NEAR(top(engine::RectTransform::Of(clip->Object())), 700, 0.5f);
  animator.Dispose();
}

}  // namespace
}  // namespace zavudu::testing
