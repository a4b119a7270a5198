/*
 * Walks through the request for data consent, from the first showing to the stored answer. Ask
 * fetches the controller, sets the callback and runs one frame, after which Hierarchy gives the
 * screen, or nothing when none is shown. The tests tap the box and the button and watch the
 * callback count in accepted_, the state of the screen and the GDPRAccepted flag in local data.
 */
#include "core/storage/local_data.h"
#include "support/engine/touches.h"
#include "system_ui_test.h"
#include "ui/framework/consent/gdpr_controller.h"

namespace zavudu::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class Consent : public SystemUiTest {
 protected:
  Consent() {
    StartLocalData();
    // Only two of the texts are given, so the others show their keys, such as UI_GDPR_Text1.
    LoadContent(
        R"({"lang_texts": {"UI_GDPR_Title": "Your data", "UI_GDPR_ContinueButton": "Continue"}})");
  }

  Ref<GDPRController> Ask() {
    const Ref<GDPRController> controller = permanent_->GetSharedObject<GDPRController>();
    controller->SetAcceptCallback({this, [this] { ++accepted_; }});
    Step();
    return controller;
  }

  int accepted_ = 0;
};

TEST_F(Consent, TheButtonWorksOnlyWhileTheBoxIsTickedAndConsentIsKept) {
  WriteTemplates();
  StartCanvas();
  const Ref<GDPRController> controller = Ask();
  const Ref<UIGDPRHierarchy> screen = controller->Hierarchy();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->Object().ActiveInHierarchy());
  EXPECT_EQ(screen->title->GetText(), "Your data");
  EXPECT_EQ(screen->acceptButtonLabel->GetText(), "Continue");
  EXPECT_EQ(screen->text1->GetText(), "UI_GDPR_Text1");
  EXPECT_FALSE(screen->toggle->IsOn());
  EXPECT_FALSE(screen->acceptButton->Interactable());
  // The image has a material while the button is off and loses it once the box is ticked.
  EXPECT_TRUE(screen->acceptButtonImage->GetMaterial());

  engine::testing::Tap(*screen->acceptButton);
  EXPECT_EQ(accepted_, 0);
  // The box is tapped on, off and on again, so the button is seen to follow it in both directions.
  engine::testing::Tap(*screen->toggle);
  EXPECT_TRUE(screen->acceptButton->Interactable());
  EXPECT_FALSE(screen->acceptButtonImage->GetMaterial());
  engine::testing::Tap(*screen->toggle);
  EXPECT_FALSE(screen->acceptButton->Interactable());
  engine::testing::Tap(*screen->toggle);
  engine::testing::Tap(*screen->acceptButton);
  EXPECT_EQ(accepted_, 1);
  EXPECT_FALSE(screen->Object().ActiveSelf());
  EXPECT_TRUE(GDPRController::Accepted());
  EXPECT_TRUE(LocalData::GetValueSafe<bool>("GDPRAccepted"));
}

// Continue tapped before the box is ticked springs the box's row and flashes its label in the
// warning colour, and a line says what to do; the row and the colour come back to rest, and the
// line stays until the box is ticked.
TEST_F(Consent, ContinueTappedTooEarlyPointsAtTheBoxAndSaysWhy) {
  WriteTemplates();
  StartCanvas();
  const Ref<UIGDPRHierarchy> screen = Ask()->Hierarchy();
  ASSERT_TRUE(screen);
  engine::SceneObject& row = *screen->toggle->Object().Parent();
  // Both resting values are copied before the tap, since the animation changes the live ones.
  const engine::Vec3 rest = row.LocalScale();
  const engine::Color ink = screen->toggleLabel->GetColor();
  EXPECT_FALSE(screen->refusedHint->Object().ActiveInHierarchy()) << "no hint before a refusal";
  engine::testing::Tap(*screen->acceptButton);
  // Five frames land in the middle of the spring and the flash; after a further 1.5 seconds both
  // are over.
  Step(5);
  EXPECT_GT(row.LocalScale().x, rest.x + 0.01f) << "the row springs";
  const engine::Color flashed = screen->toggleLabel->GetColor();
  EXPECT_GT(flashed.r, 0.9f) << "the label turns the warning colour";
  EXPECT_LT(flashed.g, 0.1f);
  EXPECT_TRUE(screen->refusedHint->Object().ActiveInHierarchy());
  EXPECT_EQ(screen->refusedHint->GetText(), "UI_GDPR_TickTheBox");
  EXPECT_EQ(accepted_, 0);
  StepSeconds(1.5);
  EXPECT_EQ(row.LocalScale(), rest) << "and rests again";
  EXPECT_EQ(screen->toggleLabel->GetColor(), ink);
  EXPECT_TRUE(screen->refusedHint->Object().ActiveInHierarchy());
  engine::testing::Tap(*screen->toggle);
  EXPECT_FALSE(screen->refusedHint->Object().ActiveInHierarchy());
  engine::testing::Tap(*screen->acceptButton);
  // These are the same five frames that caught the spring earlier, so a spring after an accepted
  // tap would show here.
  Step(5);
  EXPECT_EQ(row.LocalScale(), rest) << "a working button leaves it still";
  EXPECT_EQ(accepted_, 1);
}

TEST_F(Consent, WithoutAScreenNothingIsAsked) {
  WriteTemplates({"GDPR"});
  StartCanvas();
  EXPECT_FALSE(Ask()->Hierarchy());
  EXPECT_THAT(TakeLog(),
              Contains(HasSubstr("Don't forget to assign GDPR screen to the UISystemConfig!")));
  // A missing screen does not count as consent.
  EXPECT_EQ(accepted_, 0);
}

TEST_F(Consent, OnceGivenItIsNeverAskedAgain) {
  WriteTemplates();
  StartCanvas();
  LocalData::SetValue("GDPRAccepted", true);
  EXPECT_FALSE(Ask()->Hierarchy());
  // The callback does not run for an answer stored earlier, so code that only waits for it would
  // wait in vain; Accepted gives the stored state.
  EXPECT_EQ(accepted_, 0);
}

}  // namespace
}  // namespace zavudu::testing
