/*
 * Turns a document that includes others into plain data. `ExpandFile` binds a file's parameters
 * and then walks it from the leaves up: text such as "$name" gets its value, and a map with
 * "include" becomes the expanded file with the overrides, and then the map's other members, merged
 * over it. Included files go through `ExpandFile` in turn, with only their own parameters in
 * scope.
 */
#include "engine/templates/document_expander.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/models/model.h"

namespace engine {
namespace {

/// A file that documents can include, read once.
struct Includable {
  static constexpr std::string_view kEndings = ".json .glb .gltf";
  static Asset<Includable> Decode(const AssetFile& file) {
    return std::make_shared<Includable>(Includable{ReadDocument(file)});
  }

  DataNode root;
};

bool IsNamed(const DataNode& node, std::string_view name) {
  const DataNode* own = node.Find("name");
  return own && own->IsText() && own->AsText() == name;
}

/// Objects merge member by member, and "children" are appended; anything else is replaced.
void Merge(DataNode& base, DataNode changes) {
  if (!base.IsMap() || !changes.IsMap()) return base.Replace(std::move(changes));
  for (DataNode& change : changes.Items()) {
    DataNode* member = base.Find(change.Key());
    if (!member) {
      base.Append(std::move(change));
    } else if (change.Key() == "children" && member->IsList() && change.IsList()) {
      // Appended without regard to names, so a child named like an existing one becomes a second
      // child; "override" is the way to change one.
      std::ranges::move(change.Items(), std::back_inserter(member->Items()));
    } else {
      // {"a": 1, "b": {"c": 2}} changed by {"b": {"d": 3}} gives {"a": 1, "b": {"c": 2, "d": 3}}.
      Merge(*member, std::move(change));
    }
  }
}

// Goes breadth first, so a direct child wins over a deeper one of the same name, and document
// order decides within a level. `root` itself is never the answer.
DataNode* FindNearestChild(DataNode& root, std::string_view name) {
  std::vector<DataNode*> queue = {&root};
  for (size_t i = 0; i < queue.size(); ++i) {
    DataNode* children = queue[i]->Find("children");
    if (!children) continue;
    for (DataNode& child : children->Items()) {
      if (IsNamed(child, name)) return &child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

void ApplyOverride(DataNode& root, DataNode changes) {
  DataNode* target = &root;
  // For "Arm/Hand" the first round takes "Arm" and cuts 4 characters, the second takes "Hand" and
  // cuts the rest. `min` keeps the last cut within the view, and an empty key means the root
  // itself.
  for (std::string_view path = changes.Key(); !path.empty();) {
    const std::string_view name = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    target = FindNearestChild(*target, name);
    if (!target) changes.Fail(fmt::format("there is no \"{}\" to override", changes.Key()));
  }
  // Called only for its check: a value that is not a map would make `Merge` replace the whole
  // target.
  changes.AsMap();
  Merge(*target, std::move(changes));
}

class Expander {
 public:
  Expander(AssetSource& assets, std::string_view ending) : assets_(assets), ending_(ending) {}

  DataNode ExpandFile(DataNode document, const DataNode& arguments) {
    DataNode params = document.Take("params").value_or(DataNode::Map());
    params.AsMap();
    // Defaults can use constants but not other parameters.
    for (DataNode& param : params.Items()) Expand(param, DataNode::Map());
    for (const DataNode& argument : arguments.AsMap()) {
      if (!params.Find(argument.Key())) {
        argument.Fail(fmt::format("the included file has no parameter \"{}\"", argument.Key()));
      }
      params.Set(argument.Key(), argument);
    }
    Expand(document, params);
    return document;
  }

 private:
  void Expand(DataNode& node, const DataNode& params) {
    if (node.IsText()) return Substitute(node, params);
    // Members come before the include, so "with", "override" and even the included name can use
    // this file's parameters.
    for (DataNode& item : node.Items()) Expand(item, params);
    if (node.Find("include")) Include(node);
  }

  void Substitute(DataNode& node, const DataNode& params) {
    const std::string& text = node.AsText();
    // The "$" must come first, with a lowercase letter after it: "$5" and "costs $x" stay text.
    if (text.size() < 2 || text[0] != '$' || !(std::islower(static_cast<unsigned char>(text[1]))))
      return;
    const std::string_view name = std::string_view(text).substr(1);
    const DataNode* value = params.Find(name);
    if (!value) value = FindConstant(name);
    if (!value) node.Fail(fmt::format("there is no parameter or constant \"{}\"", text));
    // The value keeps its type, so "$speed" can become the number 3, and it is not expanded again.
    node.Replace(*value);
  }

  /// "theme.accent" is the member "accent" of "constants/theme.json".
  const DataNode* FindConstant(std::string_view name) {
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) return nullptr;
    const auto file = assets_.Find<Includable>(fmt::format("constants/{}", name.substr(0, dot)));
    return file ? file->root.Find(name.substr(dot + 1)) : nullptr;
  }

  void Include(DataNode& node) {
    const DataNode name = *node.Take("include");
    const DataNode arguments = node.Take("with").value_or(DataNode::Map());
    DataNode overrides = node.Take("override").value_or(DataNode::Map());
    overrides.AsMap();

    // With the ending ".object.json", "crate" is tried as "crate.object.json" and then as it
    // stands.
    Asset<Includable> file = assets_.Find<Includable>(name.AsText() + ending_);
    if (!file) file = assets_.Find<Includable>(name.AsText());
    if (!file) name.Fail(fmt::format("there is no \"{}\" to include", name.AsText()));
    // Holds only the files being expanded now, so including one twice side by side is fine. The
    // starting document is not among them: if it includes B and B includes it, the loop is caught
    // when B comes up again.
    if (std::ranges::count(open_, file.get())) {
      name.Fail(fmt::format("\"{}\" includes itself", name.AsText()));
    }
    open_.push_back(file.get());
    DataNode result = ExpandFile(file->root, arguments);
    open_.pop_back();

    for (DataNode& changes : overrides.Items()) ApplyOverride(result, std::move(changes));
    // Merged last, so that members written beside "include" win over the file and its overrides.
    Merge(result, node);
    node.Replace(std::move(result));
  }

  AssetSource& assets_;
  std::string ending_;
  std::vector<const Includable*> open_;
};

}  // namespace

DataNode ExpandDocument(DataNode document, AssetSource& assets, std::string_view ending) {
  return Expander(assets, ending).ExpandFile(std::move(document), DataNode::Map());
}

DataNode ReadDocument(const AssetFile& file) {
  if (file.path.ends_with(".json")) return file.ReadJson();
  return file.source.Load<Model>(file.path)->objects;
}

}  // namespace engine
