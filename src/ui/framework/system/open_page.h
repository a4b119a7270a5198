#pragma once

#include <optional>
#include <string>

#include "engine/math/vector.h"

namespace engine {
class SceneObject;
}

namespace zavudu {

/// Opens a web page outside the game and says so in a short notice, or that it could not be
/// opened; the game itself stays where it is. An address without a scheme is a page that ships
/// with the game, named from the package folder; when no browser opens it, the notice says where
/// its file is, for long enough to read the path. The notice shows at `noticeAt`, a world point of
/// the screen, where the caller has room for it, and otherwise on the notices' own line.
void OpenPage(const std::string& url, std::optional<engine::Vec2> noticeAt = {});

/// The world point of a view's spot for that notice; none without a spot.
std::optional<engine::Vec2> NoticePointOf(const engine::SceneObject* spot);

}  // namespace zavudu
