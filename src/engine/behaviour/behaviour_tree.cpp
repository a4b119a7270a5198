/*
 * Runs one instance of a tree for each component. A module ticks the enabled components in the
 * `BehaviourTrees` phase; each tick starts or continues the root task. `wanted_` says whether the
 * root should be ticked, while the root's own running state says whether a tick is a new start.
 * Both the asset decoder and `SetTree` use `TreeBuilder`, the first only to check the document.
 */
#include "engine/behaviour/behaviour_tree.h"

#include "engine/behaviour/tree_builder.h"
#include "engine/scene/running_list.h"
#include "engine/templates/document_expander.h"

namespace engine {

/// Ticks the enabled trees.
class BehaviourTrees final : public Module {
 public:
  BehaviourTrees() {
    Engine::Current().Phase(FramePhase::BehaviourTrees).Add(this, [this] {
      trees.ForEach([](BehaviourTree& tree) { tree.Tick(); });
    });
  }

  RunningList<BehaviourTree> trees;
};

Asset<BehaviourTreeAsset> BehaviourTreeAsset::Decode(const AssetFile& file) {
  DataNode document = ExpandDocument(file.ReadJson(), file.source, kEndings);
  VariableScope globals;
  // A trial build without a component: the result is dropped, and the globals it declares go into
  // a temporary scope, so errors show at load time and nothing is left behind.
  TreeBuilder(nullptr, &file.source, globals).Build(document);
  return std::make_shared<BehaviourTreeAsset>(BehaviourTreeAsset{std::move(document), file.source});
}

BehaviourTree::BehaviourTree() : instance_(std::make_unique<TreeInstance>()) {}
BehaviourTree::~BehaviourTree() = default;

void BehaviourTree::Fields(FieldList& fields) {
  fields.Add("tree", tree_);
  fields.Add("restartWhenComplete", restartWhenComplete_);
  fields.Add("resetValuesOnRestart", resetValuesOnRestart_);
}

void BehaviourTree::OnFieldsChanged() { SetTree(tree_); }

void BehaviourTree::SetTree(Asset<BehaviourTreeAsset> tree) {
  std::unique_ptr<TreeInstance> fresh = std::make_unique<TreeInstance>();
  if (tree) {
    TreeBuilder builder(this, tree->source.Get(), Get<GlobalVariables>().Scope());
    // Built before anything is changed: if this throws, the present tree keeps running.
    fresh = builder.Build(tree->document);
  }
  Stop();
  // The call may come from a task of the old instance, whose functions are then still on the
  // stack, so the instance is handed over instead of being destroyed on the spot.
  Retire(std::exchange(instance_, std::move(fresh)));
  tree_ = std::move(tree);
  hasStarted_ = false;
  Start();
}

VariableScope& BehaviourTree::Variables() { return instance_->variables; }

void BehaviourTree::Stop() {
  // Set before the abort, so that a `Start` called from an `OnEnd` hook still counts.
  wanted_ = false;
  if (instance_->root) instance_->root->Abort();
}

bool BehaviourTree::IsRunning() const { return wanted_ && IsActiveAndEnabled() && instance_->root; }

void BehaviourTree::OnEnable() {
  Start();
  Get<BehaviourTrees>().trees.Add(*this);
}

void BehaviourTree::OnDisable() {
  Get<BehaviourTrees>().trees.Remove(*this);
  Stop();
}

void BehaviourTree::Tick() {
  if (!IsRunning()) return;
  BehaviourTask& root = *instance_->root;
  // Only for a new start; a tree in mid-run keeps its values.
  if (!root.IsRunning()) PrepareVariables();
  // Cleared first, so that a start asked for by a task during this tick stands.
  wanted_ = restartWhenComplete_;
  // When a task replaces the tree, the old root has been aborted and gives `Failure`, and the
  // `wanted_` set by `SetTree` lets the new root start on the next tick.
  if (root.Tick() == TaskStatus::Running) wanted_ = true;
}

// Values are remembered at the first start, not at the build, so changes made between `SetTree`
// and that start become the ones restored later. Globals are not in `locals` and so are never
// reset.
void BehaviourTree::PrepareVariables() {
  const bool first = !std::exchange(hasStarted_, true);
  for (const auto& variable : instance_->locals) {
    if (first) {
      variable->Remember();
    } else if (resetValuesOnRestart_) {
      variable->Restore();
    }
  }
}

}  // namespace engine
