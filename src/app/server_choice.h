#pragma once

#include <string>

namespace zavudu {

/// Points the content environment of this build at `server` (a base address ending in "/"), which
/// serves the hosting folder: "versions.info" and the stamped files beside it, and takes the
/// statistics at "statistics". Without a server the
/// addresses are those of the package folder, so that everything loads from disk and no socket is
/// opened, and the statistics collector keeps its events. A packaged "ServerConfig.json" is used as
/// it stands when no server is given.
void ChooseServer(const std::string& server);

}  // namespace zavudu
