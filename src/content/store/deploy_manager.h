#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "content/serialization/buffers.h"
#include "content/store/content_map_fabric.h"

namespace zavudu {

class Content;
class Context;

/// Reads content files into the store of a context, with the tables of its registry. After it has
/// been made it touches only that store, so it may run on another thread.
class DeployManager {
 public:
  /// The context must have a store.
  explicit DeployManager(const Context& context);

  /// Adds each table as it is read and skips unknown ones. A root that is not an object is only
  /// logged. Throws for a malformed file or table; the tables before it stay in the store.
  void Deserialize(std::string_view bytes);

 private:
  void OnGetElement(IParser& parser);

  std::shared_ptr<Content> content_;
  std::vector<std::unique_ptr<IContentMapFabric>> fabrics_;
  /// The fabrics' table keys, encoded once, in the fabrics' order.
  std::vector<Utf8String> keys_;
};

}  // namespace zavudu
