#include "assets/files/local/assets_model.h"

#include <limits>
#include <stdexcept>

#include "engine/assets/asset_source.h"
#include "engine/data/data_node.h"
#include "engine/files/folders.h"
#include "engine/loop/time.h"
#include "foundation/text/strings.h"

namespace zavudu {

void AssetFileData::SetPack(int pack) {
  if (pack == 0) throw std::out_of_range("Specified argument was out of the range. (pack)");
  k = pack;
}

AssetsModel::AssetsModel() {
  if (AssetFileData::obsoleteLimit == 0) {
    AssetFileData::obsoleteLimit = std::numeric_limits<int>::max();
  }
}

void AssetsModel::LoadResources() {
  if (loadedFromResources_ || !assets.empty()) return;
  loadedFromResources_ = true;
  creationTime = engine::time::UtcMilliseconds() / 1000;
  const auto resource = engine::Resources().Find<engine::TextAsset>("AssetsPaths");
  if (!resource) return;
  for (const std::string& line : SplitNonEmpty(resource->text, "\r\n")) {
    AssetFileData& record = assets[line];
    record.p = line;
    record.s = true;
  }
}

void AssetsModel::Parse(const std::string& text) {
  const engine::DataNode root = engine::DataNode::Parse(text, kFileName);
  OrderedMap<std::string, AssetFileData> parsed;
  for (const engine::DataNode& item : root.At("assets").AsList()) {
    AssetFileData record;
    record.SetPack(static_cast<int>(item.At("k").AsInteger()));
    record.s = item.At("s").AsBool();
    record.kb = static_cast<int>(item.At("kb").AsInteger());
    record.p = item.At("p").AsText();
    parsed[record.p] = std::move(record);
  }
  assets = std::move(parsed);
  creationTime = root.At("creationDateUtc").AsInteger();
  deployVersion = root.At("deployVersion").AsText();
  loaded = true;
}

std::string AssetsModel::Render(const std::string& version) const {
  engine::DataNode list = engine::DataNode::List();
  for (const auto& [address, record] : assets) {
    engine::DataNode& item = list.Append(engine::DataNode::Map());
    item.Set("k", record.k);
    item.Set("s", record.s);
    item.Set("kb", record.kb);
    item.Set("p", record.p);
  }
  engine::DataNode root = engine::DataNode::Map();
  root.Set("deployVersion", version);
  root.Set("creationDateUtc", engine::time::UtcMilliseconds() / 1000);
  root.Set("assets", std::move(list));
  return root.ToJson(2);
}

std::string AssetsModel::GetAbsoluteFilePath() { return engine::PackageFolder() + "/" + kFileName; }

const AssetFileData* AssetsModel::Find(const std::string& address) const {
  return assets.Find(address);
}

}  // namespace zavudu
