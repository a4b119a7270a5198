#pragma once

#include <map>
#include <string>

#include "engine/images/sprite.h"
#include "engine/loop/engine.h"
#include "engine/text/rich_text.h"

namespace engine {

struct InlineSprite {
  Asset<Sprite> sprite;
  /// 1 is about as high as a line.
  float scale = 1;
  std::optional<SpriteMetrics> metrics;
};

/// The sprites that the tag <sprite="NAME"> can name.
class InlineSprites final : public Module {
 public:
  /// Replaces one of that name. Texts that already name it show it from now on.
  void Register(std::string name, InlineSprite sprite);
  void Unregister(const std::string& name);
  /// A registered one, or else the resource "ATLAS#name"; its sprite is null when there is neither.
  InlineSprite Find(std::string_view name) const;
  /// Rises with every change.
  int Version() const { return version_; }

 private:
  std::map<std::string, InlineSprite, std::less<>> sprites_;
  int version_ = 0;
};

}  // namespace engine
