#pragma once

#include "engine/assets/asset_source.h"
#include "engine/behaviour/behaviour_task.h"
#include "engine/scene/component.h"

namespace engine {

struct TreeInstance;

/// A tree's file, expanded and checked against the `BehaviourCatalog`.
struct BehaviourTreeAsset {
  static constexpr std::string_view kEndings = ".tree.json";
  static Asset<BehaviourTreeAsset> Decode(const AssetFile& file);

  DataNode document;
  Ref<AssetSource> source;
};

/// Runs its own copy of a tree, one tick a frame, from the first frame on which it is enabled.
/// Disabling it ends the running tasks at once, and enabling it starts again from the root. A task
/// may stop, replace or destroy the tree that is ticking it.
class BehaviourTree final : public Component {
 public:
  BehaviourTree();
  ~BehaviourTree() override;

  void Fields(FieldList& fields) override;
  void OnFieldsChanged() override;

  /// Ends the present tree and takes a fresh copy of `tree`, which may be null.
  void SetTree(Asset<BehaviourTreeAsset> tree);

  /// This copy's variables, with the globals that it names; empty without a tree.
  VariableScope& Variables();
  /// Changes a variable in place. False when the tree has none of that name and exactly that type;
  /// an object is a `Ref<SceneObject>`.
  template <class T>
  bool SetVariable(std::string_view name, T value) {
    return Variables().Set(name, std::move(value));
  }
  /// A lasting handle; not bound when the tree has no variable of that name and type.
  template <class T>
  SharedVariable<T> GetVariable(std::string_view name) {
    return Variables().Find<T>(name);
  }

  /// Lets a tree that has finished or was stopped run again from its root.
  void Start() { wanted_ = true; }
  void Stop();
  bool IsRunning() const;

  /// Whether a finished tree starts again on the next frame.
  void SetRestartWhenComplete(bool restart) { restartWhenComplete_ = restart; }
  /// Whether each new start puts the local variables back to what they were at the first.
  void SetResetValuesOnRestart(bool reset) { resetValuesOnRestart_ = reset; }

 private:
  friend class BehaviourTrees;

  void OnEnable() override;
  void OnDisable() override;
  void Tick();
  void PrepareVariables();

  Asset<BehaviourTreeAsset> tree_;
  bool restartWhenComplete_ = false;
  bool resetValuesOnRestart_ = false;

  std::unique_ptr<TreeInstance> instance_;
  bool wanted_ = true;
  bool hasStarted_ = false;
};

}  // namespace engine
