#include "ui/framework/system/open_page.h"

#include "content/localisation/localisation.h"
#include "engine/files/folders.h"
#include "engine/files/paths.h"
#include "engine/net/web_address.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "foundation/text/format.h"
#include "ui/framework/system/message_broadcaster.h"

namespace zavudu {
namespace {

/// A page that ships with the game can still be read without a browser, so its notice says where
/// it lies: from the game's folder, which holds the package, as short as a phone's line allows.
std::string NotOpenedNotice(const std::string& url) {
  if (engine::HasScheme(url) || !engine::PackagedFile(url))
    return Localisation::Get("UI_PageNotOpened");
  const std::string file = engine::JoinPath(engine::FileNameOf(engine::PackageFolder()), url);
  return Format(Localisation::Get("UI_PackagedPageNotOpened"), file);
}

}  // namespace

// The notices are built in, since a page may be opened before the language file is there.
void OpenPage(const std::string& url, std::optional<engine::Vec2> noticeAt) {
  const bool opened = engine::Get<engine::Device>().OpenAddress(url);
  std::string notice = opened ? Localisation::Get("UI_PageOpened") : NotOpenedNotice(url);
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
