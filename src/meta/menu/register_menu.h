#pragma once

namespace zavudu {

class TypeRegistry;

/// The main menu's model and the badge providers of its tabs.
void RegisterMenu(TypeRegistry& registry);

}  // namespace zavudu
