#include "ui/framework/system/open_page.h"

#include "content/localisation/localisation.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/system/message_broadcaster.h"

namespace zavudu {

// The notices are built in, since a page may be opened before the language file is there.
void OpenPage(const std::string& url, std::optional<engine::Vec2> noticeAt) {
  const bool opened = engine::Get<engine::Device>().OpenAddress(url);
  std::string notice = Localisation::Get(opened ? "UI_PageOpened" : "UI_PageNotOpened");
  if (!noticeAt) return MessageBroadcaster::ReportInfo(std::move(notice));
  MessageBroadcaster::ReportInfoAt(std::move(notice), *noticeAt, /*elsewhereIfHiding=*/false,
                                   /*move=*/std::nullopt);
}

std::optional<engine::Vec2> NoticePointOf(const engine::SceneObject* spot) {
  if (!spot) return std::nullopt;
  const engine::Vec3 at = spot->Position();
  return engine::Vec2(at.x, at.y);
}

}  // namespace zavudu
