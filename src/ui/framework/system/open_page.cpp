#include "ui/framework/system/open_page.h"

#include "engine/platform/device.h"
#include "ui/framework/system/message_broadcaster.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {

void OpenPage(const std::string& url) {
  const bool opened = engine::Get<engine::Device>().OpenAddress(url);
  MessageBroadcaster::ReportInfo(UiText(opened ? "UI_PageOpened" : "UI_PageNotOpened"));
}

}  // namespace zavudu
