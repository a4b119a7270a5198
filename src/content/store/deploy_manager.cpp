/*
 * Turns the bytes of a content file into tables in the store. The constructor gathers the
 * factories and their encoded keys; `Deserialize` then walks the root object and hands each member
 * to `OnGetElement`, which finds the factory by key and lets it read the value from the same
 * parser. Both follow the parser through its shared state buffer.
 */
#include "content/store/deploy_manager.h"

#include <algorithm>

#include "content/serialization/amf/amf_parser.h"
#include "content/serialization/deserialization_utils.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/log/log.h"
#include "core/registry/assembly_scanner_utils.h"

namespace zavudu {

DeployManager::DeployManager(const Context& context)
    : content_(context.content),
      fabrics_(AssemblyScannerUtils::CreateInstances<IContentMapFabric>(*context.assemblyScanner)) {
  // Of two factories with one key, the later is found.
  std::ranges::reverse(fabrics_);
  // Filled after the reversal, because a key's position here also picks its factory in
  // `OnGetElement`.
  for (const auto& fabric : fabrics_) keys_.emplace_back(fabric->Key());
  Log::Info("Found {0} contents fabrics.", fabrics_.size());
}

void DeployManager::Deserialize(std::string_view bytes) {
  Amf::Parser parser;
  parser.SetStream(bytes);
  const StateBuffer& state = ExchangerUtils::StateBuffer(parser);
  parser.ParseValue();
  const EParseValueResult root = state.lastResult;
  if (root == EParseValueResult::ObjectStart) {
    DeserializationUtils::GetElements(parser, [&] { OnGetElement(parser); });
    return;
  }
  Log::Error("Can't parse contents!");
  if (root == EParseValueResult::DataEnd) throw SerializationError("The content file is empty");
  if (root == EParseValueResult::Error) throw SerializationError(parser.Problem());
}

void DeployManager::OnGetElement(IParser& parser) {
  const KeyAndIndex& read = ExchangerUtils::StateBuffer(parser).keyAndIndex;
  const auto key =
      std::ranges::find_if(keys_, [&](const Utf8String& each) { return read.Equals(each); });
  // An unknown member's value must still be consumed before the next key can be read.
  if (key == keys_.end()) return DeserializationUtils::Stub(parser);
  // Copied now, since `read` refers to the parser's buffer, which changes as the factory parses
  // the rows.
  const std::string table = read.ToString();
  try {
    content_->Add(fabrics_[key - keys_.begin()]->Deserialize(parser));
  } catch (const std::exception& error) {
    Log::Error("Can't parse entries contents for {0} : {1}!", table, error);
    throw;
  }
}

}  // namespace zavudu
