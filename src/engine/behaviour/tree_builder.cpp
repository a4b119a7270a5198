/*
 * Turns an expanded tree document into variables and linked tasks. Declarations are collected from
 * the whole document before the first task is built, so a task can use a variable that is declared
 * further down. Errors are gathered along the way and thrown together at the end, so one build
 * reports as many mistakes as it can. A builder serves for one build, as `Build` gives its
 * instance away.
 */
#include "engine/behaviour/tree_builder.h"

#include <fmt/format.h>

#include "engine/behaviour/behaviour_catalog.h"

namespace engine {

/// A field that accepts anything and keeps nothing.
struct AnyValue {};

template <>
struct FieldTraits<AnyValue> {
  // Leaves the node unread, whatever its shape, because other functions here handle these members.
  static void Load(AnyValue&, const DataNode&, const LoadContext&) {}
};

namespace {

/// The members of a node that are not inputs of its task.
constexpr std::string_view kNodeKeys[] = {"type", "name", "children", "variables", "globals"};

const std::vector<DataNode>& ChildrenOf(const DataNode& node) {
  // Static, so that the returned reference stays valid for a node without children.
  static const std::vector<DataNode> kNone;
  const DataNode* children = node.Find("children");
  return children ? children->AsList() : kNone;
}

void CheckSameType(const DataNode& declaration, const Variable& known, const Variable& declared) {
  if (known.Type() == declared.Type()) return;
  declaration.Fail(fmt::format("the variable \"{}\" is already of type {}", declaration.Key(),
                               Get<BehaviourCatalog>().NameOf(known.Type())));
}

}  // namespace

TreeBuilder::TreeBuilder(BehaviourTree* tree, AssetSource* assets, VariableScope& globals)
    : tree_(tree), assets_(assets), globals_(globals) {}

std::unique_ptr<TreeInstance> TreeBuilder::Build(const DataNode& document) {
  errors_.Try([&] {
    DeclareAll(document);
    instance_->root = BuildTask(document);
  });
  // Partly built tasks may lack inputs or children, so the instance is given out only when there
  // was no error.
  errors_.ThrowIfAny();
  return std::move(instance_);
}

void TreeBuilder::DeclareAll(const DataNode& node) {
  // Variables come before globals, so within one node a name in both becomes a local.
  for (const bool global : {false, true}) {
    const DataNode* declarations = node.Find(global ? "globals" : "variables");
    if (!declarations) continue;
    for (const DataNode& each : declarations->AsMap()) errors_.Try([&] { Declare(each, global); });
  }
  for (const DataNode& child : ChildrenOf(node)) DeclareAll(child);
}

// Names are shared by the whole tree. The first declaration met, parents before children, decides
// the value and whether the variable is global; later ones must only agree on the type.
void TreeBuilder::Declare(const DataNode& declaration, bool global) {
  const std::string& name = declaration.Key();
  std::shared_ptr<Variable> variable = MakeVariable(declaration);
  if (const auto known = instance_->variables.FindAny(name)) {
    return CheckSameType(declaration, *known, *variable);
  }
  if (!global) {
    instance_->locals.push_back(variable);
  } else if (const auto known = globals_.FindAny(name)) {
    CheckSameType(declaration, *known, *variable);
    // Takes the shared object in place of the new one, so trees that name the same global see each
    // other's changes, and the value declared here is ignored.
    variable = known;
  } else {
    globals_.Add(name, variable);
  }
  instance_->variables.Add(name, std::move(variable));
}

std::shared_ptr<Variable> TreeBuilder::MakeVariable(const DataNode& declaration) const {
  // Accepts a short form, the type name alone as in `"hits": "int"`, and a map such as `{"type":
  // "int", "value": 3}`.
  const DataNode& type = declaration.IsMap() ? declaration.At("type") : declaration;
  std::shared_ptr<Variable> variable = Get<BehaviourCatalog>().MakeVariable(type.AsText());
  if (!variable) type.Fail(fmt::format("unknown variable type \"{}\"", type.AsText()));
  if (const DataNode* value = declaration.Find("value")) variable->Load(*value, {assets_});
  return variable;
}

std::unique_ptr<BehaviourTask> TreeBuilder::BuildTask(const DataNode& node) {
  const DataNode& type = node.At("type");
  const auto factory = Get<BehaviourCatalog>().Find(type.AsText());
  if (!factory) type.Fail(fmt::format("unknown task \"{}\"", type.AsText()));

  std::unique_ptr<BehaviourTask> task = factory();
  // Must come before `LoadInputs`, or the defaults would overwrite the authored values.
  task->OnReset();
  task->tree_ = tree_;
  // Each step has its own `Try`, so a bad input does not hide a wrong child count or errors
  // further down.
  errors_.Try([&] { LoadInputs(*task, node); });
  // Counts the children in the document, not those built, so a child that fails to build does not
  // cause a second, misleading error.
  errors_.Try([&] { task->CheckChildCount(node, ChildrenOf(node).size()); });
  for (const DataNode& child : ChildrenOf(node)) {
    errors_.Try([&] { task->children_.push_back(BuildTask(child)); });
  }
  return task;
}

void TreeBuilder::LoadInputs(BehaviourTask& task, const DataNode& node) {
  FieldList fields = FieldList::Of(task);
  AnyValue skipped;
  // Gives the structural keys a place in the field list beside the task's inputs.
  for (const std::string_view key : kNodeKeys) fields.Add(key, skipped);
  // The tree's own scope is passed, which holds its locals and just those globals that it
  // declares.
  fields.Load(node, {.assets = assets_, .variables = &instance_->variables});
}

}  // namespace engine
