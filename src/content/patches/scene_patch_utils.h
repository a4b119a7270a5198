#pragma once

#include <string>

namespace engine {
class DataNode;
}

/// Changes objects of the active scene. A scene patch maps scene names to objects by name or path;
/// an object patch is "null" (destroy it) or a map whose keys are, in this order of precedence, a
/// child ("#0" for the first, or a path below the object), a component type ("null" removes it,
/// else its members by name) or a member of the object itself. Objects that are not found are
/// skipped; a member that cannot be set is a warning.
namespace zavudu::ScenePatchUtils {

/// Applies the entry of the active scene's name; throws `engine::DataError` for a malformed one.
void ApplyPatch(const engine::DataNode& patchJson);
/// Parses and applies a scene patch. A developer method.
void ApplyPatchString(const std::string& source);

}  // namespace zavudu::ScenePatchUtils
