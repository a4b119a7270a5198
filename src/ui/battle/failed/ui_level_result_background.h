#pragma once

namespace engine {
class UiImage;
}  // namespace engine

namespace zavudu {

class Context;

namespace UILevelResultBackgroundUtils {

/// Puts the win or defeat background of the current level's provider into `image`, or else the
/// campaign's; without either the image keeps what it shows.
void AssignBackground(Context& context, engine::UiImage& image, bool win);

}  // namespace UILevelResultBackgroundUtils

}  // namespace zavudu
