#include "support/app/game_test.h"

#include "app/game_types.h"
#include "core/errors/exc.h"
#include "engine/files/folders.h"
#include "engine/scene/scenes.h"
#include "support/engine/touches.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/framework/system/exception_dialog_controller.h"

namespace zavudu::testing {

GameTest::GameTest() {
  options_.packageFolder = engine::DefaultPackageFolder();
  RestartEngine();
  Exc::ExceptionReceived::Subscribe({this, &GameTest::HandleReport});
  RegisterGameComponents();
}

GameTest::~GameTest() {
  EndGame();
  Exc::ExceptionReceived::Unsubscribe({this, &GameTest::HandleReport});
  for (const ExceptionArgs& report : reports_) ADD_FAILURE() << report.ToString();
}

void GameTest::StartGame(std::string server) {
  executor_ = std::make_unique<Executor>(std::move(server));
  executor_->Start();
}

void GameTest::RelaunchGame() {
  EndGame();
  RestartEngine();
  RegisterGameComponents();
  StartGame();
}

void GameTest::EndGame() {
  if (!executor_) return;
  engine_->Quit();
  executor_.reset();
  engine::FreeRetired();
}

std::vector<ExceptionArgs> GameTest::TakeReports() {
  const std::lock_guard lock(reportsMutex_);
  return std::exchange(reports_, {});
}

void GameTest::HandleReport(ExceptionArgs args) {
  const std::lock_guard lock(reportsMutex_);
  reports_.push_back(std::move(args));
}

bool GameTest::PassChapterStart(int frames) {
  const auto shown = [] {
    const auto map = engine::FindComponent<UIChaptersMapHierarchy>();
    return map && map->playButton && map->playButton->Object().ActiveInHierarchy() ? map : nullptr;
  };
  if (!StepUntil([&] { return shown() != nullptr; }, frames)) return false;
  if (const auto dialog = engine::FindComponent<ExceptionDialogHierarchy>()) {
    engine::testing::Tap(*dialog->closeButton);
  }
  // The buttons answer once the screen has slid in.
  StepSeconds(1);
  engine::testing::Tap(*shown()->playButton->Button);
  return StepUntil([&] { return shown() == nullptr; }, frames);
}

}  // namespace zavudu::testing
