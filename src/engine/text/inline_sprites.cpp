/*
 * Keeps sprites by name and counts every change, so a text can tell that what it read is out of
 * date.
 */
#include "engine/text/inline_sprites.h"

namespace engine {

void InlineSprites::Register(std::string name, InlineSprite sprite) {
  sprites_[std::move(name)] = std::move(sprite);
  ++version_;
}

void InlineSprites::Unregister(const std::string& name) {
  sprites_.erase(name);
  ++version_;
}

InlineSprite InlineSprites::Find(std::string_view name) const {
  if (const auto found = sprites_.find(name); found != sprites_.end()) return found->second;
  InlineSprite resource;
  // Without a '#' an unregistered name gives a null sprite at once.
  if (name.find('#') != std::string_view::npos)
    Guarded([&] { resource.sprite = Resources().Find<Sprite>(name); });
  return resource;
}

}  // namespace engine
