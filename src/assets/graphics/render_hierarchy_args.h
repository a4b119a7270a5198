#pragma once

#include <array>
#include <memory>
#include <string>

#include "assets/graphics/render_hierarchy_parser.h"
#include "core/tasks/task.h"
#include "engine/assets/asset_source.h"
#include "foundation/pools/object_pool.h"

namespace engine {
class Bundle;
class SceneObject;
struct Template;
}  // namespace engine

namespace zavudu {

class FileHolder;
struct RenderHierarchyArgs;

/// One of the eight steps of a queued instantiation. It does its step on its args, which own it,
/// and completes whatever the outcome, so the queue always reaches the last step.
class RenderHierarchyStepTask : public ISortableTask {
 public:
  explicit RenderHierarchyStepTask(RenderHierarchyArgs& args) : args_(args) {}

  /// Does the work, then raises `Completed`.
  void Start() override;

 protected:
  virtual void Work() = 0;

  RenderHierarchyArgs& args_;
};

/// One instantiation on its way through the steps. The direct forms make one for a call; the
/// queued form takes one from a pool, and its last step clears it and gives it back.
struct RenderHierarchyArgs {
  static constexpr size_t kSteps = 8;

  RenderHierarchyArgs();
  ~RenderHierarchyArgs();

  FileHolder* File() const { return file_; }
  /// Takes the holder's template when none is known yet.
  void SetFile(FileHolder* holder);
  const engine::Asset<engine::Template>& Template() const { return template_; }
  /// Also kept on the holder.
  void SetTemplate(engine::Asset<engine::Template> found);
  /// Forgets the holder, the bundle, the template, the meta, the result and the callback.
  void Clear();
  /// The holder's file url; empty without a holder.
  std::string ToString() const;

  engine::Bundle* assetBundle = nullptr;
  /// Given the instance, or null, by the seventh step of the queued form.
  Delegate<void(engine::SceneObject*)> callback;
  std::string templatePath;
  /// Empty means "renderHiearchyMeta".
  std::string metaFilePath;
  std::shared_ptr<RenderHierarchy> renderHierarchy;
  engine::SceneObject* result = nullptr;
  engine::Asset<engine::TextAsset> textAsset;
  float priority = 0;
  /// Made once, in step order, each bound to this record.
  std::array<std::unique_ptr<RenderHierarchyStepTask>, kSteps> tasks;
  ObjectPool<RenderHierarchyArgs>* pool = nullptr;
  bool synchronous = false;
  /// Tried before the default parser; may be null.
  const IRenderHierarchyParser* customParser = nullptr;
  std::string nameTag;

 private:
  FileHolder* file_ = nullptr;
  engine::Asset<engine::Template> template_;
};

/// The steps' own work, shared by the direct and the queued forms. Each is true when the next step
/// can go on.
namespace RenderHierarchySteps {

bool GetMeta(RenderHierarchyArgs& args);
bool LoadMetaText(RenderHierarchyArgs& args);
bool FindTemplate(RenderHierarchyArgs& args);
bool LoadTemplate(RenderHierarchyArgs& args);
bool ReadMeta(RenderHierarchyArgs& args);
bool InstantiateTemplate(RenderHierarchyArgs& args);
/// A failed restore with a holder is reported; the instance stays all the same.
bool Restore(RenderHierarchyArgs& args);

}  // namespace RenderHierarchySteps
}  // namespace zavudu
