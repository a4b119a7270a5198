/*
 * Turns the JSON version document into a `ContentVersionInfo`. `Parse` wraps the root in a
 * `Reader`, whose call operator looks up one key and hands the member to the `Read` overload for
 * the field's type. Overloads for objects make a nested `Reader`, and the one for lists calls back
 * for each item. A missing or null member leaves its field at the default.
 */
#include "core/versions/content_version_info.h"

#include "engine/data/data_node.h"
#include "foundation/numbers/parse_number.h"

namespace zavudu {
namespace {

using engine::DataNode;

/// Reads the members of one JSON object. Servers are loose about quoting numbers, so either is
/// taken for the other.
class Reader {
 public:
  explicit Reader(const DataNode& node) : node_(node) {
    if (!node.IsMap()) node.Fail("expected an object");
  }

  template <class T>
  const Reader& operator()(std::string_view key, T& field) const {
    const DataNode* member = node_.Find(key);
    if (member && !member->IsNull()) Read(*member, field);
    return *this;
  }

 private:
  static void Read(const DataNode& node, std::string& text) {
    // A number is kept as its JSON text, so 42 becomes the text "42".
    text = node.IsNumber() ? node.ToJson() : node.AsText();
  }

  static void Read(const DataNode& node, int32_t& number) {
    const auto parsed =
        TryParseInt(node.IsText() ? node.AsText() : node.ToJson(), NumberStyle::Any);
    if (!parsed) node.Fail("expected a whole number");
    number = *parsed;
  }

  static void Read(const DataNode& node, ContentBundleInfo& info) {
    const Reader read(node);
    read("build", info.build)("build_min", info.build_min)("pf", info.pf)("url", info.url);
    read("bid", info.bid)("content_url", info.content_url)("settings", info.settings);
    read("client_patch_settings", info.client_patch_settings)("maintenance", info.maintenance);
    read("maintenance_test", info.maintenance_test)("maintenance_time", info.maintenance_time);
  }

  static void Read(const DataNode& node, MaxDeployVersion& info) {
    Reader{node}("max_deploy_version", info.max_deploy_version)("patch_url", info.patch_url);
  }

  static void Read(const DataNode& node, PathInfo& info) {
    Reader{node}("version", info.version)("url", info.url);
  }

  static void Read(const DataNode& node, DataCenter& info) {
    Reader{node}("title", info.title)("url", info.url);
  }

  template <class T>
  static void Read(const DataNode& node, std::vector<T>& list) {
    // Each item is appended with its defaults and then filled in place. The null check for members
    // does not apply here: a null item goes straight to its overload.
    for (const DataNode& item : node.AsList()) Read(item, list.emplace_back());
  }

  // Held by reference, so the node must outlive the reader; `Parse` keeps `root` in a local for
  // this.
  const DataNode& node_;
};

}  // namespace

ContentVersionInfo ContentVersionInfo::Parse(std::string_view json) {
  const DataNode root = DataNode::Parse(json, "versions.info");
  const Reader read(root);
  ContentVersionInfo info;
  read("bundle_builds", info.bundle_builds)("max_deploy_versions", info.max_deploy_versions);
  read("deploy", info.deploy)("deploy_min", info.deploy_min)("patches", info.patches);
  read("settings", info.settings)("data_centers", info.data_centers)("env", info.env);
  read("content_urls", info.content_urls)("api_url", info.api_url);
  return info;
}

}  // namespace zavudu
