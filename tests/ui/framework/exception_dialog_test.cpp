/*
 * Checks when the error dialog appears and what it says. The fixture loads one exception row that
 * opens the dialog and one that does not, and Args builds the report that HandleException takes.
 * ShowRetry is the other way in and offers a button that closes the dialog and runs a callback.
 */
#include "support/engine/touches.h"
#include "system_ui_test.h"
#include "tables/exceptions_entry.h"
#include "ui/framework/system/exception_dialog_controller.h"

namespace zavudu::testing {
namespace {

class ErrorDialog : public SystemUiTest {
 protected:
  ErrorDialog() {
    LoadContent(R"({"exceptions": [{"id": 1, "title": "BOOM", "type": 0, "message": "x"},
                                   {"id": 2, "title": "MEH", "type": 2, "message": "x"}]})");
    WriteTemplates();
    WriteResource("version.txt", "1.4.2.77");
    StartCanvas();
    dialog_ = permanent_->GetSharedObject<ExceptionDialogController>();
    view_ = canvas_Object().Find("ExceptionDialog")->GetComponent<ExceptionDialogHierarchy>();
  }
  engine::SceneObject& canvas_Object() {
    return root_->GetSharedObject<UISystemCanvas>()->Hierarchy->Object();
  }
  ExceptionArgs Args(int32_t row, std::string message) {
    ExceptionArgs args;
    // The arguments hold the entry by shared pointer, so it is obtained through shared_from_this
    // to join the existing ownership; wrapping the raw pointer would create a second owner and a
    // double delete.
    args.exceptionEntry = std::static_pointer_cast<const ExceptionsEntry>(
        Store().Get<ExceptionsEntry>(row)->shared_from_this());
    args.exc.type = "runtime_error";
    args.exc.message = std::move(message);
    return args;
  }

  Ref<ExceptionDialogController> dialog_;
  Ref<ExceptionDialogHierarchy> view_;
};

TEST_F(ErrorDialog, TheFirstErrorStaysAndWarningsAreNotShown) {
  EXPECT_FALSE(dialog_->IsShown());
  dialog_->HandleException(Args(2, "slow"));
  EXPECT_FALSE(dialog_->IsShown());
  dialog_->HandleException(Args(1, "disk full"));
  // The dialog is already open, so this error changes nothing and "disk full" stays in the title
  // and the stack text.
  dialog_->HandleException(Args(1, "later"));
  EXPECT_TRUE(dialog_->IsShown());
  EXPECT_EQ(view_->exceptionTitle->GetText(), "Error: disk full");
  EXPECT_EQ(view_->stackText->GetText(), "runtime_error: disk full");
  EXPECT_EQ(view_->versionLabel->GetText(), "Version: 1.4.2.77");
  // HandleException offers no retry, so the close button is the way out here.
  EXPECT_FALSE(view_->retryButton->Object().ActiveSelf());
  Step();
  engine::testing::Tap(*view_->closeButton);
  EXPECT_FALSE(dialog_->IsShown());
}

TEST_F(ErrorDialog, ARetryHidesTheDialogAndTriesAgain) {
  int retries = 0;
  dialog_->ShowRetry("No connection", "The deploy did not load.", {this, [&] { ++retries; }},
                     "Retry");
  Step();
  EXPECT_EQ(view_->retryLabel->GetText(), "Retry");
  engine::testing::Tap(*view_->retryButton);
  EXPECT_EQ(retries, 1);
  EXPECT_FALSE(dialog_->IsShown());
}

}  // namespace
}  // namespace zavudu::testing
