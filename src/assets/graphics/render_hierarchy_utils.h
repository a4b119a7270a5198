#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "assets/graphics/render_hierarchy_parser.h"
#include "core/ownership.h"

namespace engine {
class Bundle;
class SceneObject;
}  // namespace engine

namespace zavudu {

class FileHolder;
class ITaskQueue;
class TexturesHolder;
struct RenderHierarchyArgs;

/// Instantiates graphics bundles: copies the bundle's template and applies its render meta, so
/// that every renderer's materials get their shaders by name and their properties, textures and
/// tags from the meta.
namespace RenderHierarchyUtils {

/// The textures that may replace a holder's by name; empty unless something fills it.
inline std::map<std::string, engine::Asset<engine::Texture>> externalTextures;

/// What one instantiation gives: the instance (null on failure) and the meta it used.
struct Instance {
  engine::SceneObject* object = nullptr;
  std::shared_ptr<RenderHierarchy> meta;
};

/// The form that callers use: the bundle's template with its meta applied, caching nothing; when
/// that fails and the holder's main object is a template, a plain copy of it. Null on failure.
engine::SceneObject* TryInstantiate(FileHolder& holder);
/// Keeps the template and the parsed meta on the holder for the next call. Falls back to a plain
/// copy.
Instance TryInstantiate(FileHolder& holder, const std::string& nameTag);
/// From a bundle alone; nothing is cached or reported.
Instance TryInstantiate(engine::Bundle& bundle, const std::string& nameTag);
/// Runs the steps on prepared args; the outputs are theirs whatever the outcome.
Instance TryInstantiate(RenderHierarchyArgs& args);
/// Puts the eight steps into `queue`, which runs them in order; the seventh hands the instance, or
/// null, to `callback`, and the eighth gives the args back to the pool. Without a holder, or one
/// with nothing loaded, the callback gets null at once. `parser` may be null.
void TryInstantiateInQueue(ITaskQueue& queue, FileHolder* holder,
                           Delegate<void(engine::SceneObject*)> callback, float priority,
                           const std::string& nameTag, const IRenderHierarchyParser* parser);
/// Args from the pool that the queued form uses.
std::shared_ptr<RenderHierarchyArgs> GetArgs();
/// A copy of the holder's main object without any meta; reported and null when it has none.
engine::SceneObject* Instantiate(FileHolder& holder);

/// Applies `meta` to the instance under `root`. False when the meta does not fit the instance,
/// the root has no `TexturesHolder` while the meta has materials, or `root` is null.
bool RestoreMaterials(RenderHierarchy& meta, engine::SceneObject* root, const std::string& nameTag,
                      const IRenderHierarchyParser* parser);
/// Binds the meta's nodes to the objects and renderers under `root`, and its materials to their
/// slots. A child position that the instance lacks is reported.
bool RestoreHierarchy(RenderHierarchy& meta, engine::SceneObject& root);
/// Finds the shader, makes or updates the material and sets its properties, tags and queue.
void ReadMaterial(TexturesHolder& holder, RenderHierarchyMaterial& material,
                  const IRenderHierarchyParser* parser);
/// Marks the texture's name with "[tag]"; not in retail builds.
void TryAddTag(const std::string& nameTag, const engine::Asset<engine::Texture>& texture);
void TryAssignExternalTextures(TexturesHolder& holder);

}  // namespace RenderHierarchyUtils
}  // namespace zavudu
