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
/// None for a page elsewhere.
std::optional<std::string> PackagedPagePath(const std::string& url) {
  if (engine::HasScheme(url) || !engine::PackagedFile(url)) return std::nullopt;
  return engine::JoinPath(engine::FileNameOf(engine::PackageFolder()), url);
}

/// A notice that gives a file's path stays long enough to read it off the screen.
constexpr float kPathNoticeSeconds = 6.0f;

}  // namespace

// The notices are built in, since a page may be opened before the language file is there.
void OpenPage(const std::string& url, std::optional<engine::Vec2> noticeAt) {
  MessageEventArguments notice{.type = MessageType::Info,
                               .position = noticeAt,
                               .buttonDelay = -1,
                               .log = true,
                               .Message = Localisation::Get("UI_PageOpened")};
  if (!engine::Get<engine::Device>().OpenAddress(url)) {
    const std::optional<std::string> file = PackagedPagePath(url);
    notice.Message = file ? Format(Localisation::Get("UI_PackagedPageNotOpened"), *file)
                          : Localisation::Get("UI_PageNotOpened");
    if (file) notice.duration = kPathNoticeSeconds;
  }
  MessageBroadcaster::ReportMessage(std::move(notice));
}

std::optional<engine::Vec2> NoticePointOf(const engine::SceneObject* spot) {
  if (!spot) return std::nullopt;
  const engine::Vec3 at = spot->Position();
  return engine::Vec2(at.x, at.y);
}

}  // namespace zavudu
