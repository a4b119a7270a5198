#include "ui/framework/system/open_page.h"

#include "content/localisation/localisation.h"
#include "engine/platform/device.h"
#include "ui/framework/system/message_broadcaster.h"

namespace zavudu {

// The notices are built in, since a page may be opened before the language file is there.
void OpenPage(const std::string& url) {
  const bool opened = engine::Get<engine::Device>().OpenAddress(url);
  MessageBroadcaster::ReportInfo(Localisation::Get(opened ? "UI_PageOpened" : "UI_PageNotOpened"));
}

}  // namespace zavudu
