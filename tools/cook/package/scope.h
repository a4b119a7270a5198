#pragma once

#include <set>
#include <string>
#include <vector>

#include "cook/convert/converter.h"

namespace zavudu::cook {

/// The files that find one another by name: those of one bundle, or the resources.
struct Scope {
  /// Where they are authored, below the data folder: "resources" or "bundles/KIND/NAME".
  std::string place;
  /// The key of the table that names the bundle; empty for the resources.
  std::string kind;
  std::string name;
  Files files;
};

/// The resources, then every bundle. A file directly in "bundles/KIND" is a bundle of its own.
std::vector<Scope> ReadScopes(const std::string& dataFolder);

/// Every file below a folder, less the hidden ones; none when the folder is missing.
Files ReadFolder(const std::string& folder);

/// A name that starts with "_" marks a part, which is only included by other files.
bool IsPart(std::string_view path);

/// A scope in front of the resources, which remembers what it has been asked.
class ScopeSource final : public engine::AssetSource {
 public:
  /// Both must outlive the source.
  ScopeSource(const Scope& own, const Scope& resources) : own_(own), resources_(resources) {}

  std::vector<std::string> FileNames() const override;
  bool HasFile(std::string_view path) const override { return Use(path); }
  std::string ReadFile(std::string_view path) const override;

  /// A line for each path that has been asked for, with the digest of its bytes.
  std::string Inputs() const;
  /// Whether `inputs`, which an earlier source gave, would be the same now.
  bool Matches(const std::string& inputs) const;

 private:
  const std::string* Use(std::string_view path) const;
  const std::string* FindBytes(const std::string& path) const;
  std::string InputLine(const std::string& path) const;

  const Scope& own_;
  const Scope& resources_;
  mutable std::set<std::string> asked_;
};

}  // namespace zavudu::cook
