#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "support/core/core_test.h"
#include "ui/battle/chapters/ui_marlo_header_info_common_animator.h"

namespace zavudu::testing {
namespace {

class HeaderAnimator : public CoreTest {
 protected:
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

}  // namespace
}  // namespace zavudu::testing
