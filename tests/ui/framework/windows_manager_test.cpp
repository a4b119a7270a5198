/*
 * Tests how WindowsManager queues, forces and closes windows by number, and what it announces. The
 * fixture records GlobalWindowsEvent::currentWindow at each event, and the tests compare that
 * record, the current window and the shown HUD elements with the calls made. The record is not
 * cleared, so an expected list covers its test from the first call.
 */
#include "ui/framework/windows/windows_manager.h"

#include "ui_framework_test.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WindowsTest : public UiFrameworkTest {
 protected:
  WindowsTest() {
    AddElement("SHOOTING");
    AddElement("SHOP");
    ui_->UpdateHud(3, HudLayer::ByGameMode);
    // The number is a static, so the handler has to copy it while the event is raised; the next
    // window overwrites it.
    level_->events.Subscribe<GlobalWindowsEvent>(
        this, [this] { announced_.push_back(GlobalWindowsEvent::currentWindow); });
  }

  Ref<WindowsManager> windows_ = level_->GetSharedObject<WindowsManager>();
  std::vector<int32_t> announced_;
};

TEST_F(WindowsTest, WindowsWaitInLineAndTheLastCloseIsAnnounced) {
  windows_->OpenWindow(1);
  windows_->OpenWindow(3);
  windows_->OpenWindow(2);
  EXPECT_THAT(Shown(), ElementsAre("SHOP"));
  // Window 2 is only waiting here, and closing it by number leaves it in line: it still opens
  // after 3, as the record 1, 3, 2, 0 shows.
  windows_->CloseWindow(2);
  EXPECT_EQ(windows_->CurrentWindow(), 1);
  windows_->CloseWindow();
  EXPECT_EQ(windows_->CurrentWindow(), 3);
  windows_->CloseWindow();
  EXPECT_THAT(Shown(), ElementsAre("SHOOTING", "SHOP"));
  windows_->CloseWindow();
  EXPECT_EQ(windows_->CurrentWindow(), 0);
  EXPECT_THAT(Shown(), ElementsAre("SHOOTING"));
  EXPECT_THAT(announced_, ElementsAre(1, 3, 2, 0));
}

TEST_F(WindowsTest, AForcedWindowReturnsToTheOneItPushedAsideIfThatOneAsks) {
  windows_->OpenWindow(1);
  windows_->OpenWindow(3);
  // Forcing 2 replaces 1 at once, with no 0 announced between them.
  windows_->OpenWindow(2, true);
  EXPECT_EQ(windows_->CurrentWindow(), 2);
  EXPECT_TRUE(windows_->IsOpenOrWaiting(1)) << "pushed aside, it waits to come back";
  EXPECT_FALSE(windows_->IsOpenOrWaiting(3)) << "the line was dropped";
  windows_->CloseWindow();
  EXPECT_EQ(windows_->CurrentWindow(), 1);
  EXPECT_TRUE(windows_->IsOpenOrWaiting(1));
  EXPECT_THAT(Shown(), ElementsAre("SHOP"));
  windows_->CloseWindow();
  EXPECT_EQ(windows_->CurrentWindow(), 0);

  windows_->OpenWindow(3);
  windows_->OpenWindow(1, true);
  EXPECT_FALSE(windows_->IsOpenOrWaiting(3)) << "its row does not ask to come back";
  windows_->CloseWindow();
  EXPECT_EQ(windows_->CurrentWindow(), 0);
  // 0 means no window, so it does not count as open even while CurrentWindow() returns it.
  EXPECT_FALSE(windows_->IsOpenOrWaiting(0));
  EXPECT_THAT(announced_, ElementsAre(1, 2, 1, 0, 3, 1, 0));
}

// A forced window drops the line, but not a waiting window whose row asks to come back: the
// chapters map behind a tab keeps its place when an offer is forced over the tab.
TEST_F(WindowsTest, AForcedWindowKeepsTheWaitingOnesThatAskToComeBack) {
  windows_->OpenWindow(1);
  windows_->OpenWindow(3, true);
  windows_->OpenWindow(2, true);
  EXPECT_EQ(windows_->CurrentWindow(), 2);
  EXPECT_FALSE(windows_->IsOpenOrWaiting(3)) << "its row does not ask to come back";
  EXPECT_TRUE(windows_->IsOpenOrWaiting(1)) << "it still waits behind the forced one";
  windows_->CloseWindow();
  EXPECT_EQ(windows_->CurrentWindow(), 1);
  windows_->CloseWindow();
  EXPECT_EQ(windows_->CurrentWindow(), 0);
}

TEST_F(WindowsTest, AWindowWithoutARowClosesTheCurrentOneAndReopeningReapplies) {
  windows_->OpenWindow(1);
  // Opening the current window again does not queue it: it is announced a second time.
  windows_->OpenWindow(1);
  EXPECT_THAT(announced_, ElementsAre(1, 1));
  windows_->OpenWindow(3);
  // The forced window has no row, so none is open, and the one pushed aside waits behind the next.
  windows_->OpenWindow(77, true);
  EXPECT_EQ(windows_->CurrentWindow(), 0);
  EXPECT_THAT(Shown(), ElementsAre("SHOOTING"));
  // 3 opens at once as nothing is current, and when it is shut the waiting 1 returns.
  windows_->SetWindow(3, true);
  windows_->SetWindow(3, false);
  EXPECT_EQ(windows_->CurrentWindow(), 1);
}

TEST_F(WindowsTest, CloseAllAndDisposalDropTheLineSoNothingReachesTheNextLevel) {
  windows_->OpenWindow(2);
  windows_->OpenWindow(3);
  windows_->CloseAll();
  EXPECT_EQ(windows_->CurrentWindow(), 0);
  // 3 is not in the record: CloseAll drops it instead of letting it follow 2.
  EXPECT_THAT(announced_, ElementsAre(2, 0));

  windows_->OpenWindow(2);
  windows_->OpenWindow(3);
  level_->Dispose();
  // The static outlives the level, so disposal has to set it back to 0.
  EXPECT_EQ(GlobalWindowsEvent::currentWindow, 0);
  EXPECT_THAT(announced_, ElementsAre(2, 0, 2, 0));
}

}  // namespace
}  // namespace zavudu::testing
