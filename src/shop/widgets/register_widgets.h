#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

class TypeRegistry;

/// The parts of shop item widgets, in the order in which a widget makes them: the timers must
/// come after every purchase part, whose events they follow.
void RegisterWidgets(TypeRegistry& registry);
void RegisterWidgetViews(engine::ComponentCatalog& catalog);

}  // namespace zavudu
