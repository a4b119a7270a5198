#pragma once

#include "engine/assets/asset_source.h"
#include "engine/behaviour/behaviour_task.h"

namespace engine {

/// One owner's copy of a tree: its tasks and its variables.
struct TreeInstance : Tracked {
  std::unique_ptr<BehaviourTask> root;
  /// The locals, and the globals that the tree names.
  VariableScope variables;
  std::vector<std::shared_ptr<Variable>> locals;
};

/// Makes tasks and variables from an expanded tree document (docs/world.md has the form).
class TreeBuilder {
 public:
  /// `tree` is null when the document is only being checked, and `assets` for the resources.
  TreeBuilder(BehaviourTree* tree, AssetSource* assets, VariableScope& globals);

  /// Throws one `DataError` with all that is wrong. Call it once.
  std::unique_ptr<TreeInstance> Build(const DataNode& document);

 private:
  void DeclareAll(const DataNode& node);
  void Declare(const DataNode& declaration, bool global);
  std::shared_ptr<Variable> MakeVariable(const DataNode& declaration) const;
  std::unique_ptr<BehaviourTask> BuildTask(const DataNode& node);
  void LoadInputs(BehaviourTask& task, const DataNode& node);

  BehaviourTree* tree_;
  AssetSource* assets_;
  VariableScope& globals_;
  std::unique_ptr<TreeInstance> instance_ = std::make_unique<TreeInstance>();
  DataErrors errors_;
};

}  // namespace engine
