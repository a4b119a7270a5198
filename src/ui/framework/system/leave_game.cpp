#include "ui/framework/system/leave_game.h"

#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "ui/framework/system/message_broadcaster.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

constexpr double kSecondPressSeconds = 2;

struct FirstPress {
  const engine::Engine* engine = nullptr;
  double at = 0;
};

}  // namespace

void LeaveOnSecondPress() {
  static FirstPress first;
  const double now = engine::time::UnscaledNow();
  // A press of an earlier game, or one long past, is no first press of this one.
  if (first.engine == &engine::Engine::Current() && now - first.at <= kSecondPressSeconds) {
    first = {};
    engine::Engine::Current().RequestQuit();
    return;
  }
  first = {&engine::Engine::Current(), now};
  MessageBroadcaster::ReportInfo(UiText("UI_QuitHint"));
}

}  // namespace zavudu
