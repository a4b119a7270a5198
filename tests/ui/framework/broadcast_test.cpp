/*
 * Follows messages from the static report calls of MessageBroadcaster to what the player sees.
 * Listeners of MessageAdded receive them, and the presenter turns warnings into a limited number
 * of views, while info and event messages take turns on one shared line. Start writes the
 * templates, then starts the canvas, then fetches the presenter. The tests call it themselves
 * because the last one has to report a message before a canvas exists.
 */
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "system_ui_test.h"
#include "ui/framework/system/broadcast_message_presenter.h"
#include "ui/framework/system/message_broadcaster.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;

class Broadcasts : public SystemUiTest {
 protected:
  /// The warning views on screen.
  int ActiveViews() {
    int active = 0;
    // A view is counted by its own active flag and a name that begins with Message, so one that is
    // switched off but still in the tree is left out.
    canvas_->Hierarchy->Object().ForEachInTree([&](const engine::SceneObject& object) {
      if (object.Name().starts_with("Message") && object.ActiveSelf()) ++active;
    });
    return active;
  }

  void Start() {
    WriteTemplates();
    canvas_ = StartCanvas();
    presenter_ = root_->GetSharedObject<BroadcastMessagePresenter>();
    event_ = canvas_->Hierarchy->Object().Find("Event/Text")->GetComponent<engine::Text>();
  }

  Ref<UISystemCanvas> canvas_;
  Ref<BroadcastMessagePresenter> presenter_;
  Ref<engine::Text> event_;
};

TEST_F(Broadcasts, TwentyWarningsInOneFrameShowAtMostFifteenViews) {
  Start();
  int delivered = 0;
  root_->GetSharedObject<MessageBroadcaster>()->MessageAdded.Subscribe(this, [&] { ++delivered; });
  for (int i = 0; i < 20; ++i) {
    MessageBroadcaster::ReportMessage({.type = MessageType::Warning, .Message = Format("W{0}", i)});
  }
  Step();
  EXPECT_EQ(delivered, 20);
  // All 20 messages reach the listener; the limit of 15 applies to the views. After 3.1 seconds
  // none is left, so the 5 beyond the limit do not move into the freed places.
  EXPECT_EQ(presenter_->VisibleCount(), 15u);
  EXPECT_EQ(ActiveViews(), 15);
  StepSeconds(3.1);
  EXPECT_EQ(presenter_->VisibleCount(), 0u);
  EXPECT_EQ(ActiveViews(), 0);
}

TEST_F(Broadcasts, AnIdenticalTextWaitsAndTheEventLineShowsInfo) {
  Start();
  presenter_->ShowInfo("Saved");
  presenter_->ShowInfo("Other");
  presenter_->ShowInfo("Saved");
  Step();
  EXPECT_EQ(event_->GetText(), "Saved");
  StepSeconds(0.5);
  EXPECT_EQ(event_->GetText(), "Other");
  // The first Saved gave way to Other within 0.5 seconds, but after another 0.5 the repeated Saved
  // has not followed.
  StepSeconds(0.5);
  EXPECT_EQ(event_->GetText(), "Other");
  EXPECT_EQ(event_->FontSize(), 50);

  // Info lines run in unscaled time, so they show while the game stands still.
  engine::time::SetScale(0);
  MessageBroadcaster::ReportInfo("+5", 30);
  Step(2);
  EXPECT_EQ(event_->GetText(), "+5");
  EXPECT_EQ(event_->FontSize(), 30);
  EXPECT_TRUE(event_->Object().Parent()->ActiveSelf());
  StepSeconds(2.6);
  EXPECT_FALSE(event_->Object().Parent()->ActiveSelf());
}

// An info line that would shrink too far to be read to fit the event line breaks at its middle
// space into two lines a size smaller, on a plate grown to hold both; one that shrinks a little
// keeps to its line.
TEST_F(Broadcasts, AnInfoLineTooLongToReadShrunkBreaksInTwo) {
  Start();
  const engine::RectTransform& back =
      *canvas_->Hierarchy->Object().Find("Event/Back")->GetComponent<engine::RectTransform>();
  presenter_->ShowInfo("Shoot the helmet off, then the head");
  Step();
  ASSERT_GT(event_->PreferredWidth(), 800) << "wider than the line";
  ASSERT_LT(event_->PreferredWidth(), 1000) << "short enough to shrink";
  EXPECT_EQ(event_->GetText().find('\n'), std::string::npos);
  EXPECT_EQ(back.Height(), 100);

  // In these 65 characters the space nearest the middle is the one after "first", which leaves
  // lines of 33 and 31. The size becomes 50 * 0.87 = 43.5 and the plate 2 * 87 = 174 high.
  presenter_->ShowInfo("Crowns and helmets stop the first shot of every wave: shoot again");
  StepSeconds(0.5);
  EXPECT_EQ(event_->GetText(),
            "Crowns and helmets stop the first\nshot of every wave: shoot again");
  EXPECT_FLOAT_EQ(event_->FontSize(), 50 * 0.87f);
  EXPECT_EQ(event_->Layout().lineCount, 2);
  EXPECT_EQ(event_->Layout().scale, 1) << "shrunk to fit";
  EXPECT_FLOAT_EQ(back.Height(), 100 * 2 * 0.87f);

  // An event line after it keeps the size that the info line was given, on one line.
  StepSeconds(3);
  MessageBroadcaster::ReportEvent("Wave 2");
  StepSeconds(0.5);
  EXPECT_EQ(event_->GetText(), "Wave 2");
  // The line returns to the requested 50, not the reduced 43.5, so the shrinking does not build up
  // from one message to the next.
  EXPECT_FLOAT_EQ(event_->FontSize(), 50);
  EXPECT_FLOAT_EQ(back.Height(), 100);
}

TEST_F(Broadcasts, WithoutAListenerAMessageWaitsAndWithoutABroadcasterItIsDropped) {
  MessageBroadcaster::ReportInfo("early");
  EXPECT_THAT(TakeReportKeys(), ElementsAre("RUNTIME_WARNING"));

  WriteTemplates({"BroadcastMessage"});
  StartCanvas();
  MessageBroadcaster::ReportEvent("Boss!");
  MessageBroadcaster::ReportMessage({.Message = ""});
  Step(2);
  EXPECT_THAT(TakeReportKeys(), ElementsAre("MINOR_RUNTIME_ERROR", "MINOR_RUNTIME_ERROR"));
  std::vector<std::string> texts;
  root_->GetSharedObject<MessageBroadcaster>()->MessageAdded.Subscribe(
      this, [&](const MessageEventArguments& message) { texts.push_back(message.Message); });
  // Only "Boss!" reaches the late listener: "early" was reported with no broadcaster to hold it,
  // and the empty text is not passed on.
  Step();
  EXPECT_THAT(texts, ElementsAre("Boss!"));
  EXPECT_THAT(TakeLog(), ::testing::Contains(::testing::HasSubstr("Report Info Boss!")));
}

}  // namespace
}  // namespace zavudu::testing
