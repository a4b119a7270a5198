#include "ui/framework/system/leave_game.h"

#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "ui/framework/system/message_broadcaster.h"
#include "ui/framework/system/open_page.h"
#include "ui/framework/system/ui_broadcast_hierarchy.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

constexpr double kSecondPressSeconds = 2;

struct FirstPress {
  const engine::Engine* engine = nullptr;
  double at = 0;
};

/// The notices' place at the foot of the screen, where a phone shows its own. Where a screen keeps
/// buttons there, as the chapters map keeps its tab bar, the hint takes a free notice place.
std::optional<engine::Vec2> Foot() {
  const auto* broadcast = engine::FindComponent<UIBroadcastHierarchy>();
  return NoticePointOf(broadcast ? broadcast->Object().Find("Foot") : nullptr);
}

}  // namespace

void LeaveOnSecondPress(std::optional<engine::Vec2> at) {
  static FirstPress first;
  const double now = engine::time::UnscaledNow();
  // A press of an earlier game, or one long past, is no first press of this one.
  if (first.engine == &engine::Engine::Current() && now - first.at <= kSecondPressSeconds) {
    first = {};
    engine::Engine::Current().RequestQuit();
    return;
  }
  first = {&engine::Engine::Current(), now};
  const std::optional<engine::Vec2> place = at ? at : Foot();
  if (!place) return MessageBroadcaster::ReportInfo(UiText("UI_QuitHint"));
  // It waits where it shows, rising over nothing.
  MessageBroadcaster::ReportInfoAt(UiText("UI_QuitHint"), *place, /*elsewhereIfHiding=*/!at,
                                   engine::Vec2(0, 0), /*keepOnPicture=*/bool(at));
}

}  // namespace zavudu
