/*
 * Reads the manifest by way of its field list and then checks what the field types cannot express,
 * failing on the parsed node at fault so that the error can tell its place.
 */
#include "cook/package/manifest.h"

#include "core/versions/version_util.h"
#include "engine/assets/folder_source.h"

namespace zavudu::cook {

Manifest Manifest::Read(const std::string& dataFolder) {
  constexpr char kFile[] = "content.json";
  const auto source =
      engine::DataNode::Parse(engine::FolderSource(dataFolder).ReadFile(kFile), kFile);
  auto manifest = engine::ReadValue<Manifest>(source);
  if (VersionUtil::StringToInt(manifest.version) < 0) {
    source.At("version").Fail("a version is three numbers, such as \"1.0.0\"");
  }
  for (const auto& [bundle, pack] : manifest.packs) {
    if (pack < 1) source.At("packs").At(bundle).Fail("packs are numbered from 1");
  }
  return manifest;
}

// Only the version is required; the other members keep their defaults when the document leaves
// them out.
void Manifest::Fields(engine::FieldList& fields) {
  fields.Require("version", version);
  fields.Add("released", released);
  fields.Add("language", language);
  fields.Add("packs", packs);
  fields.Add("versionInfo", versionInfo);
}

}  // namespace zavudu::cook
