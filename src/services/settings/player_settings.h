#pragma once

namespace zavudu {

class TypeRegistry;

/// Adds the settings for language, vibration, sound and music.
void RegisterPlayerSettings(TypeRegistry& registry);

}  // namespace zavudu
